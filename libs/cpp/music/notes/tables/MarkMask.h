#pragma once

// The training mask of the boards: of a mark picture, which marks every
// position of a note, only the band around the marked position stays.

#include <QPixmap>

namespace QMMusic {
namespace MarkMask {

// A copy of the picture at pixel ratio 1 keeping only the columns from
// int(cx - 40 r) to int(cx + 40 r) - 1, where cx is the marked x of a board
// of boardWidth pixels in picture pixels and r the screen's pixel ratio;
// everything else is cleared to transparent.
QPixmap maskedToBand(const QPixmap& pixmap, int markedX, int boardWidth, qreal ratio);

} // namespace MarkMask
} // namespace QMMusic
