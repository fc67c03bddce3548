/*
 * Checks the sentence that tells the user what a badge holds after an upload has stopped. The
 * state is given by two values: how many records were written in full, and whether the next one
 * may be cut. The header is the first record and messages 1 to 6 follow it in order, so a count of
 * 4 means the header and messages 1 to 3.
 */
#include "uploadreporttest.h"

#include "uploadreport.h"

#include <QTest>

void UploadReportTest::left_data()
{
    QTest::addColumn<int>("recordsWritten");
    QTest::addColumn<bool>("nextCut");
    QTest::addColumn<QString>("words");
    // These two parts frame each sentence except the first, where nothing was written and there is
    // nothing to repair.
    const QString half = QStringLiteral("the badge is half-written: ");
    const QString again = QStringLiteral("; plug it in again and send the file again");
    QTest::newRow("nothing") << 0 << false
                             << QStringLiteral("nothing was written; the badge holds what it held");
    // No record is complete here, but the badge has already been touched, so the advice to send
    // again must appear.
    QTest::newRow("header cut") << 0 << true
                                << half + "the header may be cut, messages 1 to 6 are as before" +
                                       again;
    QTest::newRow("header") << 1 << false
                            << half + "the header is new, messages 1 to 6 are as before" + again;
    QTest::newRow("header, message 1 cut")
        << 1 << true
        << half + "the header is new, message 1 may be cut, messages 2 to 6 are as before" + again;
    QTest::newRow("messages 1 to 3")
        << 4 << false
        << half + "the header and messages 1 to 3 are new, messages 4 to 6 are as before" + again;
    // All three groups appear at once: two records written, the third in doubt and the rest
    // unchanged.
    QTest::newRow("message 1, then message 2 cut")
        << 2 << true
        << half +
               "the header and message 1 are new, message 2 may be cut, messages 3 to 6 are "
               "as before" +
               again;
    // A single message is named in the singular, "message 6 is", not as a range from 6 to 6.
    QTest::newRow("all but message 6")
        << 6 << false
        << half + "the header and messages 1 to 5 are new, message 6 is as before" + again;
    // Nothing follows the message in doubt, so the part about unchanged messages is left out.
    QTest::newRow("message 6 cut")
        << 6 << true
        << half + "the header and messages 1 to 5 are new, message 6 may be cut" + again;
}

void UploadReportTest::left()
{
    QFETCH(int, recordsWritten);
    QFETCH(bool, nextCut);
    QFETCH(QString, words);
    QCOMPARE(UploadReport::left(recordsWritten, nextCut), words);
}
