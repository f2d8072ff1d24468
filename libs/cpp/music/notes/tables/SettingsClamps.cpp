/*
 * Bounds settings read from storage. Positions and widths are widened to 64 bits before adding or
 * subtracting, so extreme stored values cannot overflow int.
 */
#include "music/notes/tables/SettingsClamps.h"

#include <QtGlobal>

#include <climits>
#include <utility>

namespace QMMusic {

int clampVolume(int volume)
{
    return qBound(0, volume, 100);
}

FretRange clampFretRange(int left, int right, int visible)
{
    if (left > right)
        std::swap(left, right);
    const int count = qMax(2, visible);
    FretRange range;
    // Left 5 and right 2 on 4 frets are swapped to 2 and 5; left stays 2 and right is bounded to 3
    // ... 3, giving 2 and 3.
    range.left = qBound(0, left, count - 2);
    range.right = qBound(range.left + 1, right, count - 1);
    return range;
}

int rangeBarRightLimit(int barWidth, int visible, int fretWidth)
{
    const qint64 lastFret = (qint64(qMax(1, visible)) - 1) * fretWidth;
    return int(qMin<qint64>(qint64(barWidth) - fretWidth, lastFret));
}

int moveLeftHandle(int x, int rightPosition, int fretWidth)
{
    const qint64 highest = qint64(rightPosition) - fretWidth;
    if (x >= highest)
        return int(qMax<qint64>(highest, INT_MIN));
    return x < 0 ? 0 : x;
}

int moveRightHandle(int x, int leftPosition, int limit, int fretWidth)
{
    const qint64 lowest = qint64(leftPosition) + fretWidth;
    if (x <= lowest)
        return int(qMin<qint64>(lowest, INT_MAX));
    // When limit is below lowest, lowest wins, which keeps the handles one fret apart.
    return x > limit ? int(qMax<qint64>(limit, lowest)) : x;
}

} // namespace QMMusic
