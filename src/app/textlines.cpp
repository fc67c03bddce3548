/*
 * Holds the text lines to what the font store's code page can store and turns their text into
 * badge bytes and back. Each call asks the dialogs for the page afresh, so a page switched in the
 * store counts from the next call on. Beside the lines it remembers, per slot, the bytes a line
 * was filled from, and encoded() prefers them to a new encoding while the line still shows the
 * same text.
 */
#include "textlines.h"

#include "editedcontent.h"
#include "editedmessages.h"
#include "formmainlayout.h"
#include "isocodepage.h"
#include "messagetext.h"
#include "notinwords.h"
#include "statusline.h"
#include "textpastelimit.h"
#include "tfontcontroller.h"
#include "undoablereplace.h"
#include "windowdialogs.h"

#include <QLineEdit>

#include <algorithm>

TextLines::TextLines(const FormMainLayout& controls, const EditedContent& content,
                     const WindowDialogs& dialogs)
    : controls(controls), content(content), dialogs(dialogs),
      pasteLimit(std::make_unique<TextPasteLimit>(nullptr, [this](QLineEdit* edit, int kept,
                                                                  int came) {
          this->controls.Status->showNote(
              tr("message %1: kept %2 of %3 characters").arg(messageOf(edit)).arg(kept).arg(came));
      }))
{
    for (QLineEdit* edit : controls.textEdits())
        pasteLimit->watch(edit);
}

// Defined here because unique_ptr needs the whole TextPasteLimit to delete it, and the header only
// declares that class.
TextLines::~TextLines() = default;

int TextLines::messageOf(const QLineEdit* edit) const
{
    const auto edits = controls.textEdits();
    // The first edit is found at offset 0 and gives message 1; an edit that is not in the list
    // would give one more than the last message's number.
    return static_cast<int>(std::find(edits.begin(), edits.end(), edit) - edits.begin() + 1);
}

const IsoCodePage* TextLines::codePage() const
{
    return dialogs.store() ? &dialogs.store()->codePage() : nullptr;
}

bool TextLines::isEncodable(char16_t c) const
{
    const IsoCodePage* page = codePage();
    return page && MessageText(*page).isEncodable(c);
}

bool TextLines::filter(QLineEdit* edit) const
{
    // Without a store there is no page to judge by; the text waits for one instead of vanishing.
    const IsoCodePage* page = codePage();
    if (!page)
        return false;
    const MessageText rules(*page);
    const MessageText::Filtered kept = rules.filter(edit->text(), edit->cursorPosition());
    if (!kept.changed)
        return false;
    UndoableReplace::apply(edit, kept.text, kept.caret);
    // Typed, pasted or dropped alike: what is left out is named.
    if (!kept.dropped.isEmpty() && !content.filling())
        controls.Status->showNote(leftOutWords(messageOf(edit), rules.refusedWords(kept.dropped)));
    return true;
}

int TextLines::encode(const QString& text, std::uint8_t* buffer) const
{
    const IsoCodePage* page = codePage();
    if (!page)
        return 0;
    const QByteArray bytes = MessageText(*page).encode(text);
    std::copy_n(bytes.constData(), bytes.size(), buffer);
    return static_cast<int>(bytes.size());
}

QString TextLines::decode(const QByteArray& bytes) const
{
    const IsoCodePage* page = codePage();
    return page ? MessageText(*page).decode(bytes) : QString();
}

BadgeContent TextLines::encoded(const EditedMessages& edited) const
{
    const IsoCodePage* page = codePage();
    if (!page) {
        // With the texts emptied first, the page passed below has no text to translate.
        EditedMessages withoutTexts = edited;
        withoutTexts.texts = {};
        return withoutTexts.encoded(IsoCodePage(TFontController::StartCodePage));
    }
    BadgeContent content = edited.encoded(*page);
    // Only the text is compared: a line filled from the bytes 41 01 42 (hex) and shown as "AB"
    // sends those three bytes. As "ABC" it is encoded anew, and once the C is deleted the old
    // bytes count again.
    for (int slot = 0; slot < BadgeDescriptor::TextSlots; ++slot) {
        if (filled[slot] && filled[slot]->shown == edited.texts[slot])
            content.messages[slot].payload = filled[slot]->bytes;
    }
    return content;
}

void TextLines::filledFrom(int slot, const QByteArray& bytes, const QString& shown)
{
    filled[slot] = Filled{bytes, shown};
}

void TextLines::forgetFilled()
{
    filled = {};
}
