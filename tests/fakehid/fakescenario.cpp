/*
 * Turns a JSON scenario file into simulated badges and plays their arrivals and departures in real
 * time. The first instance() call loads the file, builds the devices one by one, and then starts a
 * detached thread if a badge is to come or go. That thread changes a badge's presence, stamps the
 * change and wakes the fake monitors. Output reports pass through write(), which logs them and
 * decides on drops. After loading, the device list and the file names stay fixed; logMutex guards
 * the writing to both files and the write counters, which several threads may reach.
 */
#include "fakescenario.h"

#include "fakemonitor.h"
#include "hidconnection.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace
{

// Set once loading and starting are done, so loaded() can ask for the scenario without causing it
// to load.
std::atomic<FakeScenario*> current{nullptr};

QString nodeName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString resolved(const QString& baseDir, const QString& fileName)
{
    // An absolute name is kept as it is; a relative one counts from baseDir, so a scenario works
    // from whatever folder the program is started in.
    return QDir(baseDir).absoluteFilePath(fileName);
}

// A whole number in [minimum, maximum]; false when `value` is anything else.
bool toInt(const QJsonValue& value, int minimum, int maximum, int& result)
{
    // A fraction fails because the cast changes it: 2.5 becomes 2. On failure `result` is left
    // alone.
    const double number = value.toDouble(-1.0);
    if (!value.isDouble() || number != static_cast<int>(number) || number < minimum ||
        number > maximum)
        return false;
    result = static_cast<int>(number);
    return true;
}

// {"index": n, "delayMs": d, "copies": c, "overtaken": o}: the answer to read command n (0 = the
// first) comes d ms late, c times over, and with o the answers after it do not wait for it;
// left-out keys leave that part sound.
bool loadReadFault(const QJsonValue& value, int& index, SimulatedBadge::ReadFault& fault)
{
    const QJsonObject object = value.toObject();
    int delayMs = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Starts false, so a key that matches none of the names below is refused.
        bool valid = false;
        if (it.key() == QLatin1String("index")) {
            valid = toInt(*it, 0, INT_MAX, index);
        } else if (it.key() == QLatin1String("delayMs")) {
            valid = toInt(*it, 0, INT_MAX, delayMs);
        } else if (it.key() == QLatin1String("copies")) {
            valid = toInt(*it, 1, 100, fault.copies);
        } else if (it.key() == QLatin1String("overtaken")) {
            valid = it->isBool();
            fault.overtaken = it->toBool();
        }
        if (!valid)
            return false;
    }
    fault.delay = std::chrono::milliseconds(delayMs);
    // toObject() turns anything but an object into an empty one, which passes the loop unchecked,
    // so the type is tested here. The index test makes "index" a required key, as the caller
    // passes in -1.
    return value.isObject() && index >= 0;
}

} // namespace

FakeScenario& FakeScenario::instance()
{
    // The language runs this initializer once even when several threads call at the same time; the
    // others wait until it has finished.
    static FakeScenario* const scenario = [] {
        // Never destroyed: a thread of the program may still use a badge while the process exits.
        auto* made = new FakeScenario;
        const QString fileName = qEnvironmentVariable("GLOWTAG_FAKE_HID");
        QString error;
        if (!fileName.isEmpty() && !made->load(fileName, error)) {
            std::fprintf(stderr, "glowtag_fakehid: %s: %s\n", qPrintable(fileName),
                         qPrintable(error));
            std::abort();
        }
        made->start();
        current = made;
        return made;
    }();
    return *scenario;
}

FakeScenario* FakeScenario::loaded()
{
    // Stays nullptr when nothing has called instance(), so hid_exit without an earlier use neither
    // loads a scenario nor writes memory files.
    return current;
}

FakeScenario::Device* FakeScenario::find(const QString& path) const
{
    // Compares the whole path as text. At most one device can match, because loadDevice() refuses
    // a path that is already listed.
    const auto found = std::find_if(all.begin(), all.end(), [&path](const auto& device) {
        return device->badge->info().path == path;
    });
    return found != all.end() ? found->get() : nullptr;
}

bool FakeScenario::hasNode(const QString& name) const
{
    return std::any_of(all.begin(), all.end(), [&name](const auto& device) {
        return nodeName(device->badge->info().path) == name;
    });
}

