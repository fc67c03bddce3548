/*
 * Turns a badge's descriptor into a flat JSON object: the limits are worked out by BadgeLimits,
 * while the code page index becomes a name, 1 giving "ISO-8859-1".
 */
#include "limitsjson.h"

#include "badgedescriptor.h"
#include "badgelimits.h"

QJsonObject LimitsJson::of(const BadgeDescriptor& descriptor)
{
    const BadgeLimits limits = BadgeLimits::of(descriptor);
    return {
        {QStringLiteral("codePage"), QStringLiteral("ISO-8859-%1").arg(descriptor.CodePageIndex)},
        {QStringLiteral("maxSpeed"), limits.maxSpeed},
        {QStringLiteral("maxBrightness"), limits.maxBrightness},
        {QStringLiteral("textLength"), limits.textLength},
        {QStringLiteral("graphicColumns"), limits.graphicColumns}};
}
