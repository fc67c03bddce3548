/*
 * Exercises the font store from start-up to shutdown against real files in temporary folders. Most
 * tests fill a folder with a list file and font files, build a TFontController on it, then compare
 * the names it offers and the files it leaves on disk. Font data moves as whole 4716-byte images
 * of 18-byte records, and the helpers below build, cut and read these images. Failures are
 * provoked with file size limits, folder permissions or a directory in a file's place, and the
 * files and unsaved edits must survive them. Tests that change the process (working folder,
 * environment, standard error, capabilities) put it back before they compare results.
 */
#include "fontcontrollertest.h"

#include "filesizelimit.h"
#include "fontlistfile.h"
#include "testfiles.h"

#include "builtinfont.h"
#include "tfontcontroller.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace
{

// "Default" is the built-in font, which the store offers at index 0 even without a folder.
// "Custom" is the editable one, kept in "Custom.fnt" and made at start-up when no usable file
// exists.
constexpr char Default[] = "Default";
constexpr char Custom[] = "Custom";

// Returns a separate copy of the generated table, so that a test can patch bytes of it without
// touching the table itself.
QByteArray builtInFont()
{
    const auto& bytes = BuiltInFont::bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Records lie back to back without a header, so a slot number times the record size is its byte
// position. 'A' is slot 65 and starts at 65 * 18 = 1170; the whole file is 262 * 18 = 4716 bytes.
int slotOffset(int slot)
{
    return slot * GlyphRecord::Size;
}

// A font that differs from the built-in one in the first column of "A", cut or padded to `size`.
QByteArray fontFile(std::uint8_t marker, int size = TFontController::FontFileSize)
{
    QByteArray font = builtInFont();
    // The marker goes to byte 1170 + 3 = 1173, the first column of 'A'. Reading that column back
    // tells which file a store has loaded. Resizing afterwards gives a file of the wrong length
    // whose marker is still in place, such as 4715 bytes with the last one missing.
    font[slotOffset('A') + GlyphRecord::ColumnsOffset] = static_cast<char>(marker);
    font.resize(size, '\0');
    return font;
}

QByteArray recordBytes(const GlyphRecord& glyph)
{
    QByteArray bytes(GlyphRecord::Size, '\0');
    glyph.toBytes(reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

GlyphRecord glyphOf(const TFontController& store, char16_t ch)
{
    GlyphRecord glyph;
    store.GetGlyph(ch, glyph);
    return glyph;
}

// Reads a record from the file on disk, past the store, so that a test can tell saved glyphs from
// those only held in memory. A file of any other length gives a default record, which keeps the
// read at the slot's offset within the data.
GlyphRecord savedGlyph(const QString& fontPath, int slot)
{
    const QByteArray font = readFile(fontPath);
    if (font.size() != TFontController::FontFileSize)
        return {};
    return GlyphRecord::fromBytes(reinterpret_cast<const std::uint8_t*>(font.constData()) +
                                  slotOffset(slot));
}

// Fills all columns with consecutive values, so that a shifted or missing column shows in a
// comparison: a first column of 0x21 gives 0x21 to 0x2E over 14 columns. Code and Spare keep their
// defaults, because SetGlyph settles both.
GlyphRecord paintedGlyph(std::uint8_t width, std::uint8_t firstColumn)
{
    GlyphRecord glyph;
    glyph.Width = width;
    for (int i = 0; i < GlyphRecord::MaxWidth; ++i)
        glyph.Columns[i] = static_cast<std::uint8_t>(firstColumn + i);
    return glyph;
}

// The store lists "Default" first, so expected names are written without it. The name at position
// n in such a list therefore has index n + 1 in the store.
QStringList withDefault(const QStringList& names)
{
    return QStringList{Default} + names;
}

// Every file under `root` with its content, so that a test can tell that nothing was touched.
QMap<QString, QByteArray> filesUnder(const QString& root, const QStringList& except = {})
{
    // Keys are paths relative to the root, so snapshots of one folder compare directly. Hidden and
    // system entries are included, otherwise a temporary file left by a failed save could go
    // unnoticed.
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (!except.contains(relative))
            files.insert(relative, readFile(path));
    }
    return files;
}

// Switches the capability by which root writes into any folder off (false) or back on (true),
// so that a folder's permission bits count for root too. Without root it has nothing to do.
void setFolderBitsOverride(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the capability interface passes its 64 bits as two 32-bit halves, so the kernel
    // fills an array and not a single struct. CAP_DAC_OVERRIDE has its bit in the first half.
    __user_cap_data_struct caps[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, caps) != 0)
        return;
    constexpr std::uint32_t dacOverride = 1u << CAP_DAC_OVERRIDE;
    // Only the effective set changes. The permitted set keeps the bit, and this is what allows a
    // later call to switch it on again. A process that was never permitted the capability gets the
    // same set back in both directions.
    caps[0].effective = on ? caps[0].effective | (caps[0].permitted & dacOverride)
                           : caps[0].effective & ~dacOverride;
    syscall(SYS_capset, &header, caps);
}

// Whether a new file can be made in `folder` now.
bool canCreateIn(const QString& folder)
{
    // Tries a real creation instead of reading permission bits, because the user's rights and the
    // file system also decide the outcome. The probe is removed at once, so it does not appear in
    // later folder snapshots.
    QFile probe(folder + QStringLiteral("/probe"));
    const bool created = probe.open(QIODevice::WriteOnly);
    if (created)
        probe.remove();
    return created;
}

// A temporary folder standing for the data folder, with helpers to fill it.
// What `action` writes to standard error, through a pipe: a file would be cut by a file size
// limit in the action. It holds far less than a pipe takes.
QByteArray standardErrorOf(const std::function<void()>& action)
{
    int ends[2] = {-1, -1};
    // Nothing reads the pipe until the action is over, so a blocking write to a full pipe would
    // hang the test. With O_NONBLOCK such a write fails instead, and the read loop below cannot
    // wait for data either.
    if (pipe2(ends, O_NONBLOCK) != 0)
        return "no pipe";
    // Text buffered before the action has to reach the real standard error, and text buffered
    // during it has to reach the pipe. Hence one flush before each switch of the descriptor.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    action();
    std::fflush(stderr);
    // Putting the saved descriptor back closes the pipe's copy on standard error, and closing
    // ends[1] drops the other one. With no writer left, the loop reads what is buffered and then
    // gets 0 for the end.
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(ends[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t count; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, count);
    close(ends[0]);
    return said;
}

// The temporary root goes away with this object, so a store on the folder should not outlive it.
// `path` is built from `root` and must be declared after it, since members are initialised in
// order of declaration. It names a subfolder and does not create it, which leaves room in the root
// for files outside the data folder.
struct Folder {
    QTemporaryDir root;
    QString path = root.filePath("Glowtag");

    QString file(const QString& name) const { return path + u'/' + name; }
    QString font(const QString& name) const { return file(name + ".fnt"); }
    QString list() const { return file("Fonts.ini"); }
};

} // namespace

// Each byte holds 0x30 plus its offset, so every field value tells where it was read from. Code
// takes offsets 0 and 1 with the low byte first (0x3130), Width offset 2, the 14 columns offsets 3
// to 16 (0x33 to 0x40) and Spare offset 17 (0x41). Writing the record back must give the same
// bytes, Spare included.
void FontControllerTest::glyphRecordLayout()
{
    QByteArray bytes;
    for (int i = 0; i < GlyphRecord::Size; ++i)
        bytes.append(static_cast<char>(0x30 + i));
    const GlyphRecord glyph =
        GlyphRecord::fromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()));
    QCOMPARE(glyph.Code, 0x3130);
    QCOMPARE(glyph.Width, 0x32);
    QCOMPARE(glyph.Columns.front(), 0x33);
    QCOMPARE(glyph.Columns.back(), 0x40);
    QCOMPARE(glyph.Spare, 0x41);
    QCOMPARE(recordBytes(glyph), bytes);
}

