#pragma once

// What the learning-statistics bar paints for a number of right and wrong
// answers on a bar of a given width: a green part for the right share from
// the left edge, a red part for the wrong share after it, and the right
// share as a whole percentage. The share is kept in single precision and
// each part's width is truncated on its own, so the two parts may leave the
// last pixel column unpainted, and two right of three reads "66%".

#include <QString>

namespace QMMusic {

struct LernBarGeometry
{
    bool painted = false; // false: no answers, the bar shows nothing of its own
    int greenWidth = 0;
    int redX = 0;
    int redWidth = 0;
    QString text;
};

// Negative counts count as none.
LernBarGeometry lernBarGeometry(int right, int wrong, int width);

} // namespace QMMusic
