#pragma once

#include <QByteArray>
#include <QStringList>

// The lines of an INI file that a rewrite of the section "Fonts" must leave alone, read on their
// own so that they can be compared before and after the rewrite.
class IniLines
{
public:
    // The file decoded as the program reads it: UTF-16 or UTF-8 by their byte-order marks, UTF-8
    // without one when that is valid, else Windows-1252.
    static QString decoded(const QByteArray& file);
    // Whether the program takes the file for Windows-1252: no byte-order mark, not valid UTF-8.
    static bool isWindows1252(const QByteArray& file);
    // Every line that is not blank and lies outside every section named "Fonts" (letter case
    // aside), without its line ending.
    static QStringList outsideFontsSection(const QString& text);
};
