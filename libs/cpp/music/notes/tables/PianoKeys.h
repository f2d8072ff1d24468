#pragma once

// The 88-key piano keyboard of the note finder, in the 800 x 194 reference
// frame of its picture. Keys are numbered from 1 (A0) to 88 (C8). The keys
// span Y 69 to 135 in two bands: the lower band, Y 112 up to 135, holds
// only the fronts of the white keys; the upper band, Y 69 up to 112, the
// black keys between the narrow backs of the white keys. Every range is
// half-open: "a to b" holds a <= X < b.

#include <QRectF>
#include <QString>
#include <QVector>

namespace QMMusic {
namespace PianoKeys {

constexpr int KeyCount = 88;
constexpr double UpperTop = 69;
constexpr double BandSplit = 112;
constexpr double LowerBottom = 135;

struct Key
{
    int number;       // 1 ... 88
    QString note;     // "C4", or "C4#" for a black key
    bool black;
    double lowerFrom; // the lower band range of a white key
    double lowerTo;
    double upperFrom; // the upper band range of every key
    double upperTo;
};

// The keys in key order, A0 first.
const QVector<Key>& keys();

// The key number of a note name (letter A-G and an octave digit; further
// characters are ignored) raised or lowered by its sign, or 0 when the
// keyboard has no such key: a key outside 1 ... 88, an empty name, or one
// whose first character is no letter A-G or whose second is no digit.
int keyNumber(const QString& name, int sign);

// The note of the key under a frame point: "C4", "C4#" for a black key,
// empty for none. In the upper band black keys are tried before white
// ones, and of two overlapping ranges the lower key wins.
QString noteAt(double x, double y);

// The rectangles of a key in frame units: the lower and the upper band of
// a white key, the upper band of a black key; none for a number outside
// 1 ... 88.
QVector<QRectF> keyRects(int number);

} // namespace PianoKeys
} // namespace QMMusic