// Each row gives a list file and font files, then the names, the list text and the "Custom.fnt"
// expected after start-up. Entries without a usable font file disappear, the rest are numbered
// again from 0 without gaps, and "Custom" is added at the end unless it is already among them.
void FontControllerTest::startUp_data()
{
    QTest::addColumn<bool>("hasList");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("files"); // "name:size"; the content is fontFile(first letter)
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArray>("rewritten");
    QTest::addColumn<QByteArray>("customFile"); // empty: "Custom.fnt" must not exist

    const QByteArray builtIn = builtInFont();
    const QByteArray customOnly = "[Fonts]\nCount=1\n0=Custom\n";
    QTest::newRow("no list file") << false << QByteArray() << QStringList() << QStringList{Custom}
                                  << customOnly << builtIn;
    // The name "custom" counts as "Custom" whatever its letter case, so no second entry and no
    // "Custom.fnt" may appear. The spelling in the list stays as it was.
    QTest::newRow("custom in small letters")
        << true << QByteArray("[Fonts]\nCount=1\n0=custom\n") << QStringList{"custom:4716"}
        << QStringList{"custom"} << QByteArray("[Fonts]\nCount=1\n0=custom\n") << QByteArray();
    // Unicode case folding turns the long s into an s, so a comparison built on it would take this
    // name for "Custom". It is a font of its own, and "Custom" is still added.
    QTest::newRow("long s is no s")
        << true << QByteArray("[Fonts]\nCount=1\n0=Cuſtom\n") << QStringList{"Cuſtom:4716"}
        << QStringList{"Cuſtom", Custom} << QByteArray("[Fonts]\nCount=2\n0=Cuſtom\n1=Custom\n")
        << builtIn;
    // Key 1 is absent although Count says 3. The gap is skipped and does not end the list: B moves
    // from 2 to 1 and "Custom" takes 2.
    QTest::newRow("missing key") << true << QByteArray("[Fonts]\nCount=3\n0=A\n2=B\n")
                                 << QStringList{"A:4716", "B:4716"} << QStringList{"A", "B", Custom}
                                 << QByteArray("[Fonts]\nCount=3\n0=A\n1=B\n2=Custom\n") << builtIn;
    QTest::newRow("duplicate") << true << QByteArray("[Fonts]\nCount=2\n0=A\n1=A\n")
                               << QStringList{"A:4716"} << QStringList{"A", "A", Custom}
                               << QByteArray("[Fonts]\nCount=3\n0=A\n1=A\n2=Custom\n") << builtIn;
    // At start-up a font file has to be exactly 4716 bytes long; one byte less or one more drops
    // its entry. Selecting a font later is more lenient about extra bytes, as selectFontRefusals()
    // shows.
    QTest::newRow("4715 and 4717 bytes")
        << true << QByteArray("[Fonts]\nCount=3\n0=Short\n1=Long\n2=A\n")
        << QStringList{"Short:4715", "Long:4717", "A:4716"} << QStringList{"A", Custom}
        << QByteArray("[Fonts]\nCount=2\n0=A\n1=Custom\n") << builtIn;
    // The unusable file costs "Custom" its place at index 0 of the list. It comes back after A,
    // with the built-in glyphs in place of the damaged file.
    QTest::newRow("unusable Custom made anew at the end")
        << true << QByteArray("[Fonts]\nCount=2\n0=Custom\n1=A\n")
        << QStringList{"Custom:4715", "A:4716"} << QStringList{"A", Custom}
        << QByteArray("[Fonts]\nCount=2\n0=A\n1=Custom\n") << builtIn;
    QTest::newRow("listed Custom kept")
        << true << QByteArray("[Fonts]\nCount=2\n0=Custom\n1=A\n")
        << QStringList{"Custom:4716", "A:4716"} << QStringList{Custom, "A"}
        << QByteArray("[Fonts]\nCount=2\n0=Custom\n1=A\n") << fontFile('C');
    QTest::newRow("unlisted Custom.fnt adopted")
        << true << QByteArray("[Fonts]\nCount=1\n0=A\n") << QStringList{"A:4716", "Custom:4716"}
        << QStringList{"A", Custom} << QByteArray("[Fonts]\nCount=2\n0=A\n1=Custom\n")
        << fontFile('C');
    // An unreadable Count leaves no entries at all: A is dropped from the list even though key 0
    // and its file are there. The file itself stays on disk.
    QTest::newRow("Count not a number")
        << true << QByteArray("[Fonts]\nCount=two\n0=A\n") << QStringList{"A:4716"}
        << QStringList{Custom} << customOnly << builtIn;
    // Count is the largest 32-bit signed number while a single key exists. Start-up has to cope
    // with that without an entry per counted number, and the rewritten Count is the real 2.
    QTest::newRow("huge Count") << true << QByteArray("[Fonts]\nCount=2147483647\n0=A\n")
                                << QStringList{"A:4716"} << QStringList{"A", Custom}
                                << QByteArray("[Fonts]\nCount=2\n0=A\n1=Custom\n") << builtIn;
    QTest::newRow("empty values") << true << QByteArray("[Fonts]\nCount=2\n0=\n1=  \n")
                                  << QStringList() << QStringList{Custom} << customOnly << builtIn;
}

void FontControllerTest::startUp()
{
    QFETCH(bool, hasList);
    QFETCH(QByteArray, list);
    QFETCH(QStringList, files);
    QFETCH(QStringList, names);
    QFETCH(QByteArray, rewritten);
    QFETCH(QByteArray, customFile);

    Folder folder;
    if (hasList)
        writeFile(folder.list(), list);
    QMap<QString, QByteArray> written;
    for (const QString& file : files) {
        const QString name = file.section(u':', 0, 0);
        const QByteArray content = fontFile(name.front().toLatin1(), file.section(u':', 1).toInt());
        // The first letter of the name becomes the marker, so files of different fonts differ and
        // the expected "Custom.fnt" can be written as fontFile('C'). The part after the colon is
        // the size, such as 4715 in "Short:4715".
        writeFile(folder.font(name), content);
        written.insert(name, content);
    }

    QStringList firstNames;
    {
        TFontController store(folder.path);
        QCOMPARE(store.FolderPath, folder.path);
        QCOMPARE(store.FontNames, withDefault(names));
        QCOMPARE(store.CurrentFont, 0);
        QCOMPARE(store.CodePageIndex, 1);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(store.Glyphs.data()), 4716),
                 builtInFont());
        firstNames = store.FontNames;
    }
    QCOMPARE(readFile(folder.list()), rewritten);
    QCOMPARE(QFile::exists(folder.font(Custom)), !customFile.isEmpty());
    QCOMPARE(readFile(folder.font(Custom)), customFile);
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        // Font files must come through start-up unchanged, dropped ones included. The one
        // exception is a "Custom.fnt" that was expected to be replaced, where the content written
        // here is meant to be gone.
        if (it.key() != Custom || customFile == it.value())
            QCOMPARE(readFile(folder.font(it.key())), it.value());
    }

    // A second start finds what the first one left and leaves it as it is.
    const QMap<QString, QByteArray> afterFirst = filesUnder(folder.path);
    {
        TFontController store(folder.path);
        QCOMPARE(store.FontNames, firstNames);
    }
    QCOMPARE(filesUnder(folder.path), afterFirst);
}