int FakeScenario::write(Device& device, HidConnection& connection, const unsigned char* data,
                        std::size_t length)
{
    const QByteArray report(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    bool drop = false;
    {
        // Held over both the log line and the counter, so the order of lines in the log agrees
        // with the indexes that decide on drops. The block ends before stamp(), which takes the
        // same mutex and would otherwise deadlock.
        std::lock_guard<std::mutex> lock(logMutex);
        if (log.isOpen()) {
            log.write(QFile::encodeName(device.badge->info().path) + ' ' +
                      report.toHex(' ').toUpper() + '\n');
            log.flush();
        }
        // Tested before the counter goes up, so indexes start at 0: with dropWritesFrom 2, the
        // first two reports pass and the third and later ones are dropped. Dropped reports count
        // too.
        drop = device.dropWritesFrom >= 0 && device.writes >= device.dropWritesFrom;
        ++device.writes;
    }
    stamp("write", device.badge->info().path);
    // The caller can't tell a dropped report from a sent one, as it gets the full length back.
    // Only a badge that is unplugged gives the error.
    if (drop)
        return device.badge->isPresent() ? static_cast<int>(length) : -1;
    // Called without the mutex, so a write that takes its time does not hold up the logging of
    // other threads.
    return connection.write(data, static_cast<int>(length));
}

void FakeScenario::stamp(const char* event, const QString& path)
{
    // Read without the lock: the file is opened in load(), before the timeline thread exists and
    // before instance() hands out the scenario.
    if (!times.isOpen())
        return;
    // Taken before waiting for the lock, so the wait does not shift the time. Two threads can
    // therefore leave lines slightly out of time order.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::lock_guard<std::mutex> lock(logMutex);
    times.write(QByteArray::number(static_cast<qint64>(now)) + ' ' + event + ' ' +
                QFile::encodeName(path) + '\n');
    // Flushed line by line, because the scenario is never destroyed and so no destructor would
    // write out what is still buffered.
    times.flush();
}

void FakeScenario::saveMemory()
{
    if (memoryOut.isEmpty())
        return;
    // mkpath also succeeds when the folder exists already, so repeated calls simply write the
    // files anew.
    if (!QDir().mkpath(memoryOut)) {
        std::fprintf(stderr, "glowtag_fakehid: cannot create %s\n", qPrintable(memoryOut));
        return;
    }
    // Covers absent badges as well. The file is named after the node: /dev/hidraw3 goes to
    // hidraw3.bin. A failure is reported and the next badge is still written.
    for (const std::unique_ptr<Device>& device : all) {
        QFile file(resolved(memoryOut, nodeName(device->badge->info().path) + ".bin"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(device->badge->memory()) != SimulatedBadge::MemorySize)
            std::fprintf(stderr, "glowtag_fakehid: cannot write %s\n", qPrintable(file.fileName()));
    }
}

bool FakeScenario::load(const QString& fileName, QString& error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Catches both broken JSON, which gives an empty document, and sound JSON with an array at the
    // top; the parse error tells the two apart.
    if (!document.isObject()) {
        error = parseError.error != QJsonParseError::NoError ? QStringLiteral("offset %1: %2")
                                                                   .arg(parseError.offset)
                                                                   .arg(parseError.errorString())
                                                             : QStringLiteral("not a JSON object");
        return false;
    }
    const QString baseDir = QFileInfo(fileName).absolutePath();
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (it.key() == QLatin1String("devices")) {
            if (!it.value().isArray()) {
                error = QStringLiteral("\"devices\" is not an array");
                return false;
            }
            const QJsonArray devices = it.value().toArray();
            for (int i = 0; i < devices.size(); ++i) {
                if (!devices[i].isObject() || !loadDevice(devices[i].toObject(), baseDir, error)) {
                    // loadDevice() sets a message whenever it fails, so an empty one means it was
                    // not called. A second device without a path gives: device 1: no "path".
                    error = QStringLiteral("device %1: %2")
                                .arg(i)
                                .arg(error.isEmpty() ? QStringLiteral("not an object") : error);
                    return false;
                }
            }
        } else if (it.key() == QLatin1String("log") && it.value().isString()) {
            log.setFileName(resolved(baseDir, it.value().toString()));
            // Appending keeps the lines of earlier processes that ran with the same scenario.
            if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) {
                error = QStringLiteral("log %1: %2").arg(log.fileName(), log.errorString());
                return false;
            }
        } else if (it.key() == QLatin1String("times") && it.value().isString()) {
            times.setFileName(resolved(baseDir, it.value().toString()));
            if (!times.open(QIODevice::WriteOnly | QIODevice::Append)) {
                error = QStringLiteral("times %1: %2").arg(times.fileName(), times.errorString());
                return false;
            }
        } else if (it.key() == QLatin1String("memoryOut") && it.value().isString()) {
            memoryOut = resolved(baseDir, it.value().toString());
        } else {
            // A misspelt key would otherwise silently change the scenario.
            error = QStringLiteral("unknown key or wrong type: \"%1\"").arg(it.key());
            return false;
        }
    }
    return true;
}

