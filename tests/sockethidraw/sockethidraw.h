#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

// One hidraw node for the system's hidapi inside this program, for tests and benchmarks: opening
// path() gives one end of a SOCK_SEQPACKET socket pair, so that hid_read_timeout really polls a
// descriptor and reads one report per read, and the one HID ioctl that hid_open_path makes is
// answered. The other end plays the device: what the program writes arrives there report by
// report, and what is sent there reaches the program as input reports. Works by defining open(),
// open64() and ioctl() in the program, which passes every other call on.
class SocketHidraw
{
public:
    // The node can be opened while this lives; one at a time.
    SocketHidraw();
    ~SocketHidraw();
    SocketHidraw(const SocketHidraw&) = delete;
    SocketHidraw& operator=(const SocketHidraw&) = delete;

    static QString path();

    // Whether the program has opened the node, and not closed it as far as receive() has seen.
    bool opened() const;
    // Sends one input report of a device without numbered reports: its data bytes only.
    bool send(const std::uint8_t* data, int size);
    // The next output report as written, report ID first; empty when none comes within
    // `timeoutMs`, or when the program has closed the node.
    QByteArray receive(int timeoutMs);
};
