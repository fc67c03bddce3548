/*
 * Connects the preview window to the edited content, the badge's descriptor and the stored
 * settings. The window is created by the first setShown(true) and afterwards only hidden and shown
 * again, so it keeps its state. Each refresh takes a fresh copy of the content and hands the
 * window newly computed frames and titles.
 */
#include "previewhost.h"

#include "badgepreview.h"
#include "editedcontent.h"
#include "glyphsource.h"
#include "messagetitles.h"
#include "previewsettings.h"
#include "previewwindow.h"
#include "windowdialogs.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <utility>

PreviewHost::PreviewHost(const EditedContent& content, const WindowDialogs& dialogs,
                         QAction* showAction, std::function<BadgeDescriptor()> descriptor,
                         QWidget* window)
    : content(content), dialogs(dialogs), showAction(showAction), descriptor(std::move(descriptor)),
      parent(window)
{
}

PreviewSettings& PreviewHost::settings()
{
    if (!remembered)
        remembered.emplace(dialogs.dataFolder());
    return *remembered;
}

void PreviewHost::restore()
{
    // Deferred until control returns to the event loop; with parent as context, the call is
    // dropped if the window is destroyed first.
    if (settings().isOpen())
        QTimer::singleShot(0, parent, [this] { setShown(true); });
}

void PreviewHost::setShown(bool shown)
{
    if (shown && !preview) {
        preview = new PreviewWindow(parent);
        // Set before the signal is connected, so that applying the stored width neither writes it
        // back nor triggers a refresh.
        preview->setDisplayWidth(settings().width(PreviewWindow::DefaultWidth));
        QObject::connect(preview, &PreviewWindow::displayWidthChanged, parent, [this](int columns) {
            settings().setWidth(columns);
            refresh();
        });
    }
    settings().setOpen(shown);
    showAction->setChecked(shown);
    if (!preview)
        return;
    if (shown && !preview->isVisible())
        preview->showBeside(QApplication::activeWindow());
    else if (!shown)
        preview->hide();
    // Must follow showing, because refresh returns early while the window is not visible.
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
            // The slots stay in place and are only emptied, so numbering and titles still match:
            // with onlySlot 4, slots 0 to 3 and 5 are blanked.
            messages.messages[slot] = {};
            if (slot < BadgeDescriptor::TextSlots)
                messages.texts[slot].clear();
        }
    }
    const BadgeDescriptor badge = descriptor();
    // The chosen LED font as the font editor has it, glyphs not yet saved included.
    const GlyphSource fonts = dialogs.glyphs();
    preview->play(BadgePreview::played(messages, badge, fonts, preview->displayWidth()),
                  MessageTitles::of(messages), messages.brightness, badge.MaxBrightness);
}
