#pragma once

#include <QByteArray>

#include <cstdint>

// The 8 bytes at address 0 of the badge's message memory: signature, brightness and the
// badge's own flag byte.
struct BadgeHeader {
    static constexpr int Size = 8;
    static constexpr int SignatureOffset0 = 0;
    static constexpr int SignatureOffset1 = 1;
    static constexpr int BrightnessOffset = 2;
    static constexpr int FlagsOffset = 3;
    static constexpr std::uint8_t SignatureByte0 = 0xAA;
    static constexpr std::uint8_t SignatureByte1 = 0x55;

    // Stored brightness: the shown brightness minus 1.
    std::uint8_t Brightness = 0;
    // Carried back to the badge unchanged; its meaning lies with the badge.
    std::uint8_t HeaderFlags = 0;

    // The header as written: signature, brightness byte, flags, then four zero bytes.
    static QByteArray encode(std::uint8_t brightness, std::uint8_t headerFlags);

    // Fails when fewer than 8 bytes are given or the signature is missing; the caller then
    // reads the header again.
    [[nodiscard]] static bool decode(const QByteArray& bytes, BadgeHeader& header);

    // Brightness to show: a stored byte at or above the badge's highest brightness shows 1.
    int shownBrightness(int maxBrightness) const;
};