void FontControllerTest::listFileWrittenByAnotherProgram_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("rewritten");
    QTest::addColumn<QStringList>("names");

    // "Gone" has no font file, so start-up has to rewrite the list. Only the [Fonts] section may
    // change: Count falls from 4 to 3 and "Custom" moves from 3 to 2, while the comment, the other
    // sections, the semicolons inside values and the empty value stay as they are.
    const QByteArray around = "; fonts of the badge\n"
                              "[General]\n"
                              "Title=Big; small ; all\n"
                              "[Fonts]\n"
                              "Count=4\n"
                              "0=Big, Bold\n"
                              "1=Grüße Schrift\n"
                              "2=Gone\n"
                              "3=Custom\n"
                              "\n"
                              "[Other]\n"
                              "Path=a;b ; c\n"
                              "Empty=\n";
    const QByteArray aroundRewritten = "; fonts of the badge\n"
                                       "[General]\n"
                                       "Title=Big; small ; all\n"
                                       "[Fonts]\n"
                                       "Count=3\n"
                                       "0=Big, Bold\n"
                                       "1=Grüße Schrift\n"
                                       "2=Custom\n"
                                       "\n"
                                       "[Other]\n"
                                       "Path=a;b ; c\n"
                                       "Empty=\n";
    const QStringList allNames{"Big, Bold", "Grüße Schrift", Custom};
    QTest::newRow("between other sections") << around << aroundRewritten << allNames;
    QTest::newRow("CRLF line ends")
        << QByteArray(around).replace("\n", "\r\n")
        << QByteArray(aroundRewritten).replace("\n", "\r\n") << allNames;
    // Section and key names match in any letter case and blanks around names and values are
    // ignored. The rewritten section uses the store's own spelling and spacing.
    QTest::newRow("blanks and letter case")
        << QByteArray("[FONTS]\n count = 2 \n0 =  Big, Bold  \n1=\tGrüße Schrift\n")
        << QByteArray("[Fonts]\nCount=3\n0=Big, Bold\n1=Grüße Schrift\n2=Custom\n") << allNames;
    // The last line has no line end, so one has to come before the new entry; otherwise "1=Custom"
    // would run on into the name "Big, Bold".
    QTest::newRow("last section without a line end")
        << QByteArray("[Other]\nk=v;w\n[Fonts]\nCount=1\n0=Big, Bold")
        << QByteArray("[Other]\nk=v;w\n[Fonts]\nCount=2\n0=Big, Bold\n1=Custom\n")
        << QStringList{"Big, Bold", Custom};
    // The file stops between the two characters of a CRLF. The lone carriage return is completed
    // to a full line end and not doubled, and the appended section uses CRLF too.
    QTest::newRow("last line cut after its carriage return")
        << QByteArray("[Other]\r\nk=v\r")
        << QByteArray("[Other]\r\nk=v\r\n[Fonts]\r\nCount=1\r\n0=Custom\r\n")
        << QStringList{Custom};
    // Here the lone carriage return is the only sign of the file's line ends, and it has to be
    // enough to choose CRLF for the new section.
    QTest::newRow("one line cut after its carriage return")
        << QByteArray("[Other]\r") << QByteArray("[Other]\r\n[Fonts]\r\nCount=1\r\n0=Custom\r\n")
        << QStringList{Custom};
    QTest::newRow("no section") << QByteArray("[Other]\nk=v;w")
                                << QByteArray("[Other]\nk=v;w\n"
                                              "[Fonts]\nCount=1\n"
                                              "0=Custom\n")
                                << QStringList{Custom};
    QTest::newRow("one pair of quotes dropped")
        << QByteArray("[Fonts]\nCount=\"2\"\n0=\"Big, Bold\"\n1='Grüße Schrift'\n")
        << QByteArray("[Fonts]\nCount=3\n0=Big, Bold\n1=Grüße Schrift\n2=Custom\n") << allNames;
    // The bytes FC and DF are not valid UTF-8 here, so the text is read as Windows-1252 and
    // written back in it. The literal is split after \xDF because the following "e" is a
    // hexadecimal digit and would become part of the escape.
    QTest::newRow("Windows-1252, written back so")
        << QByteArray("[Fonts]\r\nCount=1\r\n0=Gr\xFC\xDF"
                      "e Schrift\r\n")
        << QByteArray("[Fonts]\r\nCount=2\r\n0=Gr\xFC\xDF"
                      "e Schrift\r\n1=Custom\r\n")
        << QStringList{"Grüße Schrift", Custom};
    // E9 opens a three-byte sequence in UTF-8, and the file ends right after it. A decoder that
    // merely waits for more bytes reports no error here, so an unfinished sequence at the end must
    // also count as not UTF-8, or the letter would be lost on rewriting.
    QTest::newRow("Windows-1252 ending in a letter beyond ASCII")
        << QByteArray("[Other]\r\nk=caf\xE9")
        << QByteArray("[Other]\r\nk=caf\xE9\r\n[Fonts]\r\nCount=1\r\n0=Custom\r\n")
        << QStringList{Custom};
    // The encoder adds no byte order mark by default, so the two bytes of the mark are put in
    // front by hand. The explicit length 2 takes exactly these bytes.
    const auto utf16 = [](const QString& text, QStringConverter::Encoding order, const char* mark) {
        return QByteArray(mark, 2) + QByteArray(QStringEncoder(order)(text));
    };
    QTest::newRow("UTF-16 LE with a mark, written back so")
        << utf16(u"[Fonts]\r\nCount=1\r\n0=Grüße Schrift\r\n"_qs, QStringConverter::Utf16LE,
                 "\xFF\xFE")
        << utf16(u"[Fonts]\r\nCount=2\r\n0=Grüße Schrift\r\n1=Custom\r\n"_qs,
                 QStringConverter::Utf16LE, "\xFF\xFE")
        << QStringList{"Grüße Schrift", Custom};
    QTest::newRow("UTF-16 BE with a mark")
        << utf16(u"[Fonts]\nCount=1\n0=Big, Bold\n"_qs, QStringConverter::Utf16BE, "\xFE\xFF")
        << utf16(u"[Fonts]\nCount=2\n0=Big, Bold\n1=Custom\n"_qs, QStringConverter::Utf16BE,
                 "\xFE\xFF")
        << QStringList{"Big, Bold", Custom};
    // Read without the double quotes, the first name would lose its outer blanks and the second
    // its own single quotes. Writing has to put the double quotes back, so that the next start
    // reads the same names.
    QTest::newRow("names that need their quotes")
        << QByteArray("[Fonts]\nCount=2\n0=\" Spaced \"\n1=\"'Quoted'\"\n")
        << QByteArray("[Fonts]\nCount=3\n0=\" Spaced \"\n1=\"'Quoted'\"\n2=Custom\n")
        << QStringList{" Spaced ", "'Quoted'", Custom};
    // The mark stands directly before "[Fonts]". It must not hide the section header, which would
    // lead to a second section at the end, and it has to survive the rewrite.
    QTest::newRow("byte order mark")
        << QByteArray("\xEF\xBB\xBF[Fonts]\nCount=1\n0=Big, Bold\n")
        << QByteArray("\xEF\xBB\xBF[Fonts]\nCount=2\n0=Big, Bold\n1=Custom\n")
        << QStringList{"Big, Bold", Custom};
    // Marks stacked by editors that add one to a file that has one: nothing changed, so the file
    // stays byte for byte.
    const QByteArray stacked(
        "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[Fonts]\nCount=2\n0=Big, Bold\n1=Custom\n");
    QTest::newRow("stacked byte order marks, nothing changed")
        << stacked << stacked << QStringList{"Big, Bold", Custom};
    // One mark sets the encoding and two more follow as characters of the text. Unlike the row
    // above, this list does change, so all three marks have to be carried over into the new file.
    QTest::newRow("stacked byte order marks in UTF-16")
        << utf16(u"\uFEFF\uFEFF[Fonts]\nCount=1\n0=Big, Bold\n"_qs, QStringConverter::Utf16LE,
                 "\xFF\xFE")
        << utf16(u"\uFEFF\uFEFF[Fonts]\nCount=2\n0=Big, Bold\n1=Custom\n"_qs,
                 QStringConverter::Utf16LE, "\xFF\xFE")
        << QStringList{"Big, Bold", Custom};
}

