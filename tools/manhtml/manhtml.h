#pragma once

#include <QString>
#include <QStringList>

// Turns a manual page written in the man macros the project's pages use into HTML for the help
// window, so that the window shows the very text `man` does. Each section heading (.SH, .SS)
// becomes a heading with an anchor named by `anchorFor`, which the window opens sections by.
class ManHtml
{
public:
    // The HTML of the page `source`; on a request or escape it does not know, an empty string
    // and `error` saying which line holds it.
    static QString convert(const QString& source, QString* error);
    // The anchor of the heading `heading`: lower case, every run of other characters one "-".
    static QString anchorFor(const QString& heading);

private:
    ManHtml() = default;

    void request(const QString& name, const QString& rest);
    void text(const QString& html);
    void heading(const QString& tag, const QString& words);
    // `words` set alternately in the two faces, with no space between.
    QString alternating(const QStringList& words, const QString& first, const QString& second);
    // The HTML of a line of text: its escapes resolved, its characters made safe.
    QString escaped(const QString& line);
    void closeBlock();
    void closeList();
    void fail(const QString& why);

    QString html;
    QString title;
    QString error;
    int lineNumber = 0;
    bool paragraph = false;
    bool list = false;
    bool tagNext = false;
    bool preformatted = false;
};
