#pragma once

// For tests: fixes the string and fret of the guitar board's next
// training draw, which then takes them instead of drawing.

namespace QMMusic {
namespace Detail {

void setNextGuitarDraw(int string, int fret);

} // namespace Detail
} // namespace QMMusic
