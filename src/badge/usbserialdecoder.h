#pragma once

#include <QByteArray>
#include <QString>

// Turns the serial-number strings that Linux hands out back into the exact UTF-16 units of the
// USB string descriptor, whatever the units and whatever the user's locale.
class UsbSerialDecoder
{
public:
    // The content of a USB device's sysfs "serial" file: UTF-8 followed by one newline.
    // Only that final newline is removed; the result is cut at the first zero unit.
    static QString fromSerialAttribute(const QByteArray& fileContent);

    // The HID_UNIQ value of a HID device's uevent text, decoded as the serial file is; empty
    // when there is none. The kernel writes the value raw, so a unit 10 in it looks like a line
    // end: it ends only where the MODALIAS line the kernel writes next begins.
    static QString fromHidUevent(const QByteArray& ueventText);

    // UTF-8 to UTF-16 units. Sequences of 1 to 4 bytes; 4-byte ones become surrogate pairs,
    // 3-byte encodings of surrogates give those units, and each byte that does not start a
    // complete, valid sequence gives U+FFFD.
    static QString decodeUtf8(const QByteArray& bytes);

    // A zero-terminated 32-bit wide string (as hidapi gives it) to UTF-16 units; code points
    // above 0xFFFF become surrogate pairs, values beyond Unicode give U+FFFD.
    static QString fromWideString(const wchar_t* text);

private:
    static constexpr char16_t ReplacementCharacter = 0xFFFD;
    static constexpr char32_t LastCodePoint = 0x10FFFF;
};