void FontControllerTest::listFileWrittenByAnotherProgram()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, rewritten);
    QFETCH(QStringList, names);

    Folder folder;
    writeFile(folder.list(), list);
    // Every name used in the rows gets a valid font file except "Gone", so that a missing name in
    // the result comes from reading the list and not from a missing font. "Custom.fnt" is there as
    // well and is adopted where the list does not name it.
    for (const char* name : {"Big, Bold", "Grüße Schrift", Custom, " Spaced ", "'Quoted'"})
        writeFile(folder.font(name), fontFile(1));

    TFontController store(folder.path);
    QCOMPARE(store.FontNames, withDefault(names));
    QCOMPARE(readFile(folder.list()), rewritten);
}

// Each row pairs a name with the file that plain joining of folder, name and ".fnt" would open:
// "../x" leads to "Glowtag/../x.fnt", which is "x.fnt" in the root. A valid font lies there, so
// the entry can only be dropped because of its name. Names that would stay inside the folder, such
// as "sub/x" and "..\x", are refused too.
void FontControllerTest::unsafeNamesStayInFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reachable"); // a valid font file the name would reach

    QTest::newRow("parent folder") << "../x"
                                   << "x.fnt";
    QTest::newRow("parent to Custom") << "../Custom"
                                      << "Custom.fnt";
    QTest::newRow("subfolder") << "sub/x"
                               << "Glowtag/sub/x.fnt";
    QTest::newRow("backslash") << "..\\x"
                               << "Glowtag/..\\x.fnt";
    QTest::newRow("dot dot") << ".."
                             << "Glowtag/...fnt";
    QTest::newRow("dot") << "."
                         << "Glowtag/..fnt";
    // System calls take paths that end at the first NUL, so "x", NUL, "y.fnt" would open plain
    // "Glowtag/x". The decoy therefore has no extension.
    QTest::newRow("NUL") << QString("x") + QChar(u'\0') + "y"
                         << "Glowtag/x";
}

void FontControllerTest::unsafeNamesStayInFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, reachable);

    Folder folder;
    writeFile(folder.list(), "[Fonts]\nCount=1\n0=" + name.toUtf8() + "\n");
    writeFile(folder.root.filePath(reachable), fontFile(1));
    const QStringList madeByStore{"Glowtag/Fonts.ini", "Glowtag/Custom.fnt"};
    const QMap<QString, QByteArray> before = filesUnder(folder.root.path(), madeByStore);
    {
        TFontController store(folder.path);
        QCOMPARE(store.FontNames, withDefault({Custom}));
        // With the bad name dropped, index 1 is "Custom". Painting in it makes the store save when
        // the scope ends, so the comparison below covers the files written at exit as well as
        // those written at start-up.
        QVERIFY(store.SelectFont(1));
        QVERIFY(store.SetGlyph(u'A', paintedGlyph(3, 0x11)));
    }
    QCOMPARE(filesUnder(folder.root.path(), madeByStore), before);
    QCOMPARE(readFile(folder.list()), QByteArray("[Fonts]\nCount=1\n0=Custom\n"));
}

void FontControllerTest::noFolder()
{
    // A path joined to an empty folder name could end up relative to the working folder. The test
    // therefore moves into an empty folder, which must still be empty at the end even though a
    // paint and a font switch were tried.
    QTemporaryDir workingFolder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workingFolder.path());
    {
        TFontController store{QString()};
        QVERIFY(store.FolderPath.isEmpty());
        QCOMPARE(store.FontNames, withDefault({}));
        QVERIFY(!store.SetGlyph(u'A', paintedGlyph(3, 0x11)));
        QVERIFY(!store.SelectFont(1));
        QVERIFY(store.SelectFont(0));
        QCOMPARE(glyphOf(store, u'A').Width, 5);
    }
    QDir::setCurrent(previous);
    QVERIFY(QDir(workingFolder.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
}

void FontControllerTest::defaultFolder()
{
    QTemporaryDir dataHome;
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // The variable is changed only while the store is built and is put back before the first
    // comparison, since a failing QCOMPARE leaves the function at once. An empty previous value is
    // treated as unset, which means the same for this variable.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    const auto store = std::make_unique<TFontController>();
    if (previous.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previous);

    QCOMPARE(store->FolderPath, dataHome.filePath("Glowtag"));
    QCOMPARE(store->FontNames, withDefault({Custom}));
    QCOMPARE(readFile(dataHome.filePath("Glowtag/Custom.fnt")), builtInFont());
}

// The list needs a rewrite, as "Gone" has no file and "Custom" is not listed, but 8 bytes are too
// few for it. The store must still offer the fonts it found, the old list must stay whole, and the
// folder must hold no partly written file. "Custom.fnt" exists beforehand, so the list is the only
// file to be written.
void FontControllerTest::unwritableListKeepsFonts()
{
    Folder folder;
    const QByteArray list = "[Fonts]\nCount=2\n0=A\n1=Gone\n";
    writeFile(folder.list(), list);
    writeFile(folder.font("A"), fontFile(1));
    writeFile(folder.font(Custom), fontFile(2));

    std::unique_ptr<TFontController> store;
    runWithFileSizeLimit(8, [&] { store = std::make_unique<TFontController>(folder.path); });
    QCOMPARE(store->FontNames, withDefault({"A", Custom}));
    QCOMPARE(readFile(folder.list()), list);
    QCOMPARE(QDir(folder.path).entryList(QDir::Files),
             QStringList({"A.fnt", "Custom.fnt", "Fonts.ini"}));
}

// A FIFO, a link to one or a huge file where the list belongs counts as a list that cannot be
// read: start-up neither blocks nor runs out of memory, and nothing is written through the link.
void FontControllerTest::listThatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
    QTest::newRow("larger than any list") << "huge";
}

