#pragma once

// Stored note-finder settings are outside input: a hand-edited store or an
// older build may hold anything. These keep such values harmless where they
// are used.

namespace QMMusic {

// The sample volume, 0 to 100.
int clampVolume(int volume);

// A pair of fret indices, index 0 being the open string.
struct FretRange
{
    int left = 0;
    int right = 0;
};

// A fret range put on a row of `visible` frets: a reversed pair is swapped,
// left lands in 0 … visible − 2 and right in left + 1 … visible − 1. A row
// of fewer than two frets counts as two, so the result always spans a fret.
FretRange clampFretRange(int left, int right, int visible);

// The largest x of the range bar's right handle: the bar's width less one
// fret, and never past the last visible fret.
int rangeBarRightLimit(int barWidth, int visible, int fretWidth);

// A handle moved to x, kept one fret width from the other handle; the left
// handle also stops at 0 and the right one at its limit. When the limits
// meet, the distance to the other handle wins.
int moveLeftHandle(int x, int rightPosition, int fretWidth);
int moveRightHandle(int x, int leftPosition, int limit, int fretWidth);

} // namespace QMMusic
