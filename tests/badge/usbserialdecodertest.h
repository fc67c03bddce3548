#pragma once

#include <QObject>

// Serial-number strings as Linux hands them out, back to the descriptor's exact units.
class UsbSerialDecoderTest : public QObject
{
    Q_OBJECT
private slots:
    void serialAttribute_data();
    void serialAttribute();
    void hidUevent_data();
    void hidUevent();
    void malformedUtf8_data();
    void malformedUtf8();
    void wideString();
};
