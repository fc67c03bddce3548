/*
 * Gathers the repeated N=VALUE options into one JSON object per message and passes the whole to
 * MessageFile::parse, which judges the values. Checked here beforehand are the number N, an option
 * repeated for the same message, and a speed that is no whole number.
 */
#include "optionmessages.h"

#include "badgedescriptor.h"
#include "quotedpart.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

bool OptionMessages::given(const QCommandLineParser& parser) const
{
    return parser.isSet(text) || parser.isSet(speed) || parser.isSet(mode);
}

bool OptionMessages::read(const QCommandLineParser& parser, MessageFile& file, QString& error) const
{
    // Built as the JSON a user would write, so that every rule of the file holds as it is.
    std::map<int, QJsonObject> messages;
    for (const QCommandLineOption* option : {&text, &speed, &mode}) {
        const QString name = option->names().constFirst();
        for (const QString& value : parser.values(*option)) {
            // Split at the first equals sign, so "1=a=b" gives message 1 the text "a=b". Without
            // one, left(-1) returns the whole value and a bare "3" would pass as a number, hence
            // the separate test for equals < 0.
            const qsizetype equals = value.indexOf(QLatin1Char('='));
            bool isNumber = false;
            const int number = value.left(equals).toInt(&isNumber);
            if (equals < 0 || !isNumber || number < 1 || number > BadgeDescriptor::SlotCount) {
                error = QStringLiteral("--%1 takes N=%2 with N from 1 to %3, not \"%4\"")
                            .arg(name, name.toUpper())
                            .arg(BadgeDescriptor::SlotCount)
                            .arg(quotedPart(value));
                return false;
            }
            // Created empty at its first mention, then shared by the options for that number. The
            // option's name serves as the JSON key.
            QJsonObject& message = messages[number];
            if (message.contains(name)) {
                error = QStringLiteral("--%1 is given twice for message %2").arg(name).arg(number);
                return false;
            }
            const QString given = value.mid(equals + 1);
            bool whole = false;
            const int speedValue = given.toInt(&whole);
            if (option == &speed && !whole) {
                error = QStringLiteral("--speed %1: \"%2\" is not a whole number")
                            .arg(quotedPart(value), quotedPart(given));
                return false;
            }
            message.insert(name, option == &speed ? QJsonValue(speedValue) : QJsonValue(given));
        }
    }
    QJsonArray entries;
    for (auto& [number, message] : messages) {
        // The number is written out because entries may leave gaps: with only "3=Hi" given, the
        // first entry belongs to message 3.
        message.insert(QStringLiteral("message"), number);
        entries.append(message);
    }
    const QJsonObject document{{QStringLiteral("messages"), entries}};
    return MessageFile::parse(QJsonDocument(document).toJson(QJsonDocument::Compact), file, error);
}
