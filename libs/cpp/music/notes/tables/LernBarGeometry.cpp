/*
 * Negative counts become zero, and with no answers the default, unpainted geometry is returned.
 * Otherwise both parts come from the single-precision right share of the width.
 */
#include "music/notes/tables/LernBarGeometry.h"

#include <QtGlobal>

namespace QMMusic {

LernBarGeometry lernBarGeometry(int right, int wrong, int width)
{
    LernBarGeometry g;
    const double r = qMax(0, right);
    const double w = qMax(0, wrong);
    if (r + w <= 0)
        return g;
    const float percent = float(r * 100.0 / (r + w));
    const float fraction = percent / 100;
    const float full = float(qMax(0, width));
    g.painted = true;
    // Right 2, wrong 1, width 100: green 66, red from x 66 with width 33.
    g.greenWidth = int(fraction * full);
    g.redX = g.greenWidth;
    g.redWidth = int(full - fraction * full);
    g.text = QString::number(int(percent)) + QLatin1Char('%');
    return g;
}

} // namespace QMMusic
