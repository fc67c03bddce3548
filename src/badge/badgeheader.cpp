/*
 * Packs the badge's brightness and flags behind a two-byte signature and unpacks them again,
 * leaving the caller's header untouched when the bytes do not pass.
 */
#include "badgeheader.h"

QByteArray BadgeHeader::encode(std::uint8_t brightness, std::uint8_t headerFlags)
{
    QByteArray bytes(Size, '\0');
    bytes[SignatureOffset0] = static_cast<char>(SignatureByte0);
    bytes[SignatureOffset1] = static_cast<char>(SignatureByte1);
    bytes[BrightnessOffset] = static_cast<char>(brightness);
    bytes[FlagsOffset] = static_cast<char>(headerFlags);
    return bytes;
}

bool BadgeHeader::decode(const QByteArray& bytes, BadgeHeader& header)
{
    if (bytes.size() < Size)
        return false;
    // Where char is signed, 0xAA would compare as -86 and miss the signature without this cast.
    const auto byteAt = [&bytes](int offset) { return static_cast<std::uint8_t>(bytes[offset]); };
    if (byteAt(SignatureOffset0) != SignatureByte0 || byteAt(SignatureOffset1) != SignatureByte1)
        return false;
    header.Brightness = byteAt(BrightnessOffset);
    header.HeaderFlags = byteAt(FlagsOffset);
    return true;
}

int BadgeHeader::shownBrightness(int maxBrightness) const
{
    // With a maximum of 4, stored 3 shows 4 and stored 4 shows 1.
    return Brightness < maxBrightness ? Brightness + 1 : 1;
}
