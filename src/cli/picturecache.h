#pragma once

#include "messagefile.h"

// The pictures of one `batch` run, each read once: every row checked, every badge programmed and
// every badge found to hold a row done takes the same pictures, and a large one may take a good
// part of a second to decode.
class PictureCache
{
public:
    // A loader that reads each picture through `load` once per path, way of landing and free
    // columns, and gives that result, refusal included, on every later call.
    static MessageFile::PictureLoader around(MessageFile::PictureLoader load);
};
