#include "previewhost.h"

#include "badgepreview.h"
#include "editedcontent.h"
#include "glyphsource.h"
#include "previewwindow.h"
#include "windowdialogs.h"

#include <QAction>
#include <QDir>
#include <QSettings>
#include <QTimer>

#include <utility>

PreviewHost::PreviewHost(const EditedContent& content, const WindowDialogs& dialogs,
                         QAction* showAction, std::function<BadgeDescriptor()> descriptor,
                         QWidget* window)
    : content(content), dialogs(dialogs), showAction(showAction), descriptor(std::move(descriptor)),
      parent(window)
{
}

QSettings PreviewHost::settings() const
{
    return QSettings(QDir(dialogs.dataFolder()).filePath(QStringLiteral("Preview.ini")),
                     QSettings::IniFormat);
}

void PreviewHost::restore()
{
    if (settings().value(QStringLiteral("open"), false).toBool())
        QTimer::singleShot(0, parent, [this] { setShown(true); });
}

void PreviewHost::setShown(bool shown)
{
    if (shown && !preview) {
        preview = new PreviewWindow(parent);
        preview->setDisplayWidth(
            settings().value(QStringLiteral("width"), PreviewWindow::DefaultWidth).toInt());
        QObject::connect(preview, &PreviewWindow::displayWidthChanged, parent, [this](int columns) {
            settings().setValue(QStringLiteral("width"), columns);
            refresh();
        });
    }
    settings().setValue(QStringLiteral("open"), shown);
    showAction->setChecked(shown);
    if (!preview)
        return;
    preview->setVisible(shown);
    if (shown)
        refresh();
}

void PreviewHost::refresh(int onlySlot)
{
    if (!preview || !preview->isVisible())
        return;
    EditedMessages messages = content.value();
    if (onlySlot >= 0) {
        for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
            if (slot == onlySlot)
                continue;
            messages.messages[slot] = {};
            if (slot < BadgeDescriptor::TextSlots)
                messages.texts[slot].clear();
        }
    }
    const BadgeDescriptor badge = descriptor();
    // The chosen LED font as the font editor has it, glyphs not yet saved included.
    const GlyphSource fonts = dialogs.glyphs();
    preview->play(BadgePreview::frames(messages, badge, fonts, preview->displayWidth()),
                  messages.brightness, badge.MaxBrightness);
}
