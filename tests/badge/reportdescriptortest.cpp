/*
 * Checks with hand-made descriptors that a Report ID item is found only where an item starts, so
 * the descriptor has to be walked item by item instead of searched for the byte 0x85.
 */
#include "reportdescriptortest.h"

#include "reportdescriptor.h"

#include <QTest>

void ReportDescriptorTest::usesNumberedReports_data()
{
    QTest::addColumn<QByteArray>("descriptor");
    QTest::addColumn<bool>("numbered");
    // Vendor page, one collection with an 8-byte input and an 8-byte output report.
    const QByteArray unnumbered =
        QByteArray::fromHex("0600ff0901a101150026ff00750895080901810209019102c0");
    QTest::newRow("no report ID") << unnumbered << false;
    // The first 7 bytes repeat those of the unnumbered descriptor, up to the collection's start;
    // 85 01 goes in there and mid(7) adds the rest.
    QTest::newRow("report ID") << QByteArray::fromHex("0600ff0901a1018501") + unnumbered.mid(7)
                               << true;
    QTest::newRow("0x85 as data of a 2-byte item") << QByteArray::fromHex("268500c0") << false;
    QTest::newRow("0x85 as data of a 4-byte item") << QByteArray::fromHex("2785858585c0") << false;
    QTest::newRow("0x85 inside a long item") << QByteArray::fromHex("fe02108585c0") << false;
    // The long item is fe, size 02, tag 10 and two data bytes; the third 85 starts a new item.
    QTest::newRow("report ID after a long item") << QByteArray::fromHex("fe021085858502") << true;
    QTest::newRow("truncated long item") << QByteArray::fromHex("fe") << false;
    QTest::newRow("truncated report ID item") << QByteArray::fromHex("c085") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void ReportDescriptorTest::usesNumberedReports()
{
    QFETCH(QByteArray, descriptor);
    QFETCH(bool, numbered);
    QCOMPARE(ReportDescriptor::usesNumberedReports(descriptor), numbered);
}
