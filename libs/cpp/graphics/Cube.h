#pragma once

#include <QtGlobal>

namespace MGraphX {

// One box of the median cut: a range of the reducer's colour list, its
// pixel count, its depth of splitting and the bounds of its colours
// (channels in their unpacked units, multiples of 8).
class Cube
{
public:
    virtual ~Cube() = default;

    int lower = 0;   // first index in the colour list
    int upper = -1;  // last index in the colour list, inclusive
    qint64 count = 0;
    int level = 0;
    int rmin = 255;
    int rmax = 0;
    int gmin = 255;
    int gmax = 0;
    int bmin = 255;
    int bmax = 0;
};

} // namespace MGraphX
