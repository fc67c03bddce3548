#include "textpastelimit.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <memory>
#include <optional>
#include <utility>

namespace
{
// The line's own Paste item, in Qt's words: Qt's translations hold it, so the window's own
// files must not (a name, which lupdate passes over).
constexpr char LinePasteItem[] = "&Paste";

struct Incoming {
    QString text;
    bool replacesSelection = true;
};

// What `event` would put into the line whole, if it is a paste or a drop of text.
std::optional<Incoming> incomingText(const QLineEdit& edit, const QEvent& event)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    switch (event.type()) {
    case QEvent::KeyPress:
        if (static_cast<const QKeyEvent&>(event).matches(QKeySequence::Paste))
            return Incoming{clipboard->text(QClipboard::Clipboard)};
        return std::nullopt;
    case QEvent::MouseButtonRelease:
        // The line deselects, then inserts the selection at the click.
        if (static_cast<const QMouseEvent&>(event).button() == Qt::MiddleButton &&
            clipboard->supportsSelection())
            return Incoming{clipboard->text(QClipboard::Selection), false};
        return std::nullopt;
    case QEvent::Drop: {
        const auto& drop = static_cast<const QDropEvent&>(event);
        // Text moved within the line makes it no longer; files are the window's to open.
        if (drop.source() == &edit || !drop.mimeData()->hasText() || drop.mimeData()->hasUrls())
            return std::nullopt;
        return Incoming{drop.mimeData()->text(), false};
    }
    default:
        return std::nullopt;
    }
}

} // namespace

TextPasteLimit::TextPasteLimit(QObject* parent, Cut cut) : QObject(parent), cut(std::move(cut)) {}

void TextPasteLimit::watch(QLineEdit* edit)
{
    edit->installEventFilter(this);
}

int TextPasteLimit::wanted(const QLineEdit& edit, const QString& incoming, bool replacesSelection)
{
    const qsizetype replaced = replacesSelection ? edit.selectedText().size() : 0;
    return static_cast<int>(edit.text().size() - replaced + incoming.size());
}

bool TextPasteLimit::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || edit->isReadOnly())
        return false;
    if (event->type() == QEvent::ContextMenu)
        return showMenu(edit, event);
    const std::optional<Incoming> incoming = incomingText(*edit, *event);
    if (!incoming)
        return false;
    const int came = wanted(*edit, incoming->text, incoming->replacesSelection);
    if (came <= edit->maxLength())
        return false;
    // The line takes what fits, as it would; then what it left out is named.
    watched->event(event);
    cut(edit, static_cast<int>(edit->text().size()), came);
    return true;
}

bool TextPasteLimit::showMenu(QLineEdit* edit, QEvent* event)
{
    const std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // The clipboard and the selection stay as they are while the menu is open.
    const int came = wanted(*edit, QGuiApplication::clipboard()->text(), true);
    const QAction* chosen = menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    // The line names its item in its own words, and in the same translation.
    if (chosen && chosen->text().section(u'\t', 0, 0) == QLineEdit::tr(LinePasteItem) &&
        came > edit->maxLength())
        cut(edit, static_cast<int>(edit->text().size()), came);
    return true;
}
