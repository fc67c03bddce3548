#pragma once

#include <QObject>

// `glowtag-cli dump` against badges whose answers come late, twice, or late throughout: it gives
// exactly the badge's content, or fails with nothing written. `send --verify` compares with what
// the badge holds, never with an answer owed from before its upload.
class CliFaultTest : public QObject
{
    Q_OBJECT
private slots:
    void answerFaultAtEveryRead_data();
    void answerFaultAtEveryRead();
    void everyAnswerLate_data();
    void everyAnswerLate();
    void verifyAfterALateAnswer();
};
