// Lists the devices the program sees and reads the first badge's header, through the same
// backend, controller and report channel that the program uses; run under the preloaded
// fake, it shows that the fake behaves as the real platform would.
//
//   fakehid_probe [--wait | --wait-gone] [--write HEX]
//
// Output, one item a line:
//   device <path> <vendor>:<product>   each device listed at start
//   arrived <path> / gone <path>       what --wait or --wait-gone waited for
//   open <path> ok | open <path> failed: <errno name>
//   header <path> <hex bytes> | header <path> failed | no badge

#include "badgedescriptor.h"
#include "badgeheader.h"
#include "hidrawbackend.h"
#include "reportchannel.h"
#include "thidcontroller.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <cerrno>
#include <cstdio>

namespace
{

constexpr int WaitLimitMs = 5000;

enum ExitCode { Success = 0, NothingHappened = 1, Failed = 2 };

void print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QString errnoName(int number)
{
    switch (number) {
    case EACCES:
        return QStringLiteral("EACCES");
    case EIO:
        return QStringLiteral("EIO");
    case ENOENT:
        return QStringLiteral("ENOENT");
    default:
        return QString::number(number);
    }
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// Runs the event loop until `signal` of the controller fires, at most WaitLimitMs.
template <typename Signal>
bool waitFor(THidController& controller, Signal signal, const QString& word)
{
    QEventLoop loop;
    bool seen = false;
    QObject::connect(&controller, signal, &loop, [&](THidDevice* device) {
        print(word + QLatin1Char(' ') + device->path());
        seen = true;
        loop.quit();
    });
    QTimer::singleShot(WaitLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return seen;
}

// Writes `bytes` at address 0 and reads the header back; returns the exit code.
int readHeader(THidController& controller, const QByteArray& bytes)
{
    THidDevice* device = nullptr;
    controller.CheckOutDevice(
        device, [](THidDevice* candidate) { return BadgeDescriptor::isBadgeDevice(*candidate); });
    if (device == nullptr) {
        print(QStringLiteral("no badge"));
        return Success;
    }
    ReportChannel channel;
    const bool reading = channel.setDevice(device);
    bool ok = reading;
    if (ok && !bytes.isEmpty())
        ok = channel.writeTransfer(0, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<int>(bytes.size()));
    QByteArray header(BadgeHeader::Size, '\0');
    ok = ok &&
         channel.ReadMemory(reinterpret_cast<std::uint8_t*>(header.data()), BadgeHeader::Size, 0);
    print(QStringLiteral("header ") + device->path() + QLatin1Char(' ') +
          (ok ? hex(header) : QStringLiteral("failed")));
    channel.setDevice(nullptr);
    controller.CheckInDevice(device);
    return ok ? Success : Failed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption wait(QStringLiteral("wait"), QStringLiteral("Wait for an arrival."));
    const QCommandLineOption waitGone(QStringLiteral("wait-gone"),
                                      QStringLiteral("Wait for a device to go."));
    const QCommandLineOption write(QStringLiteral("write"),
                                   QStringLiteral("Write these bytes at address 0 first."),
                                   QStringLiteral("hex"));
    parser.addOptions({wait, waitGone, write});
    parser.process(app);

    HidrawBackend backend;
    THidController controller(backend);
    QCoreApplication::processEvents(); // the controller's first enumeration
    for (const THidDevice* device : controller.devices())
        print(QStringLiteral("device %1 %2:%3")
                  .arg(device->path())
                  .arg(device->vendorId(), 4, 16, QLatin1Char('0'))
                  .arg(device->productId(), 4, 16, QLatin1Char('0')));

    if (parser.isSet(wait) && !waitFor(controller, &THidController::OnArrival, "arrived"))
        return NothingHappened;
    if (parser.isSet(waitGone) && !waitFor(controller, &THidController::OnDeviceUnplug, "gone"))
        return NothingHappened;

    for (const THidDevice* device : controller.devices()) {
        HidOpenFailure failure;
        const bool opened = backend.open(device->path(), failure) != nullptr;
        print(QStringLiteral("open ") + device->path() +
              (opened ? QStringLiteral(" ok")
                      : QStringLiteral(" failed: ") + errnoName(failure.error)));
    }
    return readHeader(controller, QByteArray::fromHex(parser.value(write).toLatin1()));
}
