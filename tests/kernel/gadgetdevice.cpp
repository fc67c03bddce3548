#include "gadgetdevice.h"

#include "badgedescriptor.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
const QString GadgetRoot = QStringLiteral("/sys/kernel/config/usb_gadget/glowtag");
constexpr int ReportLength = 8;
// devtmpfs makes the node as the function binds: a short wait covers it.
constexpr int NodeWaitSteps = 100;
constexpr unsigned long NodeWaitStepMs = 20;
} // namespace

GadgetDevice::~GadgetDevice()
{
    if (handle >= 0)
        close(handle);
    QString ignored;
    if (bound)
        writeAttribute(QStringLiteral("UDC"), "\n", ignored);
    if (!link.isEmpty())
        QFile::remove(link);
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
        rmdir(QFile::encodeName(*folder).constData());
}

bool GadgetDevice::makeFolder(const QString& name, QString& problem)
{
    const QString path = name.isEmpty() ? GadgetRoot : GadgetRoot + QLatin1Char('/') + name;
    if (mkdir(QFile::encodeName(path).constData(), 0755) != 0) {
        problem = path + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    folders.append(path);
    return true;
}

bool GadgetDevice::writeAttribute(const QString& name, const QByteArray& value, QString& problem)
{
    QFile file(GadgetRoot + QLatin1Char('/') + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(value) != value.size()) {
        problem = file.fileName() + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

bool GadgetDevice::create(const QByteArray& reportDescriptor, const QString& serial,
                          QString& problem)
{
    const QString function = QStringLiteral("functions/hid.badge");
    const bool made =
        makeFolder(QString(), problem) &&
        writeAttribute(QStringLiteral("idVendor"), QByteArray::number(BadgeDescriptor::UsbVendorId),
                       problem) &&
        writeAttribute(QStringLiteral("idProduct"),
                       QByteArray::number(BadgeDescriptor::UsbProductId), problem) &&
        makeFolder(QStringLiteral("strings/0x409"), problem) &&
        writeAttribute(QStringLiteral("strings/0x409/serialnumber"), serial.toUtf8(), problem) &&
        writeAttribute(QStringLiteral("strings/0x409/product"), "Glowtag gadget badge", problem) &&
        makeFolder(function, problem) &&
        writeAttribute(function + QStringLiteral("/report_length"),
                       QByteArray::number(ReportLength), problem) &&
        writeAttribute(function + QStringLiteral("/report_desc"), reportDescriptor, problem) &&
        makeFolder(QStringLiteral("configs/c.1"), problem);
    if (!made)
        return false;
    link = GadgetRoot + QStringLiteral("/configs/c.1/hid.badge");
    if (!QFile::link(GadgetRoot + QLatin1Char('/') + function, link)) {
        problem = link + QStringLiteral(": cannot link the function");
        link.clear();
        return false;
    }
    const QStringList controllers =
        QDir(QStringLiteral("/sys/class/udc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (controllers.isEmpty()) {
        problem =
            QStringLiteral("no USB device controller in /sys/class/udc (is dummy_hcd loaded?)");
        return false;
    }
    if (!writeAttribute(QStringLiteral("UDC"), QFile::encodeName(controllers.first()), problem))
        return false;
    bound = true;
    return openNode(function, problem);
}

bool GadgetDevice::openNode(const QString& function, QString& problem)
{
    // The function names the node by its major:minor, as "dev" attributes do.
    QFile devFile(GadgetRoot + QLatin1Char('/') + function + QStringLiteral("/dev"));
    if (!devFile.open(QIODevice::ReadOnly)) {
        problem = devFile.fileName() + QStringLiteral(": ") + devFile.errorString();
        return false;
    }
    const QList<QByteArray> numbers = devFile.readAll().trimmed().split(':');
    const dev_t wanted =
        numbers.size() == 2 ? makedev(numbers.at(0).toUInt(), numbers.at(1).toUInt()) : 0;
    for (int step = 0; step < NodeWaitSteps; ++step) {
        for (const QString& name :
             QDir(QStringLiteral("/dev")).entryList({QStringLiteral("hidg*")}, QDir::System)) {
            const QString path = QStringLiteral("/dev/") + name;
            struct stat status {
            };
            if (stat(QFile::encodeName(path).constData(), &status) == 0 &&
                status.st_rdev == wanted) {
                handle = open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
                if (handle >= 0)
                    return true;
            }
        }
        QThread::msleep(NodeWaitStepMs);
    }
    problem = QStringLiteral("no /dev/hidg node for ") + function;
    return false;
}

bool GadgetDevice::takeOutput(QByteArray& report)
{
    char buffer[64];
    const ssize_t size = read(handle, buffer, sizeof(buffer));
    if (size <= 0)
        return false;
    report = QByteArray(buffer, static_cast<int>(size));
    return true;
}

bool GadgetDevice::sendInput(const QByteArray& data)
{
    return write(handle, data.constData(), data.size()) == data.size();
}
