#include "batchlog.h"

#include "outputfile.h"

#include <QDateTime>
#include <QJsonDocument>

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

bool BatchLog::write(QJsonObject event, QString& error)
{
    event.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    const QByteArray text = QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
    // The file first: a closed pipe on standard output must not cost the line a resume reads.
    if (file.isOpen() &&
        (file.write(text) != text.size() || !file.flush() || ::fsync(file.handle()) != 0)) {
        error = QStringLiteral("the log %1 could not be written: %2")
                    .arg(file.fileName(), file.errorString());
        return false;
    }
    QString why;
    if (echo && !OutputFile::write({}, text, why)) {
        error = QStringLiteral("the log lines could not be written to ") + why;
        return false;
    }
    return true;
}
