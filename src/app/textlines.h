#pragma once

#include <QString>

#include <QByteArray>

#include <cstdint>
#include <memory>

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
    // What Send writes of `edited`: its texts in the code page, none without one.
    BadgeContent encoded(const EditedMessages& edited) const;

private:
    int messageOf(const QLineEdit* edit) const;

    const FormMainLayout& controls;
    const EditedContent& content;
    const WindowDialogs& dialogs;
    std::unique_ptr<TextPasteLimit> pasteLimit;
};
