#pragma once

#include <QJsonObject>

struct BadgeDescriptor;

// A badge's limits as scripts read them, in `list --json` and in what `batch` says it checked
// against: "codePage", "maxSpeed", "maxBrightness", "textLength" and "graphicColumns".
class LimitsJson
{
public:
    static QJsonObject of(const BadgeDescriptor& descriptor);
};
