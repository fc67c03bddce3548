/*
 * Checks how PreviewSettings keeps the preview's open state and width in a data folder. One object
 * writes a regular file and another reads it; with something odd in the file's place, the values
 * have to live in the object alone.
 */
#include "previewsettingstest.h"

#include "previewsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

void PreviewSettingsTest::aRegularFileIsKept()
{
    QTemporaryDir folder;
    PreviewSettings written(folder.path());
    written.setOpen(true);
    written.setWidth(96);
    // The writing object still exists here, so the values must have reached the file without
    // waiting for its destructor. The 128 is the fallback for a missing width, which the stored 96
    // overrides.
    const PreviewSettings read(folder.path());
    QVERIFY(read.isOpen());
    QCOMPARE(read.width(128), 96);
}

void PreviewSettingsTest::anOddFileIsNeitherReadNorWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("beyond the bound") << "huge";
}

// A FIFO would block the start and a huge file cost its size; the window then remembers the
// preview for as long as it runs, and leaves the file as it found it.
void PreviewSettingsTest::anOddFileIsNeitherReadNorWritten()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Preview.ini"));
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write("[General]\nopen=true\n") > 0);
        // Grows the file to one byte past the bound, behind a well-formed open=true. That isOpen()
        // is false afterwards shows the content was not taken.
        QVERIFY(huge.resize(PreviewSettings::MaxBytes + 1));
    }
    const QDateTime before = QFileInfo(path).lastModified();

    PreviewSettings settings(folder.path());
    QVERIFY(!settings.isOpen());
    QCOMPARE(settings.width(128), 128);
    settings.setOpen(true);
    settings.setWidth(64);
    QVERIFY(settings.isOpen());
    QCOMPARE(settings.width(128), 64);
    const QFileInfo after(path);
    QCOMPARE(after.lastModified(), before);
    if (kind == QLatin1String("huge"))
        QCOMPARE(after.size(), PreviewSettings::MaxBytes + 1);
}
