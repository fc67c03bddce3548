#include "batchlog.h"

#include "outputfile.h"

#include <QDateTime>
#include <QJsonDocument>

#include <cstdio>

#include <unistd.h>

bool BatchLog::open(const QString& path, bool toStandardOutput, QString& error)
{
    echo = toStandardOutput;
    if (path.isEmpty())
        return true;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) {
        error = QStringLiteral("cannot open the log %1: %2").arg(path, file.errorString());
        return false;
    }
    file.seek(0);
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty())
            continue;
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        // A line cut by a crash is the last one; anything else wrong means another file.
        if (event.isEmpty() && !file.atEnd()) {
            error = QStringLiteral("%1, line %2: not a log line of glowtag-cli batch")
                        .arg(path)
                        .arg(lineNumber);
            return false;
        }
        const int row = event.value(QStringLiteral("row")).toInt();
        if (event.value(QStringLiteral("result")) == QLatin1String("done"))
            done.insert(row);
        // A row done and then found half-written again is not done.
        else if (event.value(QStringLiteral("result")) == QLatin1String("half-written"))
            done.remove(row);
    }
    return true;
}

QByteArray BatchLog::lineOf(QJsonObject event)
{
    event.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    return QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
}

bool BatchLog::echoed(const QByteArray& line, QString& error) const
{
    if (!echo)
        return true;
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    return OutputFile::flushStandardOutput(error);
}

bool BatchLog::tell(QJsonObject event, QString& error)
{
    return echoed(lineOf(std::move(event)), error);
}

bool BatchLog::write(QJsonObject event, QString& error)
{
    const QByteArray text = lineOf(std::move(event));
    if (!echoed(text, error))
        return false;
    if (!file.isOpen())
        return true;
    if (file.write(text) != text.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        error = QStringLiteral("the log %1 could not be written: %2")
                    .arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}
