#pragma once

#include "messagefile.h"

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

// Messages given on the command line, `--text 1=Hello --speed 1=3 --mode 1="scroll up"`, so
// that a script needs no JSON (and no quoting of it). They go through the message file's own
// rules: what they give is read as a message file would give it.
class OptionMessages
{
public:
    QCommandLineOption text{QStringLiteral("text"),
                            QStringLiteral("Message N's text (1 to 4), or the text drawn with "
                                           "the Default LED font (5 and 6); repeatable."),
                            QStringLiteral("N=TEXT")};
    QCommandLineOption speed{QStringLiteral("speed"),
                             QStringLiteral("Message N's speed, 1 to the badge's highest; "
                                            "repeatable."),
                             QStringLiteral("N=SPEED")};
    QCommandLineOption mode{QStringLiteral("mode"),
                            QStringLiteral("Message N's mode (\"move\", \"flash then move\", "
                                           "\"scroll up\", \"scroll down\", \"flash\", "
                                           "\"freeze\"); repeatable."),
                            QStringLiteral("N=MODE")};

    // Whether any of them was given.
    bool given(const QCommandLineParser& parser) const;
    // What they give, as a message file; false with `error` naming the option at fault.
    [[nodiscard]] bool read(const QCommandLineParser& parser, MessageFile& file,
                            QString& error) const;
};
