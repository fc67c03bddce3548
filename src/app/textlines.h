#pragma once

#include <QCoreApplication>

#include "badgedescriptor.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class EditedContent;
class IsoCodePage;
class QLineEdit;
class StatusLine;
class TextPasteLimit;
struct BadgeContent;
struct EditedMessages;
struct FormMainLayout;
struct WindowDialogs;

// Messages 1 to 4 as the window edits them: only characters of the font store's code page stay,
// and what is left out is named in the status line.
class TextLines
{
    Q_DECLARE_TR_FUNCTIONS(TextLines)

public:
    TextLines(const FormMainLayout& controls, const EditedContent& content,
              const WindowDialogs& dialogs);
    ~TextLines();

    // The code page in force, or nullptr while the window has no font store (only in tests).
    const IsoCodePage* codePage() const;
    // Whether the code page stores `c` as a byte other than 0 and reads it back as `c`.
    bool isEncodable(char16_t c) const;
    // Drops from `edit` every character isEncodable refuses, the caret kept among those that
    // stay; true when the text was replaced (which is then an edit of its own).
    bool filter(QLineEdit* edit) const;
    // Writes `text` in the code page to `buffer` (MessageText::MaxBytes bytes) and returns the
    // byte count; 0 when the text does not fit or there is no code page.
    int encode(const QString& text, std::uint8_t* buffer) const;
    QString decode(const QByteArray& bytes) const;
    // What Send writes of `edited`: its texts in the code page, none without one. A line still
    // as it was filled writes the bytes it was filled from.
    BadgeContent encoded(const EditedMessages& edited) const;

    // Message `slot` was filled from `bytes` and shows them as `shown`: what it left out of them
    // (a control character, a byte the page leaves undefined) goes back to the badge unless the
    // line is edited.
    void filledFrom(int slot, const QByteArray& bytes, const QString& shown);
    // The lines were emptied: no bytes to write back.
    void forgetFilled();

private:
    int messageOf(const QLineEdit* edit) const;
    struct Filled {
        QByteArray bytes;
        QString shown;
    };

    const FormMainLayout& controls;
    const EditedContent& content;
    const WindowDialogs& dialogs;
    std::unique_ptr<TextPasteLimit> pasteLimit;
    std::array<std::optional<Filled>, BadgeDescriptor::TextSlots> filled;
};
