#pragma once

#include <QObject>

// Reads and writes of the badge's memory, the waiting thread reading the device itself:
// splits at 8-byte boundaries, short, stray, late, lost and doubled answers, time-outs, retries and
// failing writes.
class ReportChannelTest : public QObject
{
    Q_OBJECT
private slots:
    void readMemory_data();
    void readMemory();
    void strayReportsAreNoAnswer_data();
    void strayReportsAreNoAnswer();
    void silentBadgeCostsThreeTimeOuts();
    void lateAnswerServesTheNextCommand();
    void staleAnswersFillNoOtherRead_data();
    void staleAnswersFillNoOtherRead();
    void everyAnswerLateReadsEachRegionExactly();
    void owedAnswerFillsNoReadAfterAWrite();
    void pacedCopyServesNoOtherRead_data();
    void pacedCopyServesNoOtherRead();
    void pacedLateAnswerServesNoOtherRead_data();
    void pacedLateAnswerServesNoOtherRead();
    void missingAnswersCostOneWaitPerAttempt_data();
    void missingAnswersCostOneWaitPerAttempt();
    void failingWrites_data();
    void failingWrites();
    void writeSlot_data();
    void writeSlot();
    void writeTransferStopsAtFailingReport();
    void recordTooLongForItsSlotIsRefused();
    void noDeviceFailsAtOnce();
};