void FontControllerTest::listThatIsNoFile()
{
    QFETCH(QString, kind);
    Folder folder;
    // mkfifo() and QFile::link() do not create parent folders, so the data folder has to exist
    // first.
    QVERIFY(QDir().mkpath(folder.path));
    writeFile(folder.font("A"), fontFile(1));
    const QByteArray path = QFile::encodeName(folder.list());
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The huge
    // list starts with a valid entry for A, whose font file exists; that A is not offered shows
    // that the list was refused as a whole and not read up to a limit.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(mkfifo(path.constData(), 0600), 0);
    else if (kind == QLatin1String("link"))
        QVERIFY(mkfifo(QFile::encodeName(folder.file("elsewhere")).constData(), 0600) == 0 &&
                QFile::link(folder.file("elsewhere"), folder.list()));
    else
        writeFile(folder.list(),
                  "[Fonts]\nCount=1\n0=A\n" + QByteArray(FontListFile::MaxSize, ';'));
    const TFontController store(folder.path);
    QCOMPARE(store.FontNames, withDefault({Custom}));
    // What the link points at is left as it is.
    if (kind == QLatin1String("link"))
        QVERIFY(QFileInfo(folder.file("elsewhere")).exists() &&
                !QFileInfo(folder.file("elsewhere")).isFile());
}

// A link named "Custom.fnt" to a file that is no font is replaced by a new font in the folder;
// the file it pointed at stays as it was. A link to a valid font is used as it is.
void FontControllerTest::customMadeInTheFolder_data()
{
    QTest::addColumn<int>("targetSize");
    QTest::addColumn<bool>("staysLink");
    QTest::newRow("link to a file of the wrong size") << 100 << false;
    QTest::newRow("link to a valid font") << int(TFontController::FontFileSize) << true;
}

void FontControllerTest::customMadeInTheFolder()
{
    QFETCH(int, targetSize);
    QFETCH(bool, staysLink);
    Folder folder;
    QVERIFY(QDir().mkpath(folder.path));
    const QString target = folder.root.filePath("elsewhere.bin");
    const QByteArray content = fontFile(7).left(targetSize);
    writeFile(target, content);
    QVERIFY(QFile::link(target, folder.font(Custom)));

    const TFontController store(folder.path);
    QCOMPARE(store.FontNames, withDefault({Custom}));
    QCOMPARE(readFile(target), content);
    QCOMPARE(QFileInfo(folder.font(Custom)).isSymLink(), staysLink);
    // QFileInfo::size() follows links, so this holds for both rows: a new font file in the folder,
    // or a link that still leads to a full-size font.
    QCOMPARE(QFileInfo(folder.font(Custom)).size(), qint64(TFontController::FontFileSize));
}

// Index 1 is "A" and index 2 is "Custom". The test follows painted glyphs through three ways of
// saving: selecting "Custom" again, switching to another font and destroying the store. The file
// is read directly each time, or the font is loaded again, so edits that stayed in memory only
// would show.
void FontControllerTest::selectFontSavesAndReloads()
{
    Folder folder;
    writeFile(folder.list(), "[Fonts]\nCount=1\n0=A\n");
    writeFile(folder.font("A"), fontFile(0x55));
    const GlyphRecord paintedA = paintedGlyph(4, 0x21);
    const GlyphRecord paintedB = paintedGlyph(2, 0x31);
    {
        TFontController store(folder.path);
        const int custom = store.FontNames.indexOf(Custom);
        QCOMPARE(custom, 2);
        QVERIFY(store.SelectFont(custom));
        QVERIFY(store.SetGlyph(u'A', paintedA));

        // Selecting the active "Custom" again saves it and reads it back.
        QVERIFY(store.SelectFont(custom));
        QCOMPARE(savedGlyph(folder.font(Custom), 'A').Columns, paintedA.Columns);
        QCOMPARE(glyphOf(store, u'A').Width, paintedA.Width);

        QVERIFY(store.SelectFont(1));
        QCOMPARE(store.CurrentFont, 1);
        QCOMPARE(glyphOf(store, u'A').Columns.front(), 0x55);
        QVERIFY(store.SelectFont(custom));
        QCOMPARE(glyphOf(store, u'A').Columns, paintedA.Columns);
        QVERIFY(store.SetGlyph(u'B', paintedB));
    }
    // The store saves the active "Custom" when it ends.
    const GlyphRecord savedB = savedGlyph(folder.font(Custom), 'B');
    QCOMPARE(savedB.Width, paintedB.Width);
    QCOMPARE(savedB.Columns, paintedB.Columns);
    // paintedGlyph() sets no code, so the 'B' in the file comes from the character given to
    // SetGlyph.
    QCOMPARE(savedB.Code, u'B');
}

void FontControllerTest::selectFontRefusals()
{
    Folder folder;
    writeFile(folder.list(), "[Fonts]\nCount=3\n0=A\n1=B\n2=C\n");
    writeFile(folder.font("A"), fontFile(0x11));
    writeFile(folder.font("B"), fontFile(0x22));
    writeFile(folder.font("C"), fontFile(0x33));
    TFontController store(folder.path);
    QVERIFY(store.SelectFont(1));
    const auto glyphsOfA = store.Glyphs;

    // Both files were valid when the store listed them and change only now, so SelectFont has to
    // check the file again and cannot rely on start-up.
    QFile::remove(folder.font("B"));
    writeFile(folder.font("C"), fontFile(0x33, 4715));
    // The indices are one below the range, B with its file removed, C one byte short, and the
    // number of names, which is one past the last index. After each refusal font 1 must still be
    // active with every glyph unchanged, so a half-loaded font may not reach Glyphs.
    for (const int index : {-1, 2, 3, static_cast<int>(store.FontNames.size())}) {
        QVERIFY2(!store.SelectFont(index), qPrintable(QString::number(index)));
        QCOMPARE(store.CurrentFont, 1);
        QVERIFY(store.Glyphs == glyphsOfA);
    }

    // A file that grew after start-up counts as its first 4716 bytes.
    writeFile(folder.font("C"), fontFile(0x33, 5000));
    QVERIFY(store.SelectFont(3));
    QCOMPARE(glyphOf(store, u'A').Columns.front(), 0x33);
}