bool FakeScenario::loadDevice(const QJsonObject& object, const QString& baseDir, QString& error)
{
    // Read ahead of the other keys because their error messages name the device by it. A missing
    // path and one that is not a string both come out empty here.
    const QString path = object.value(QLatin1String("path")).toString();
    if (path.isEmpty()) {
        error = QStringLiteral("no \"path\"");
        return false;
    }
    // find() returns the first match, so a second device with the same path could never be opened.
    if (find(path) != nullptr) {
        error = QStringLiteral("%1 is listed twice").arg(path);
        return false;
    }
    auto device = std::make_unique<Device>();
    // These hold the values for keys the scenario leaves out. The vendor and product are int
    // because toInt() fills an int; its range check makes the later narrowing to 16 bits lossless.
    int vendor = SimulatedBadge::VendorId;
    int product = SimulatedBadge::ProductId;
    QString serial;
    QByteArray memory;
    bool silent = false;
    int faultyCell = -1;
    int answerDelayMs = 0;
    int reportIntervalUs = 0;
    int writeIntervalUs = 0;
    int faultyRead = -1;
    SimulatedBadge::ReadFault readFault;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        const QJsonValue value = it.value();
        bool valid = true;
        if (key == QLatin1String("path")) {
            valid = value.isString();
        } else if (key == QLatin1String("vendor")) {
            valid = toInt(value, 0, 0xFFFF, vendor);
        } else if (key == QLatin1String("product")) {
            valid = toInt(value, 0, 0xFFFF, product);
        } else if (key == QLatin1String("serial")) {
            valid = value.isArray();
            // Each number is one UTF-16 unit, so [65, 66] gives "AB", and units that do not form
            // valid text can be given too. A bad number keeps `valid` false through the rest of
            // the loop.
            for (const QJsonValue unit : value.toArray()) {
                int number = 0;
                valid = valid && toInt(unit, 0, 0xFFFF, number);
                serial.append(QChar(static_cast<char16_t>(number)));
            }
        } else if (key == QLatin1String("memory")) {
            QFile file(resolved(baseDir, value.toString()));
            if (!value.isString() || !file.open(QIODevice::ReadOnly)) {
                error = QStringLiteral("memory %1: %2").arg(file.fileName(), file.errorString());
                return false;
            }
            memory = file.readAll();
        } else if (key == QLatin1String("open")) {
            const QString open = value.toString();
            valid = open == QLatin1String("ok") || open == QLatin1String("denied") ||
                    open == QLatin1String("fails") || open == QLatin1String("fails once");
            // Other words also end up as Ok here, but the test above has already marked them
            // invalid, so the device is refused.
            device->open = open == QLatin1String("denied")       ? OpenResult::Denied
                           : open == QLatin1String("fails")      ? OpenResult::Fails
                           : open == QLatin1String("fails once") ? OpenResult::FailsOnce
                                                                 : OpenResult::Ok;
        } else if (key == QLatin1String("silent")) {
            valid = value.isBool();
            silent = value.toBool();
        } else if (key == QLatin1String("faultyCell")) {
            valid = toInt(value, 0, INT_MAX, faultyCell);
        } else if (key == QLatin1String("answerDelayMs")) {
            valid = toInt(value, 0, INT_MAX, answerDelayMs);
        } else if (key == QLatin1String("reportIntervalUs")) {
            valid = toInt(value, 0, INT_MAX, reportIntervalUs);
        } else if (key == QLatin1String("writeIntervalUs")) {
            valid = toInt(value, 0, INT_MAX, writeIntervalUs);
        } else if (key == QLatin1String("faultyRead")) {
            valid = loadReadFault(value, faultyRead, readFault);
        } else if (key == QLatin1String("dropWritesFrom")) {
            valid = toInt(value, 0, INT_MAX, device->dropWritesFrom);
        } else if (key == QLatin1String("appearAfterMs")) {
            valid = toInt(value, 0, INT_MAX, device->appearAfterMs);
        } else if (key == QLatin1String("goneAfterMs")) {
            valid = toInt(value, 0, INT_MAX, device->goneAfterMs);
        } else if (key == QLatin1String("backAfterMs")) {
            valid = toInt(value, 0, INT_MAX, device->backAfterMs);
        } else {
            valid = false;
        }
        if (!valid) {
            error = QStringLiteral("%1: unknown key or wrong value: \"%2\"").arg(path, key);
            return false;
        }
    }
    // Built only after the loop, since the constructor needs the serial number and the keys may
    // come in any order.
    device->badge = std::make_shared<SimulatedBadge>(path, serial);
    device->vendorId = static_cast<std::uint16_t>(vendor);
    device->productId = static_cast<std::uint16_t>(product);
    device->badge->setMemory(0, memory);
    device->badge->setSilent(silent);
    device->badge->setFaultyCell(faultyCell);
    device->badge->setAnswerDelay(std::chrono::milliseconds(answerDelayMs));
    device->badge->setReportInterval(std::chrono::microseconds(reportIntervalUs));
    device->badge->setWriteInterval(std::chrono::microseconds(writeIntervalUs));
    // faultyRead is still -1 when the key is left out; loadReadFault() accepts only an index of 0
    // or more.
    if (faultyRead >= 0)
        device->badge->setReadFault(faultyRead, readFault);
    // Reached only by a device whose keys were all valid; one that fails earlier is freed on
    // return and never listed.
    all.push_back(std::move(device));
    return true;
}

