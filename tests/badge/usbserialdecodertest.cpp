/*
 * Checks that serial-number text, whether from a sysfs attribute, a uevent file, plain UTF-8 bytes
 * or a wide string, comes back as exact UTF-16 units. Tables pair raw input with expected units,
 * and the test functions only fetch a row and compare. The hard cases are newlines that belong to
 * the serial, zero units, surrogates and broken sequences.
 */
#include "usbserialdecodertest.h"

#include "usbserialdecoder.h"

#include <QTest>

#include <initializer_list>

namespace
{

// Takes units as numbers, so that control characters and lone surrogates, which are awkward in a
// literal, can be expected exactly.
QString units(std::initializer_list<char16_t> values)
{
    QString text;
    for (const char16_t value : values)
        text.append(QChar(value));
    return text;
}

} // namespace

void UsbSerialDecoderTest::serialAttribute_data()
{
    // The file as the kernel writes it: the string descriptor in UTF-8, then "\n".
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    // Only the last newline is the kernel's; the one before it is unit 10 of the serial. Trimming
    // all white space would lose it.
    QTest::newRow("unit 10") << QByteArray("\x0A\n") << units({10});
    QTest::newRow("unit 0x7F") << QByteArray("\x7F\n") << units({0x7F});
    // 0x80 is the first unit to need two bytes and 0x800 the first to need three; 0x7F above is
    // the last with one.
    QTest::newRow("unit 0x80") << QByteArray("\xC2\x80\n") << units({0x80});
    QTest::newRow("unit 0x800") << QByteArray("\xE0\xA0\x80\n") << units({0x800});
    QTest::newRow("unit 0xAA55") << QByteArray("\xEA\xA9\x95\n") << units({0xAA55});
    QTest::newRow("badge with code page 10")
        << QByteArray("\xEA\xA9\x95\x0A\x7F\xC2\x80\x04\xE0\xA0\x80\x02\xE0\xA0\x80\n")
        << units({0xAA55, 10, 0x7F, 0x80, 4, 0x800, 2, 0x800});
    QTest::newRow("unit 10 at the end") << QByteArray("A\x0A\n") << units({'A', 10});
    QTest::newRow("no final newline") << QByteArray("AB") << units({'A', 'B'});
    // The explicit size keeps the bytes after the embedded zero, where the constructor would
    // otherwise stop by itself and leave the decoder's cut untested.
    QTest::newRow("cut at zero unit") << QByteArray("A\0B\n", 4) << units({'A'});
    // QString() equals an empty string in Qt, so this does not tell null from empty.
    QTest::newRow("empty") << QByteArray("\n") << QString();
}

void UsbSerialDecoderTest::serialAttribute()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QCOMPARE(UsbSerialDecoder::fromSerialAttribute(file), expected);
}

void UsbSerialDecoderTest::hidUevent_data()
{
    // The uevent file of a HID device as the kernel writes it, the value of each line raw.
    QTest::addColumn<QByteArray>("uevent");
    QTest::addColumn<QString>("expected");
    const QByteArray before("DRIVER=hid-generic\nHID_ID=0003:000004D9:0000E002\n"
                            "HID_NAME=badge\nHID_PHYS=\nHID_UNIQ=");
    const QByteArray after("\nMODALIAS=hid:b0003g0001v000004D9p0000E002\n");
    // The value holds a raw newline, so it cannot simply end at the first one: the 7F after it
    // still belongs to the serial, and the MODALIAS line does not.
    QTest::newRow("badge with code page 10")
        << before + QByteArray("\xEA\xA9\x95\x0A\x7F\xC2\x80\x04\xE0\xA0\x80\x02\xE0\xA0\x80") +
               after
        << units({0xAA55, 10, 0x7F, 0x80, 4, 0x800, 2, 0x800});
    QTest::newRow("unit 10 at the end") << before + "A\x0A" + after << units({'A', 10});
    QTest::newRow("empty") << before + after << QString();
    QTest::newRow("last line") << QByteArray("HID_UNIQ=AB\n") << units({'A', 'B'});
    QTest::newRow("no HID_UNIQ line") << QByteArray("HID_NAME=x\nMODALIAS=hid:b\n") << QString();
    // The key counts only at the start of a line; a plain search would find the one inside
    // HID_NAME and return the wrong text.
    QTest::newRow("HID_UNIQ= inside another value")
        << QByteArray("HID_NAME=xHID_UNIQ=A\nHID_UNIQ=B\n") << units({'B'});
}

void UsbSerialDecoderTest::hidUevent()
{
    QFETCH(QByteArray, uevent);
    QFETCH(QString, expected);
    QCOMPARE(UsbSerialDecoder::fromHidUevent(uevent), expected);
}

void UsbSerialDecoderTest::malformedUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // The bytes encode 0x1F600. Less 0x10000 that is 0xF600, whose upper ten bits 0x3D give D83D
    // and lower ten 0x200 give DE00.
    QTest::newRow("4 bytes: surrogate pair")
        << QByteArray("\xF0\x9F\x98\x80") << units({0xD83D, 0xDE00});
    QTest::newRow("highest code point")
        << QByteArray("\xF4\x8F\xBF\xBF") << units({0xDBFF, 0xDFFF});
    // Strict UTF-8 forbids these, but a descriptor may hold lone surrogates, so they must come
    // through unchanged.
    QTest::newRow("encoded surrogates")
        << QByteArray("\xED\xA0\x80\xED\xBF\xBF") << units({0xD800, 0xDFFF});
    // The literal is split because B is a hex digit and would otherwise join the escape before it.
    QTest::newRow("invalid byte") << QByteArray("A\xFF"
                                                "B")
                                  << units({'A', 0xFFFD, 'B'});
    QTest::newRow("stray continuation") << QByteArray("\x80"
                                                      "A")
                                        << units({0xFFFD, 'A'});
    // Each byte of a broken sequence gives its own replacement character, so E0 A0 gives two.
    QTest::newRow("cut sequence at end") << QByteArray("A\xE0\xA0") << units({'A', 0xFFFD, 0xFFFD});
    QTest::newRow("cut sequence before ASCII") << QByteArray("\xC2"
                                                             "A")
                                               << units({0xFFFD, 'A'});
    // C0 8A would decode to 10 if the overlong form were let through; it must not turn into a
    // newline.
    QTest::newRow("overlong") << QByteArray("\xC0\x8A") << units({0xFFFD, 0xFFFD});
    // The first value past the highest code point, 0x110000, replaced byte by byte.
    QTest::newRow("beyond Unicode")
        << QByteArray("\xF4\x90\x80\x80") << units({0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD});
}

void UsbSerialDecoderTest::malformedUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(UsbSerialDecoder::decodeUtf8(bytes), expected);
}

void UsbSerialDecoderTest::wideString()
{
    // Relies on the 32-bit wchar_t of Linux: 0x1F600 is one element but becomes two units, and
    // 0x110000 becomes a single replacement, not four as in UTF-8. The final 0 ends the text.
    const wchar_t text[] = {0xAA55, 10, 0x1F600, 0x110000, 0};
    QCOMPARE(UsbSerialDecoder::fromWideString(text), units({0xAA55, 10, 0xD83D, 0xDE00, 0xFFFD}));
    QCOMPARE(UsbSerialDecoder::fromWideString(nullptr), QString());
}