void FontControllerTest::failedSaveKeepsFileAndEdits()
{
    Folder folder;
    TFontController store(folder.path);
    const int custom = store.FontNames.indexOf(Custom);
    QVERIFY(store.SelectFont(custom));
    const GlyphRecord painted = paintedGlyph(6, 0x41);
    QVERIFY(store.SetGlyph(u'A', painted));

    bool selected = true;
    // Leaving "Custom" saves it first, and 8 bytes are too few for the file. The switch is
    // refused, because loading "Default" over the only copy of the edits would lose them.
    runWithFileSizeLimit(8, [&] { selected = store.SelectFont(0); });
    QVERIFY(!selected);
    QCOMPARE(store.CurrentFont, custom);
    QCOMPARE(glyphOf(store, u'A').Columns, painted.Columns);
    QCOMPARE(readFile(folder.font(Custom)), builtInFont());
    QCOMPARE(QDir(folder.path).entryList(QDir::Files), QStringList({"Custom.fnt", "Fonts.ini"}));

    // The same switch without the limit must write the painted glyph, so a failed save may not
    // mark the edits as saved.
    QVERIFY(store.SelectFont(0));
    QCOMPARE(savedGlyph(folder.font(Custom), 'A').Columns, painted.Columns);
}

// A save of the active "Custom" that fails at each byte count: the file stays as it was, no
// other file is left behind and the edits stay; the save at the full size succeeds.
void FontControllerTest::customSavedAtEveryByteCount()
{
    Folder folder;
    TFontController store(folder.path);
    const int custom = store.FontNames.indexOf(Custom);
    QVERIFY(store.SelectFont(custom));
    const GlyphRecord painted = paintedGlyph(6, 0x41);
    QVERIFY(store.SetGlyph(u'A', painted));
    // The snapshot is taken after painting but before any save, so it still holds the built-in
    // "Custom.fnt". Each failed pass has to lead back to exactly this state, which also gives the
    // next pass the same start.
    const auto files = filesUnder(folder.path);
    QCOMPARE(files.value("Custom.fnt"), builtInFont());

    for (int limit = 0; limit < TFontController::FontFileSize; ++limit) {
        bool selected = true;
        runWithFileSizeLimit(static_cast<rlim_t>(limit), [&] { selected = store.SelectFont(0); });
        const QByteArray where = "limit " + QByteArray::number(limit);
        QVERIFY2(!selected && store.CurrentFont == custom, where);
        QVERIFY2(glyphOf(store, u'A').Columns == painted.Columns, where);
        QVERIFY2(filesUnder(folder.path) == files, where);
    }
    bool selected = false;
    // At exactly 4716 bytes the save has to succeed, so it may not write any file longer than the
    // font itself.
    runWithFileSizeLimit(TFontController::FontFileSize, [&] { selected = store.SelectFont(0); });
    QVERIFY(selected);
    QCOMPARE(savedGlyph(folder.font(Custom), 'A').Columns, painted.Columns);
    QCOMPARE(filesUnder(folder.path).keys(), files.keys());
}

// "Custom.fnt" made at start-up under each byte count: a cut font is never left behind, the
// store offers what it has, and a start without the limit makes the font.
void FontControllerTest::customMadeAtEveryByteCount()
{
    Folder folder;
    const QByteArray list = "[Fonts]\nCount=1\n0=A\n";
    writeFile(folder.list(), list);
    writeFile(folder.font("A"), fontFile(1));

    for (int limit = 0; limit < TFontController::FontFileSize; ++limit) {
        std::unique_ptr<TFontController> store;
        // No pass leaves a "Custom.fnt" behind, so each one starts from the same folder and tries
        // to make the font again. The list already matches what is offered without "Custom", so it
        // stays as it is and the message is about the font file.
        const QByteArray said = standardErrorOf([&] {
            runWithFileSizeLimit(static_cast<rlim_t>(limit),
                                 [&] { store = std::make_unique<TFontController>(folder.path); });
        });
        const QByteArray where = "limit " + QByteArray::number(limit);
        QVERIFY2(said.startsWith(QFile::encodeName("cannot write " + folder.font(Custom))), where);
        QVERIFY2(store->FontNames == withDefault({"A"}), where);
        QVERIFY2(readFile(folder.list()) == list, where);
        // Hidden entries are listed as well, so a temporary file with a leading dot would also
        // fail the check.
        QVERIFY2(QDir(folder.path).entryList(QDir::Files | QDir::Hidden) ==
                     QStringList({"A.fnt", "Fonts.ini"}),
                 where);
    }
    const TFontController store(folder.path);
    QCOMPARE(store.FontNames, withDefault({"A", Custom}));
    QCOMPARE(readFile(folder.font(Custom)), builtInFont());
}

// The rewritten list under each byte count: the previous list stays whole and the store offers
// every font it found; a start without the limit writes the list.
void FontControllerTest::listSavedAtEveryByteCount()
{
    Folder folder;
    const QByteArray list = "; fonts of the badge\n[Fonts]\nCount=3\n0=Wide letters\n"
                            "1=Gone\n2=Narrow letters\n[Window]\nLeft=20\n";
    writeFile(folder.list(), list);
    writeFile(folder.font("Wide letters"), fontFile(1));
    writeFile(folder.font("Narrow letters"), fontFile(2));
    writeFile(folder.font(Custom), fontFile(3));
    const auto files = filesUnder(folder.path);
    const QStringList names = withDefault({"Wide letters", "Narrow letters", Custom});
    QByteArray rewritten;
    {
        // A start on a copy of the folder, without a limit, yields the expected new list. Its
        // length sets the end of the loop below, and the original folder keeps its old list for
        // the passes under a limit.
        Folder elsewhere;
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            writeFile(elsewhere.file(file.key()), file.value());
        const TFontController store(elsewhere.path);
        rewritten = readFile(elsewhere.list());
    }
    // Without a difference start-up would have nothing to save, and the passes below would not
    // test a failed write.
    QVERIFY(rewritten != list);

    for (int limit = 0; limit < rewritten.size(); ++limit) {
        std::unique_ptr<TFontController> store;
        const QByteArray said = standardErrorOf([&] {
            runWithFileSizeLimit(static_cast<rlim_t>(limit),
                                 [&] { store = std::make_unique<TFontController>(folder.path); });
        });
        const QByteArray where = "limit " + QByteArray::number(limit);
        QVERIFY2(said.startsWith(QFile::encodeName("cannot write " + folder.list())), where);
        QVERIFY2(store->FontNames == names, where);
        QVERIFY2(filesUnder(folder.path) == files, where);
    }
    const TFontController store(folder.path);
    QCOMPARE(store.FontNames, names);
    QCOMPARE(readFile(folder.list()), rewritten);
}

// A folder that takes no new file: the list and the active "Custom" are not saved, every file
// stays as it was and the edits stay; once the folder is writable again the save succeeds.
void FontControllerTest::readOnlyFolder_data()
{
    QTest::addColumn<bool>("listChanged");
    QTest::newRow("Custom saved on a font switch") << false;
    QTest::newRow("list rewritten at start-up") << true;
}