void FakeScenario::start()
{
    struct Change {
        int afterMs;
        std::shared_ptr<SimulatedBadge> badge;
        bool present;
    };
    std::vector<Change> changes;
    for (const std::unique_ptr<Device>& device : all) {
        // A badge with an appearance time starts absent, even if that time is 0; the others are
        // there from the start.
        device->badge->setPresent(device->appearAfterMs < 0);
        if (device->appearAfterMs >= 0)
            changes.push_back({device->appearAfterMs, device->badge, true});
        if (device->goneAfterMs >= 0)
            changes.push_back({device->goneAfterMs, device->badge, false});
        if (device->backAfterMs >= 0)
            changes.push_back({device->backAfterMs, device->badge, true});
    }
    // Without changes there is no thread, and the badges stay as set above.
    if (changes.empty())
        return;
    // Stable, so changes at the same moment keep the order they were added in: a badge with
    // goneAfterMs and backAfterMs both 500 goes first and then comes back, ending present.
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.afterMs < b.afterMs; });
    const auto started = std::chrono::steady_clock::now();
    // Detached: it holds the badges it changes, and the process may end while it sleeps.
    std::thread([changes = std::move(changes), started] {
        for (const Change& change : changes) {
            // Measured from the common start, so delays do not add up: changes at 100 and 300 ms
            // come at those times, not at 100 and 400. A time already past does not wait.
            std::this_thread::sleep_until(started + std::chrono::milliseconds(change.afterMs));
            change.badge->setPresent(change.present);
            // start() runs inside the initializer of instance(), so an early change waits here
            // until the scenario is complete. The thread must not be joined from start(), or both
            // would wait forever.
            FakeScenario::instance().stamp(change.present ? "present" : "gone",
                                           change.badge->info().path);
            // Comes after setPresent(), so a program that enumerates on this notice already finds
            // the new state.
            FakeMonitor::announceChange();
        }
    }).detach();
}
