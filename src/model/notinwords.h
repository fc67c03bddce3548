#pragma once

#include <QString>
#include <QStringList>

// "'€' is not in ISO-8859-1", "'€' and 'Ā' are not in the font "Default"": characters that a
// code page or a font cannot take, named for the person who typed them.
inline QString notInWords(const QStringList& characters, const QString& where)
{
    QStringList quoted;
    for (const QString& character : characters)
        quoted << QStringLiteral("'%1'").arg(character);
    const QString last = quoted.isEmpty() ? QString() : quoted.takeLast();
    const QString named = quoted.isEmpty()
                              ? last
                              : quoted.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
    return QStringLiteral("%1 %2 not in %3")
        .arg(named, characters.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"), where);
}
