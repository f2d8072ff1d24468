#pragma once

// The reference frame of the instrument pictures and the training draw.
// Every board table (hit centres, training points) is written in a frame
// of 800 by 194 units, the design size of the pictures.

#include <QMap>
#include <QPoint>
#include <QVector>

class QRandomGenerator;

namespace QMMusic {
namespace BoardFrame {

constexpr int Width = 800;
constexpr int Height = 194;

// Width over height of a board picture; a missing (empty) picture has the
// proportions of the reference frame.
float aspect(int pictureWidth, int pictureHeight);

// A widget point in reference units and back (floating point, truncated).
QPoint toReference(QPoint widgetPoint, int widgetWidth, int widgetHeight);
QPoint toWidget(QPoint referencePoint, int widgetWidth, int widgetHeight);

// The hit box of a position (x, y): 32 by 10 units, from (x - 16, y - 5)
// to (x + 15, y + 4), both corners included.
bool isNearPoint(int x, int y, QPoint p);

// Strings of a board: string index to its positions, index 0 the open
// string, index n fret n.
using PointMap = QMap<int, QVector<QPoint>>;

// A fret index drawn evenly from clamp(min, 0, last) to
// clamp(max + 1, 0, last), where last is the highest index of the string.
// The upper end is max + 1 because the range shows its frets min ... max
// between the labels min and max + 1. A reversed pair is swapped first.
// An empty string (last below 0) gives -1.
int drawFret(int min, int max, int last, QRandomGenerator& random);

struct Position
{
    int string = -1;
    int fret = -1;
    QPoint point; // in reference units
    bool isValid() const { return string >= 0 && fret >= 0; }
};

// A string drawn evenly among the rows of the map, then a fret on it as
// drawFret does. An empty map, or a drawn string without positions, gives
// an invalid position.
Position drawPosition(const PointMap& points, int min, int max, QRandomGenerator& random);

// The generator of every training draw: one per process, seeded once.
QRandomGenerator& trainingRandom();

} // namespace BoardFrame
} // namespace QMMusic
