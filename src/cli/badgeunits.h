#pragma once

#include <QString>

struct BadgeDescriptor;

// The eight units of a badge's descriptor given on the command line (`--badge`), to check
// messages against a badge that is not at hand: as its serial number carries them, decimal or
// 0x hex, apart by commas or spaces ("0xAA55,2,8,8,4,24,2,512").
class BadgeUnits
{
public:
    // False with `error` when `given` is not eight units, or they describe no badge whose texts
    // can be written (a wrong signature, slots, a code page outside ISO-8859-1 to 15).
    [[nodiscard]] static bool parse(const QString& given, BadgeDescriptor& descriptor,
                                    QString& error);
};
