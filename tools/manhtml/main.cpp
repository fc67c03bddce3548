/*
 * Reads one manual page whole and converts it in memory before the output is opened, so a page
 * that fails to convert touches no output file; wrong usage exits with 2, other failures with 1.
 */
#include "manhtml.h"

#include <QFile>
#include <QSaveFile>

#include <cstdio>

// glowtag_manhtml PAGE.1 PAGE.html: the build turns each manual page into the help window's HTML.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: glowtag_manhtml PAGE.1 PAGE.html\n");
        return 2;
    }
    QFile page(QString::fromLocal8Bit(argv[1]));
    if (!page.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(page.errorString()));
        return 1;
    }
    QString error;
    const QString html = ManHtml::convert(QString::fromUtf8(page.readAll()), &error);
    if (html.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    // QSaveFile replaces the target only at commit(), so a failed write leaves an earlier page as
    // it was.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(html.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
