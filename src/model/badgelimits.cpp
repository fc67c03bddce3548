/*
 * Derives from a badge's descriptor the ranges its messages must keep to, and judges whether its
 * code page can be converted.
 */
#include "badgelimits.h"

#include "badgedescriptor.h"
#include "isocodepage.h"

#include <algorithm>

BadgeLimits BadgeLimits::of(const BadgeDescriptor& descriptor)
{
    BadgeLimits limits;
    // A maximum of 0 becomes 1 and anything above 256 becomes 256.
    limits.maxSpeed = std::clamp(int{descriptor.MaxSpeed}, 1, LargestStoredValue);
    limits.maxBrightness = std::clamp(int{descriptor.MaxBrightness}, 1, LargestStoredValue);
    limits.textLength = descriptor.textLimit();
    limits.graphicColumns = descriptor.graphicLimit();
    // Copied as the badge names it, even when out of range; isCodePageUsable judges it later.
    limits.codePage = descriptor.CodePageIndex;
    return limits;
}

bool BadgeLimits::isCodePageUsable() const
{
    return codePage >= IsoCodePage::FirstPart && codePage <= IsoCodePage::LastPart;
}

QString BadgeLimits::codePageProblem() const
{
    if (isCodePageUsable())
        return {};
    return QStringLiteral("it names code page %1, not one of ISO-8859-%2 to %3")
        .arg(codePage)
        .arg(IsoCodePage::FirstPart)
        .arg(IsoCodePage::LastPart);
}
