#pragma once

#include <QByteArray>
#include <QSize>

#include <cstdint>

// Picture files whose headers claim far more than they hold, for the tests and the benchmark of
// the pixel budget; made in a few bytes, never stored.
namespace HostilePictures
{
// A white 1-bit interlaced PNG; with `whole` false its IDAT holds a single row, as a hostile
// header that claims far more than the file holds.
QByteArray interlacedPng(std::uint32_t width, std::uint32_t height, bool whole);
// A grey JPEG of `drawn` pixels whose frame header is rewritten to claim `width` x `height`:
// libjpeg takes the scans that follow as a picture cut short.
QByteArray jpegClaiming(int width, int height, bool progressive, QSize drawn = QSize(16, 16));
} // namespace HostilePictures
