/*
 * Builds a flag that takes no value, as an inline function, so that several sources can include it
 * without clashing definitions.
 */
#pragma once

#include <QCommandLineOption>

// --transliterate, which send and batch take alike.
inline QCommandLineOption transliterateOption()
{
    return QCommandLineOption(
        QStringLiteral("transliterate"),
        QStringLiteral("Write a character the badge's code page lacks as the closest ones it "
                       "holds (\"Łukasz\" as \"Lukasz\"), naming each change; one with no such "
                       "form is still refused."));
}
