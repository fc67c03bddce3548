#include "jpegframe.h"

namespace
{
constexpr unsigned char MarkerPrefix = 0xFF;
constexpr unsigned char StartOfImage = 0xD8;
constexpr unsigned char EndOfImage = 0xD9;
constexpr unsigned char StartOfScan = 0xDA;
// Markers that stand alone, with no length after them: TEM and the restart markers.
constexpr unsigned char Temporary = 0x01;
constexpr unsigned char FirstRestart = 0xD0;
constexpr unsigned char LastRestart = 0xD7;
// SOF0 to SOF15 lie in C0 to CF, apart from DHT (C4), JPG (C8) and DAC (CC).
constexpr unsigned char FirstFrame = 0xC0;
constexpr unsigned char LastFrame = 0xCF;
constexpr unsigned char HuffmanTables = 0xC4;
constexpr unsigned char Extension = 0xC8;
constexpr unsigned char ArithmeticConditioning = 0xCC;
// The frame header's component count and the scan header's, past marker and length.
constexpr int FrameComponentsOffset = 9;
constexpr int ScanComponentsOffset = 4;

int byteAt(const QByteArray& bytes, qsizetype at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

bool isFrame(int marker)
{
    return marker >= FirstFrame && marker <= LastFrame && marker != HuffmanTables &&
           marker != Extension && marker != ArithmeticConditioning;
}

// SOF2, SOF6, SOF10 and SOF14: the progressive codings, Huffman or arithmetic.
bool isProgressive(int marker)
{
    return (marker & 0x03) == 0x02;
}
} // namespace

std::optional<JpegFrame> JpegFrame::read(const QByteArray& head)
{
    if (head.size() < 2 || byteAt(head, 0) != MarkerPrefix || byteAt(head, 1) != StartOfImage)
        return std::nullopt;
    std::optional<JpegFrame> frame;
    int frameComponents = 0;
    qsizetype at = 2;
    while (at + 4 <= head.size()) {
        if (byteAt(head, at) != MarkerPrefix)
            return std::nullopt;
        const int marker = byteAt(head, at + 1);
        // A marker may be preceded by any number of fill bytes.
        if (marker == MarkerPrefix) {
            ++at;
            continue;
        }
        if (marker == Temporary || (marker >= FirstRestart && marker <= LastRestart)) {
            at += 2;
            continue;
        }
        if (marker == EndOfImage)
            return std::nullopt;
        const int length = byteAt(head, at + 2) << 8 | byteAt(head, at + 3);
        if (length < 2 || at + 2 + length > head.size())
            return std::nullopt;
        if (isFrame(marker) && length > FrameComponentsOffset - 2) {
            frame = JpegFrame{};
            frame->progressive = isProgressive(marker);
            frameComponents = byteAt(head, at + FrameComponentsOffset);
        } else if (marker == StartOfScan && frame && length > ScanComponentsOffset - 2) {
            frame->multipleScans =
                frame->progressive || byteAt(head, at + ScanComponentsOffset) < frameComponents;
            return frame;
        }
        at += 2 + length;
    }
    return std::nullopt;
}
