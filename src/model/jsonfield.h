#pragma once

#include <QString>
#include <QStringList>

class QJsonObject;
class QJsonValue;

// One value of a message file read strictly, every refusal worded alike and prefixed with the
// place in the file's own words ("message 2: ...").
class JsonField
{
public:
    // "a string", "null", "an array", as a refusal names what it found.
    static QString typeOf(const QJsonValue& value);
    static QString prefixed(const QString& where, const QString& what);
    // "speed must be 1 to 8 on this badge, not 9": every range is worded so.
    static QString outOfRange(const QString& name, int low, int high, double given,
                              const QString& on = {});
    // A whole number of any size; its range is the badge's or the caller's to check.
    [[nodiscard]] static bool wholeNumber(const QJsonValue& value, const QString& key,
                                          const QString& where, double& number, QString& error);
    // A whole number in [low, high].
    [[nodiscard]] static bool wholeNumber(const QJsonValue& value, const QString& key, int low,
                                          int high, const QString& where, int& number,
                                          QString& error);
    [[nodiscard]] static bool string(const QJsonValue& value, const QString& key,
                                     const QString& where, QString& text, QString& error);
    // False with `error` naming the first key of `object` that is not `known`.
    [[nodiscard]] static bool unknownKey(const QJsonObject& object, const QStringList& known,
                                         const QString& where, QString& error);
};