void FontControllerTest::readOnlyFolder()
{
    QFETCH(bool, listChanged);
    Folder folder;
    const QByteArray list = "[Fonts]\nCount=2\n0=A\n1=Custom\n";
    writeFile(folder.list(), list);
    writeFile(folder.font("A"), fontFile(1));
    writeFile(folder.font(Custom), fontFile(2));
    auto store = std::make_unique<TFontController>(folder.path);
    const int custom = store->FontNames.indexOf(Custom);
    QVERIFY(store->SelectFont(custom));
    const GlyphRecord painted = paintedGlyph(5, 0x11);
    QVERIFY(store->SetGlyph(u'A', painted));
    // The running store has already read A, so removing its file affects only the next start. That
    // start has to drop A from the list and thus needs to write into the folder; in the other row
    // it has nothing to write.
    if (listChanged)
        QFile::remove(folder.font("A"));
    const auto files = filesUnder(folder.path);

    QVERIFY(QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::ExeOwner));
    setFolderBitsOverride(false);
    // Even without the capability some file systems ignore the permission bits. The probe finds
    // this out before the store is used, and the test is skipped in that case instead of failing.
    const bool folderRefuses = !canCreateIn(folder.path);
    bool selected = true;
    std::unique_ptr<TFontController> restarted;
    if (folderRefuses) {
        selected = store->SelectFont(0);
        restarted = std::make_unique<TFontController>(folder.path);
    }
    // Results are only collected while the folder is closed, and they are checked after the rights
    // are back. A failing check returns at once and would otherwise leave a folder whose files
    // cannot be deleted and a process without its capability.
    setFolderBitsOverride(true);
    QVERIFY(
        QFile::setPermissions(folder.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (!folderRefuses)
        QSKIP("This file system lets this user create files in a folder without write permission");

    QVERIFY(!selected);
    QCOMPARE(store->CurrentFont, custom);
    QCOMPARE(glyphOf(*store, u'A').Columns, painted.Columns);
    QCOMPARE(restarted->FontNames,
             withDefault(listChanged ? QStringList{Custom} : QStringList{"A", Custom}));
    QCOMPARE(filesUnder(folder.path), files);

    QVERIFY(store->SelectFont(0));
    QCOMPARE(savedGlyph(folder.font(Custom), 'A').Columns, painted.Columns);
    // A start on the writable folder now saves the list that `restarted` could not. The file may
    // differ from the earlier one only in the row where A was removed.
    const TFontController writable(folder.path);
    QCOMPARE(writable.FontNames, restarted->FontNames);
    QCOMPARE(readFile(folder.list()) != files.value("Fonts.ini"), listChanged);
}

// A save at start-up or at exit has no caller to tell: a failure is one line on standard error
// naming the file and why.
void FontControllerTest::failedSaveWithNobodyToTell_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::addColumn<bool>("atExit");
    QTest::newRow("Custom at exit") << "Custom.fnt" << true;
    QTest::newRow("Custom made at start-up") << "Custom.fnt" << false;
    QTest::newRow("the list at start-up") << "Fonts.ini" << false;
}

void FontControllerTest::failedSaveWithNobodyToTell()
{
    QFETCH(QString, blocked);
    QFETCH(bool, atExit);
    Folder folder;
    std::unique_ptr<TFontController> store;
    // For the row at exit the store has to start normally and have "Custom" active, because that
    // is the font it saves when it ends. Its file then gives way to a directory, which a file
    // cannot replace. In the other rows the directory is in place before the store is built.
    if (atExit) {
        store = std::make_unique<TFontController>(folder.path);
        QVERIFY(store->SelectFont(store->FontNames.indexOf(Custom)));
        QVERIFY(QFile::remove(folder.file(blocked)));
    }
    // A directory where the file belongs.
    QVERIFY(QDir().mkpath(folder.file(blocked)));

    const QByteArray said = standardErrorOf([&] {
        if (atExit)
            store.reset();
        else
            store = std::make_unique<TFontController>(folder.path);
    });
    QVERIFY2(said.startsWith(QFile::encodeName("cannot write " + folder.file(blocked) + ": ")),
             said.constData());
    // One failure gives exactly one line, with the reason after the path and the colon. The
    // directory must still be there afterwards.
    QVERIFY2(said.count('\n') == 1 && said.endsWith('\n') && said.size() > 40, said.constData());
    QVERIFY(QFileInfo(folder.file(blocked)).isDir());
}

void FontControllerTest::setGlyph()
{
    Folder folder;
    writeFile(folder.list(), "[Fonts]\nCount=1\n0=A\n");
    writeFile(folder.font("A"), fontFile(0x11));
    TFontController store(folder.path);
    const GlyphRecord painted = paintedGlyph(2, 0x21);

    // Index 0 is "Default" and index 1 is "A". Only "Custom" may be painted, so both refuse and
    // keep all their glyphs.
    for (const int index : {0, 1}) {
        QVERIFY(store.SelectFont(index));
        const auto before = store.Glyphs;
        QVERIFY(!store.SetGlyph(u'A', painted));
        QVERIFY(store.Glyphs == before);
    }

    QVERIFY(store.SelectFont(2));
    const char16_t extras[] = {0x011E, 0x011F, 0x0130, 0x0131, 0x015E, 0x015F};
    GlyphRecord foreign = painted;
    // The record carries a code and a spare byte that do not belong to the character. SetGlyph has
    // to store the character's own code and a zero spare byte, and take only width and columns
    // from the record; a copied 0x1234 would make the extra slot impossible to find by its
    // character.
    foreign.Code = 0x1234;
    foreign.Spare = 0x77;
    for (const char16_t extra : extras)
        QVERIFY(store.SetGlyph(extra, foreign));
    for (int i = 0; i < 6; ++i) {
        const GlyphRecord stored = glyphOf(store, extras[i]);
        QCOMPARE(store.GlyphIndex(extras[i]), 256 + i);
        QCOMPARE(stored.Code, extras[i]);
        QCOMPARE(stored.Spare, 0);
        QCOMPARE(stored.Width, painted.Width);
        QCOMPARE(stored.Columns, painted.Columns);
    }

    // Characters the font does not carry all share slot 0.
    QVERIFY(store.SetGlyph(0x0100, painted));
    QCOMPARE(glyphOf(store, 0x20AC).Columns, painted.Columns);
    QCOMPARE(glyphOf(store, 0x0000).Code, 0);

    // A width of 200 is cut to the 14 columns that a record holds.
    QVERIFY(store.SetGlyph(u'W', paintedGlyph(200, 0x01)));
    QCOMPARE(glyphOf(store, u'W').Width, GlyphRecord::MaxWidth);
}

// Characters below 256 are their own slot number, the six extra letters take slots 256 to 261, and
// everything else falls to slot 0. Slot 0 thus stands both for NUL and for a character the font
// lacks.
void FontControllerTest::glyphIndex_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("slot");

    QTest::newRow("NUL") << 0x0000 << 0;
    QTest::newRow("A") << 0x0041 << 0x41;
    QTest::newRow("y with diaeresis") << 0x00FF << 0xFF;
    QTest::newRow("G with breve") << 0x011E << 256;
    QTest::newRow("g with breve") << 0x011F << 257;
    QTest::newRow("I with dot above") << 0x0130 << 258;
    QTest::newRow("dotless i") << 0x0131 << 259;
    QTest::newRow("S with cedilla") << 0x015E << 260;
    QTest::newRow("s with cedilla") << 0x015F << 261;
    QTest::newRow("A with macron") << 0x0100 << 0;
    QTest::newRow("euro sign") << 0x20AC << 0;
    QTest::newRow("high surrogate") << 0xD83D << 0;
    QTest::newRow("U+FFFF") << 0xFFFF << 0;
}

void FontControllerTest::glyphIndex()
{
    QFETCH(int, ch);
    QFETCH(int, slot);
    const TFontController store{QString()};
    QCOMPARE(store.GlyphIndex(static_cast<char16_t>(ch)), slot);
}

