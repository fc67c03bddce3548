/*
 * Checks that AtomicFile::write replaces a file's content as a whole or leaves everything as it
 * was. Each test works in its own temporary folder and compares the folder's listing as well as
 * the content, so a forgotten temporary file fails it. Successful writes are tried on a plain file
 * and through a symbolic link; the failing ones run from a table of obstacles, with a file size
 * limit playing the full disk.
 */
#include "atomicfiletest.h"

#include "atomicfile.h"
#include "filesizelimit.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

// A shorter content leaves nothing of the longer one, the permissions stay and no temporary
// file is left beside it.
void AtomicFileTest::regularFileReplacedWhole()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.ini"));
    writeFile(path, "a much longer old content");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    // Read back instead of reusing the flags set above, because Qt also reports the current user's
    // own rights, which those flags leave out.
    const QFile::Permissions permissions = QFileInfo(path).permissions();

    QString error;
    QVERIFY(AtomicFile::write(path, "new", error));
    QCOMPARE(readFile(path), QByteArray("new"));
    QCOMPARE(QFileInfo(path).permissions(), permissions);
    // Hidden files are listed too, since a temporary name may begin with a dot.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("list.ini")});
}

// The temporary file goes beside the target, in the target's own folder.
void AtomicFileTest::linkKeptAndTargetReplaced()
{
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("real")));
    const QString target = folder.filePath(QStringLiteral("real/font.fnt"));
    const QString link = folder.filePath(QStringLiteral("font.fnt"));
    writeFile(target, "old");
    // The link's text is relative, so it is resolved from the link's folder and not from the
    // current one.
    QVERIFY(QFile::link(QStringLiteral("real/font.fnt"), link));

    QString error;
    QVERIFY(AtomicFile::write(link, "new", error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(target).absoluteFilePath());
    QCOMPARE(readFile(target), QByteArray("new"));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("real"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("font.fnt")});
}

void AtomicFileTest::failureKeepsWhatIsThere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a directory in the way") << "directory";
    QTest::newRow("a link to a FIFO") << "fifo";
    QTest::newRow("a link to itself") << "loop";
    QTest::newRow("a full disk") << "full";
}

void AtomicFileTest::failureKeepsWhatIsThere()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file"));
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QFile::link(fifo, path));
    } else if (kind == QLatin1String("loop")) {
        // Following this link never reaches a file, so the system gives up with an error.
        QVERIFY(QFile::link(path, path));
    } else {
        writeFile(path, "old");
    }
    // System is needed to list FIFOs and links that lead nowhere, such as the loop.
    const QStringList before =
        QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);

    // Starts true, so the test can pass only if the write ran and returned false.
    bool written = true;
    QString error;
    // Two bytes are too few for the 11 of "new content". The old file was written before the limit
    // applies.
    runWithFileSizeLimit(kind == QLatin1String("full") ? 2 : RLIM_INFINITY,
                         [&] { written = AtomicFile::write(path, "new content", error); });
    QVERIFY(!written);
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    // The loop has no check here; the listing above shows that its link is still there.
    if (kind == QLatin1String("directory"))
        QVERIFY(QFileInfo(path).isDir());
    else if (kind == QLatin1String("fifo"))
        QVERIFY(!QFileInfo(fifo).isFile() && QFileInfo(fifo).exists());
    else if (kind == QLatin1String("full"))
        QCOMPARE(readFile(path), QByteArray("old"));
    // The reason of the write that failed, not a word of Qt's for none.
    if (kind == QLatin1String("full"))
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
}
