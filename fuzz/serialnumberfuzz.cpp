// Any serial-number string: the descriptor taken from it keeps its limits and slots consistent,
// and the forms in which Linux hands the string out decode back to the very same units.
#include "badgedescriptor.h"
#include "fuzzcheck.h"
#include "slotrecord.h"
#include "usbserialdecoder.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

QString unitsOf(const std::uint8_t* data, std::size_t size)
{
    QString units;
    for (std::size_t i = 0; i + 1 < size; i += 2)
        units.append(QChar(static_cast<char16_t>(data[i] | data[i + 1] << 8)));
    return units;
}

void checkDescriptor(const QString& serialNumber)
{
    const BadgeDescriptor descriptor = BadgeDescriptor::fromSerialNumber(serialNumber);
    fuzzCheck(descriptor.textLimit() >= 0 && descriptor.graphicLimit() >= 0,
              "the window limits are never negative");
    if (!BadgeDescriptor::isValidSerialNumber(serialNumber))
        return;

    int next = BadgeDescriptor::HeaderSize;
    for (int slot = 0; slot < BadgeDescriptor::SlotCount; ++slot) {
        const int size = descriptor.slotSize(slot);
        fuzzCheck(descriptor.slotAddress(slot) == next,
                  "slots follow each other, no gap or overlap");
        fuzzCheck(size >= 0 && size <= BadgeDescriptor::MaxSlotSize, "slot size within the rule");
        next += size;

        // A message as long as the window allows makes a record that fits its slot, and one
        // character more is refused.
        const bool isText = slot < BadgeDescriptor::TextSlots;
        const int limit = isText ? descriptor.textLimit() : descriptor.graphicLimit();
        QByteArray record;
        const bool fits = SlotRecord::encode(QByteArray(limit, 'x'), 0, 0, size, record);
        fuzzCheck(fits || size < SlotRecord::HeadSize, "a message at the limit is written");
        fuzzCheck(record.size() <= size, "a record never outgrows its slot");
        fuzzCheck(!SlotRecord::encode(QByteArray(limit + 1, 'x'), 0, 0, size, record),
                  "a message beyond the limit is refused");
    }
    fuzzCheck(descriptor.memoryEnd() == next, "memory ends behind the last slot");
    fuzzCheck(descriptor.memoryEnd() <= 0x10000, "every address fits a command's 16 bits");
}

// The units as the kernel writes them to sysfs: UTF-8, a pair of surrogates as one 4-byte
// sequence and a lone surrogate in its 3-byte form.
QByteArray sysfsForm(const QString& units)
{
    QByteArray bytes;
    const auto appendCodePoint = [&bytes](char32_t codePoint) {
        if (codePoint < 0x80) {
            bytes.append(static_cast<char>(codePoint));
        } else if (codePoint < 0x800) {
            bytes.append(static_cast<char>(0xC0 | codePoint >> 6));
            bytes.append(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            bytes.append(static_cast<char>(0xE0 | codePoint >> 12));
            bytes.append(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
            bytes.append(static_cast<char>(0x80 | (codePoint & 0x3F)));
        } else {
            bytes.append(static_cast<char>(0xF0 | codePoint >> 18));
            bytes.append(static_cast<char>(0x80 | (codePoint >> 12 & 0x3F)));
            bytes.append(static_cast<char>(0x80 | (codePoint >> 6 & 0x3F)));
            bytes.append(static_cast<char>(0x80 | (codePoint & 0x3F)));
        }
    };
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            appendCodePoint(QChar::surrogateToUcs4(units[i], units[i + 1]));
            ++i;
        } else {
            appendCodePoint(units[i].unicode());
        }
    }
    return bytes;
}

// The units as hidapi gives them: one wchar_t per code point, a lone surrogate as itself.
std::wstring wideForm(const QString& units)
{
    std::wstring wide;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i].isHighSurrogate() && i + 1 < units.size() && units[i + 1].isLowSurrogate()) {
            wide.push_back(static_cast<wchar_t>(QChar::surrogateToUcs4(units[i], units[i + 1])));
            ++i;
        } else {
            wide.push_back(static_cast<wchar_t>(units[i].unicode()));
        }
    }
    return wide;
}

void checkDecoder(const QString& units, const QByteArray& bytes)
{
    const QString untilZero = units.left(units.indexOf(QChar(0)));
    fuzzCheck(UsbSerialDecoder::fromSerialAttribute(sysfsForm(units) + '\n') == untilZero,
              "the sysfs form gives back the units up to the first zero");
    fuzzCheck(UsbSerialDecoder::fromWideString(wideForm(units).c_str()) == untilZero,
              "hidapi's form gives back the units up to the first zero");

    // Valid UTF-8 decodes as every other decoder reads it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString expected = utf8(bytes);
    if (!utf8.hasError())
        fuzzCheck(UsbSerialDecoder::decodeUtf8(bytes) == expected, "valid UTF-8 decodes as such");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString units = unitsOf(data, size);
    checkDescriptor(units);
    checkDecoder(units, QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    return 0;
}
