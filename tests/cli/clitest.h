#pragma once

#include <QObject>

// glowtag-cli as a program against simulated badges: what it prints, its exit codes, and every
// report it writes.
class CliTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these private slots through the meta-object and runs them in the order they
    // are declared, so a test has to stay a private slot of this class. A slot whose name ends in
    // _data is not a test: it is called before the slot of the same name and fills the table that
    // one runs through row by row, so the two names of a pair have to change together.
    void list_data();
    void list();
    void dumpShowsTheBadge();
    void sendThenDumpGivesTheSameJson();
    void randomBadgesRoundTrip();
    void textRoundTrip_data();
    void textRoundTrip();
    void dumpNamesWhatItLeavesOut();
    void sendChangesOnlyWhatTheFileNames();
    void verifyCatchesADroppedWrite_data();
    void verifyCatchesADroppedWrite();
    void readFailingBeforeWritingWritesNothing();
    void verifyCatchesAChangedByte();
    void refusedInputWritesNothing_data();
    void refusedInputWritesNothing();
    void slotsTooSmallTakeNothing();
    void limitsAreTheWindows();
    void unusableCodePageWritesNothing();
    void unusableBadgeIsPassedOver();
    void fontFolderStaysUntouched();
    void rawImageRoundTrip();
    void wait_data();
    void wait();
    void noBadge();
    void checkOutRefusalIsSaid_data();
    void checkOutRefusalIsSaid();
    void edgeCasesWriteNothing_data();
    void edgeCasesWriteNothing();
    void outputsAreWrittenInPlace();
    void failedOutputExitsFive_data();
    void failedOutputExitsFive();
    void pictureIsCutWithANote();
    void pictureUnreadableAfterTheCheckWritesNothing();
    void signalsDuringSend_data();
    void signalsDuringSend();
    void errorOnATerminalStartsItsOwnLine();
};
