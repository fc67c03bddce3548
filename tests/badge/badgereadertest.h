#pragma once

#include <QObject>

// Reading a whole badge back: the reads it makes, and how out-of-range values fall back.
class BadgeReaderTest : public QObject
{
    Q_OBJECT
private slots:
    void readsHeaderThenEverySlot();
    void headFallbacks_data();
    void headFallbacks();
    void graphicColumns_data();
    void graphicColumns();
    void headerWithoutSignatureIsReadAgainBoundedly();
    void failedReadFailsTheReadback();
};
