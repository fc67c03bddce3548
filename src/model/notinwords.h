#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// "'€'", or "U+000D" for a character that prints nothing (a control character), since quoting
// it would show nothing or break the line.
inline QString characterWords(const QString& character)
{
    const char32_t code = character.isEmpty() ? 0 : character.toUcs4().value(0);
    return QChar::isPrint(code) ? QStringLiteral("'%1'").arg(character)
                                : QStringLiteral("U+%1")
                                      .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0'))
                                      .toUpper();
}

// "'€' is not in ISO-8859-1", "'€' and 'Ā' are not in the font "Default"", "U+000D is not in
// ISO-8859-1": characters that a code page or a font cannot take, named for the person who typed
// them.
inline QString notInWords(const QStringList& characters, const QString& where)
{
    QStringList quoted;
    for (const QString& character : characters)
        quoted << characterWords(character);
    const QString last = quoted.isEmpty() ? QString() : quoted.takeLast();
    const QString named = quoted.isEmpty()
                              ? last
                              : quoted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("%1 %2 not in %3")
        .arg(named, characters.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"), where);
}

// "message 2: 'Ł' is not in ISO-8859-1: left out": what a message lost of what was given, as
// the window's notes and dump's warnings both say it; `refused` is notInWords' words. Translated
// where a translation is loaded (the window), English otherwise.
inline QString leftOutWords(int message, const QString& refused)
{
    return QCoreApplication::translate("NotInWords", "message %1: %2: left out")
        .arg(message)
        .arg(refused);
}
