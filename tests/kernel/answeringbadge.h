#pragma once

#include "simulatedbadge.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <chrono>

// The simulated badge's rules behind a kernel device: takes the output reports the kernel hands
// over and gives back the input reports to send, each after the delay per report. Logs every
// output report (so that a test sees who read the badge) and keeps its memory in a file.
class AnsweringBadge
{
public:
    AnsweringBadge(int codePage, std::chrono::milliseconds reportDelay);

    // The string a badge carries as its serial number.
    QString descriptor() const;
    // The badge's HID report descriptor: one 8-byte input and one 8-byte output report, no IDs.
    static QByteArray reportDescriptor();

    // The memory from address 0 on; false if the file cannot be read or is larger than it.
    bool loadMemory(const QString& path);
    // The whole memory, replacing the file whole.
    bool dumpMemory(const QString& path) const;
    // Every output report as a line of hex to this file, appended; false if it cannot be opened.
    bool logTo(const QString& path);
    // No answers at all, or answers of `count` data bytes, as a faulty badge gives them.
    void setSilent(bool silent) { badge.setSilent(silent); }
    void setAnswerSize(int count) { badge.setAnswerSize(count); }

    // The input reports that answer `report`, data bytes only. Its report ID may be left out.
    QList<QByteArray> answer(QByteArray report);
    std::chrono::milliseconds reportDelay() const { return delay; }

private:
    const int codePage;
    const std::chrono::milliseconds delay;
    SimulatedBadge badge;
    QFile log;
};
