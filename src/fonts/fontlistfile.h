#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The font list "Fonts.ini": section "Fonts" with "Count" and the keys "0", "1", ... Read and
// written here rather than through QSettings, which splits values at commas and loses text after
// a semicolon: values stay exactly as written, and a rewrite keeps every line outside the section
// letter for letter.
class FontListFile
{
public:
    static constexpr char FileName[] = "Fonts.ini";
    // Far beyond any font list; a larger file is no list.
    static constexpr qint64 MaxSize = 1 << 20;

    explicit FontListFile(const QString& path);

    // Reads the file, UTF-8 (with or without a byte-order mark), UTF-16 with a byte-order mark, or
    // else Windows-1252; false, and an empty list, when it is missing or cannot be read, is no
    // regular file (a FIFO would block start-up, a device would never end) or is larger than
    // MaxSize.
    bool load();
    // The names under the keys "0" to Count - 1 in key order, as written but for surrounding
    // blanks; missing keys and empty values are left out.
    QStringList names() const;
    // Replaces section "Fonts" by "Count" and the keys "0", "1", ... holding `names`, each in
    // quotes where it would not read back the same without them.
    void setNames(const QStringList& names);
    // Writes the file atomically, so a failed write leaves the previous file whole; a content
    // equal to the one loaded is not written again. False with `error` saying why.
    [[nodiscard]] bool save(QString& error) const;

    // True when `a` and `b` are equal with the letters a to z taken without regard to case: the
    // way INI keys and section names, and font names with "Custom", are compared.
    static bool equalIgnoringAsciiCase(QStringView a, QStringView b);

private:
    // How the file was written; it is written back the same way, so names survive letter for
    // letter. Windows programs write their ANSI code page, or UTF-16 with a byte-order mark.
    enum class Encoding { Utf8, Utf8WithMark, Utf16LE, Utf16BE, Windows1252 };

    QByteArray encoded(const QString& text) const;

    QString path_;
    QByteArray loaded_;
    Encoding encoding_ = Encoding::Utf8;
    QByteArray marks_; // the byte-order marks the file begins with, written back as they were
    QList<QByteArray> lines_; // each with its own line ending, if any
};
