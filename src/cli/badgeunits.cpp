#include "badgeunits.h"

#include "badgedescriptor.h"
#include "badgelimits.h"
#include "quotedpart.h"

#include <QRegularExpression>

#include <limits>

bool BadgeUnits::parse(const QString& given, BadgeDescriptor& descriptor, QString& error)
{
    const QStringList parts =
        given.split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts);
    QString serialNumber;
    for (const QString& part : parts) {
        const bool hex = part.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
        bool numeric = false;
        const uint unit = hex ? part.mid(2).toUInt(&numeric, 16) : part.toUInt(&numeric, 10);
        // A zero unit would end the serial number, so no badge carries one.
        if (!numeric || unit == 0 || unit > std::numeric_limits<std::uint16_t>::max()) {
            serialNumber.clear();
            break;
        }
        serialNumber += QChar(static_cast<char16_t>(unit));
    }
    if (parts.size() != BadgeDescriptor::UnitCount ||
        serialNumber.size() != BadgeDescriptor::UnitCount) {
        error = QStringLiteral("--badge must be the descriptor's eight units, 1 to 65535 each "
                               "(as 0xAA55,1,8,8,4,256,2,512), not \"%1\"")
                    .arg(quotedPart(given));
        return false;
    }
    QString problem = BadgeDescriptor::problemWith(serialNumber);
    descriptor = BadgeDescriptor::fromSerialNumber(serialNumber);
    if (problem.isEmpty())
        problem = BadgeLimits::of(descriptor).codePageProblem();
    if (!problem.isEmpty()) {
        error = QStringLiteral("--badge describes no badge that can be written: %1").arg(problem);
        return false;
    }
    return true;
}
