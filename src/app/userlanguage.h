#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

// The window's texts and Qt's own (its file dialogs, its message boxes' buttons) in the user's
// language, for as long as this lives. English, the language of the sources, needs only its
// plural forms ("1 match", "3 matches"), which every language falls back to.
class UserLanguage
{
public:
    // Where the window's compiled languages are: embedded in the program.
    static constexpr char Folder[] = ":/translations";

    // Installs the English plural forms, then the first language of `locale`'s ordered list
    // (LANGUAGE, LC_ALL, LC_MESSAGES, LANG for the system's) that the window is translated
    // into; none when English comes first. False when no translated language is installed.
    bool load(const QLocale& locale);
    // The language installed ("de"), empty for English.
    QString language() const;

private:
    QTranslator englishPlurals;
    QTranslator window;
    QTranslator qt;
};
