/*
 * Lists the test functions that Qt Test calls as private slots, in the order declared; a slot
 * ending in _data only supplies rows for the test it is named after.
 */
#pragma once

#include <QObject>

// Descriptor validity, memory map, header and slot record bytes.
class BadgeDescriptorTest : public QObject
{
    Q_OBJECT
private slots:
    void validityRule_data();
    void validityRule();
    void problemNamesTheFirstBrokenRule_data();
    void problemNamesTheFirstBrokenRule();
    void unitsReadAsNumbers();
    void memoryMap();
    void fullRecordFillsItsSlot();
    void headerBytes();
    void headerDecode_data();
    void headerDecode();
    void recordBytes();
    void recordHeadDecode();
    void tinySlots_data();
    void tinySlots();
    void oversizedPayloadRefused();
};