void FontControllerTest::glyphIndexFollowsActiveFont()
{
    Folder folder;
    QByteArray font = builtInFont();
    // Writes the code with its low byte first, as the record layout requires: 0x20AC becomes AC
    // 20.
    const auto setCode = [&font](int slot, std::uint16_t code) {
        font[slotOffset(slot)] = static_cast<char>(code & 0xFF);
        font[slotOffset(slot) + 1] = static_cast<char>(code >> 8);
    };
    setCode(0x41, 0x1234);
    setCode(256, 0x20AC);
    setCode(257, 0x20AC);
    writeFile(folder.list(), "[Fonts]\nCount=1\n0=Euro\n");
    writeFile(folder.font("Euro"), font);

    TFontController store(folder.path);
    QVERIFY(store.SelectFont(1));
    // Two extra slots carry the code 0x20AC and the first one wins. U+011E is no longer found,
    // because its code in slot 256 was overwritten. Codes in the first 256 slots play no part in
    // the search: U+1234 gives 0 although slot 0x41 carries it, and 'A' still gives 0x41.
    QCOMPARE(store.GlyphIndex(0x20AC), 256);
    QCOMPARE(store.GlyphIndex(0x011E), 0);
    QCOMPARE(store.GlyphIndex(0x1234), 0);
    QCOMPARE(store.GlyphIndex(u'A'), 0x41);
    QCOMPARE(glyphOf(store, u'A').Code, 0x1234);
}

// The number of column bytes is also the expected width, such as 5 for "A" and 3 for "1". A
// character without a slot gives the record of slot 0, with code 0 and no columns, and GetGlyph
// still reports success.
void FontControllerTest::builtInGlyphs_data()
{
    QTest::addColumn<int>("ch");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("columns");

    QTest::newRow("A") << 0x41 << 0x41 << QByteArray::fromHex("3F4444443F");
    QTest::newRow("0") << 0x30 << 0x30 << QByteArray::fromHex("3E4549513E");
    QTest::newRow("1") << 0x31 << 0x31 << QByteArray::fromHex("217F01");
    QTest::newRow("G with breve") << 0x011E << 0x011E << QByteArray::fromHex("4E31353557");
    QTest::newRow("I with dot above") << 0x0130 << 0x0130 << QByteArray::fromHex("115F11");
    QTest::newRow("A with macron") << 0x0100 << 0 << QByteArray();
}

void FontControllerTest::builtInGlyphs()
{
    QFETCH(int, ch);
    QFETCH(int, code);
    QFETCH(QByteArray, columns);
    const TFontController store{QString()};
    GlyphRecord glyph;
    QVERIFY(store.GetGlyph(static_cast<char16_t>(ch), glyph));
    QCOMPARE(glyph.Code, code);
    QCOMPARE(glyph.Width, columns.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(glyph.Columns.data()), columns.size()),
             columns);
}

void FontControllerTest::damagedWidth()
{
    Folder folder;
    QByteArray font = builtInFont();
    // 200 is far beyond the 14 columns and 15 is the first width beyond them. Loading keeps the
    // stored value, so it is drawnWidth() that has to keep drawing within the record.
    font[slotOffset('A') + GlyphRecord::WidthOffset] = static_cast<char>(200);
    font[slotOffset('B') + GlyphRecord::WidthOffset] = 15;
    writeFile(folder.list(), "[Fonts]\nCount=1\n0=Custom\n");
    writeFile(folder.font(Custom), font);

    TFontController store(folder.path);
    QVERIFY(store.SelectFont(1));
    const GlyphRecord damaged = glyphOf(store, u'A');
    QCOMPARE(damaged.Width, 200);
    QCOMPARE(damaged.drawnWidth(), GlyphRecord::MaxWidth);
    QCOMPARE(glyphOf(store, u'B').drawnWidth(), GlyphRecord::MaxWidth);
    QCOMPARE(glyphOf(store, u'C').Code, u'C');

    // Painting the damaged glyph stores a width within the columns.
    QVERIFY(store.SetGlyph(u'A', damaged));
    // Leaving "Custom" saves it, so the corrected width of 14 can be read from the file.
    QVERIFY(store.SelectFont(0));
    QCOMPARE(savedGlyph(folder.font(Custom), 'A').Width, GlyphRecord::MaxWidth);
}

void FontControllerTest::byteToChar_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unit");

    // ASCII bytes mean the same on every page from 1 to 15 except 12, a part of ISO-8859 that was
    // never published. Bytes on page 12 give 0, as do undefined bytes on other pages, such as 0xA5
    // on page 3.
    for (int page = 1; page <= 15; ++page) {
        QTest::addRow("ISO-8859-%d 0x41", page) << page << 0x41 << (page == 12 ? 0 : 0x41);
    }
    QTest::newRow("ISO-8859-1 0xD0") << 1 << 0xD0 << 0x00D0;
    QTest::newRow("ISO-8859-1 0xA4") << 1 << 0xA4 << 0x00A4;
    QTest::newRow("ISO-8859-2 0xA1") << 2 << 0xA1 << 0x0104;
    QTest::newRow("ISO-8859-2 0xA3") << 2 << 0xA3 << 0x0141;
    QTest::newRow("ISO-8859-3 0xA5 undefined") << 3 << 0xA5 << 0;
    QTest::newRow("ISO-8859-5 0xC0") << 5 << 0xC0 << 0x0420;
    QTest::newRow("ISO-8859-7 0xC1") << 7 << 0xC1 << 0x0391;
    // The byte 0xD0 separates the pages well: U+00D0 on page 1, U+011E on page 9 and nothing on
    // page 12. setCodePageRange() uses it for this reason.
    QTest::newRow("ISO-8859-9 0xD0") << 9 << 0xD0 << 0x011E;
    QTest::newRow("ISO-8859-11 0xA1") << 11 << 0xA1 << 0x0E01;
    QTest::newRow("ISO-8859-12 0xD0") << 12 << 0xD0 << 0;
    QTest::newRow("ISO-8859-15 0xA4") << 15 << 0xA4 << 0x20AC;
}

void FontControllerTest::byteToChar()
{
    QFETCH(int, page);
    QFETCH(int, byte);
    QFETCH(int, unit);
    TFontController store{QString()};
    store.SetCodePage(page);
    QCOMPARE(store.CodePageIndex, page);
    QCOMPARE(store.codePage().part(), page);
    QCOMPARE(store.ByteToChar(static_cast<std::uint8_t>(byte)), unit);
}

void FontControllerTest::setCodePageRange()
{
    TFontController store{QString()};
    // These are the values just outside 1 to 15 and a negative one. After each of them page 1 is
    // in force, both in CodePageIndex and in the conversion itself, so the two cannot drift apart.
    for (const int outside : {0, 16, -3}) {
        store.SetCodePage(outside);
        QCOMPARE(store.CodePageIndex, 1);
        QCOMPARE(store.ByteToChar(0xD0), 0x00D0);
    }
    store.SetCodePage(9);
    QCOMPARE(store.CodePageIndex, 9);
    QCOMPARE(store.ByteToChar(0xD0), 0x011E);
}
