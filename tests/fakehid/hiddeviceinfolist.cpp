/*
 * Builds hidapi device entries whose strings are separate copies, and frees whole lists of them.
 * Both sides use new and delete, so entries made here must come back to free() here and not to an
 * allocator of another library.
 */
#include "hiddeviceinfolist.h"

#include <QFile>

#include <cstring>

namespace
{
wchar_t* wideCopy(const QString& text)
{
    auto* copy = new wchar_t[text.size() + 1];
    // Each UTF-16 unit on its own, as the badge's serial number is a list of units.
    for (int i = 0; i < text.size(); ++i)
        copy[i] = static_cast<wchar_t>(text.at(i).unicode());
    copy[text.size()] = L'\0';
    return copy;
}

char* copyOf(const QByteArray& text)
{
    auto* copy = new char[text.size() + 1];
    // The extra byte copies the terminating zero that QByteArray keeps behind its data.
    std::memcpy(copy, text.constData(), static_cast<std::size_t>(text.size()) + 1);
    return copy;
}
} // namespace

hid_device_info* HidDeviceInfoList::make(const QString& path, std::uint16_t vendorId,
                                         std::uint16_t productId, const QString& serialNumber)
{
    // The braces zero the fields, so next is null and the entry is already a valid list of one.
    auto* info = new hid_device_info{};
    info->path = copyOf(QFile::encodeName(path));
    info->vendor_id = vendorId;
    info->product_id = productId;
    info->serial_number = wideCopy(serialNumber);
    info->manufacturer_string = wideCopy(QString());
    info->product_string = wideCopy(QString());
    info->bus_type = HID_API_BUS_USB;
    return info;
}

void HidDeviceInfoList::free(hid_device_info* devices)
{
    while (devices != nullptr) {
        // Read before the entry is deleted.
        hid_device_info* const next = devices->next;
        delete[] devices->path;
        delete[] devices->serial_number;
        delete[] devices->manufacturer_string;
        delete[] devices->product_string;
        delete devices;
        devices = next;
    }
}
