/*
 * Reads single JSON values strictly and words the refusal when one does not fit, so that the text
 * of an error has one source. A reader returns true and sets its output, or returns false, fills
 * `error` and leaves the output as it was. The type check matters because Qt's conversions turn a
 * value of the wrong type into 0 or an empty string without a word. unknownKey answers the other
 * way round: true means that a key was refused.
 */
#include "jsonfield.h"

#include "quotedpart.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

// Booleans are named by their value and numbers by their digits, so a refusal can end in "not
// true" or "not 2.5". QString::number keeps six significant digits: 1234567 is shown as
// 1.23457e+06.
QString JsonField::typeOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble());
    case QJsonValue::String:
        return QStringLiteral("a string");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

QString JsonField::prefixed(const QString& where, const QString& what)
{
    return where.isEmpty() ? what : where + QStringLiteral(": ") + what;
}

// "speed must be 1 to 8 on this badge, not 9": every range is worded so.
QString JsonField::outOfRange(const QString& name, int low, int high, double given,
                              const QString& on)
{
    return QStringLiteral("%1 must be %2 to %3%4, not %5")
        .arg(name)
        .arg(low)
        .arg(high)
        .arg(on, QString::number(given));
}

// A whole number of any size; its range is the badge's or the caller's to check.
bool JsonField::wholeNumber(const QJsonValue& value, const QString& key, const QString& where,
                            double& number, QString& error)
{
    const double given = value.toDouble();
    if (!value.isDouble() || given != std::trunc(given)) {
        error = prefixed(
            where, QStringLiteral("\"%1\" must be a whole number, not %2").arg(key, typeOf(value)));
        return false;
    }
    number = given;
    return true;
}

// A whole number in [low, high].
bool JsonField::wholeNumber(const QJsonValue& value, const QString& key, int low, int high,
                            const QString& where, int& number, QString& error)
{
    double given = 0;
    if (!wholeNumber(value, key, where, given, error))
        return false;
    // Compared as a double first: a number far beyond the range has no int to become.
    if (given < low || given > high) {
        error = prefixed(where, outOfRange(key, low, high, given));
        return false;
    }
    number = static_cast<int>(given);
    return true;
}

bool JsonField::string(const QJsonValue& value, const QString& key, const QString& where,
                       QString& text, QString& error)
{
    if (!value.isString()) {
        error = prefixed(where,
                         QStringLiteral("\"%1\" must be a string, not %2").arg(key, typeOf(value)));
        return false;
    }
    text = value.toString();
    return true;
}

bool JsonField::unknownKey(const QJsonObject& object, const QStringList& known,
                           const QString& where, QString& error)
{
    // QJsonObject iterates in key order, so the key named is the first by sorting, not by its
    // place in the file.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!known.contains(it.key())) {
            error =
                prefixed(where, QStringLiteral("unknown key \"%1\"; the keys are %2")
                                    .arg(quotedPart(it.key()), known.join(QStringLiteral(", "))));
            return true;
        }
    }
    return false;
}
