#pragma once

// The six-string guitar fretboard of the note finder, in the 800 x 194
// reference frame of its picture. Strings are numbered 0 (E2, lowest in
// the picture) to 5 (E4); every string has its open position, frets 1 to
// 22 and one spot over the body that gives its open note. The board covers
// the 47 notes from E2 to D6.

#include "music/notes/tables/BoardFrame.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

class QRandomGenerator;

namespace QMMusic {
namespace GuitarTables {

constexpr int StringCount = 6;
constexpr int LastFret = 22;
// Hit centres per string: open, frets 1 ... 22 and the body.
constexpr int CentresPerString = LastFret + 2;

struct Centre
{
    QPoint point; // in reference units
    int string;
    int position; // 0 open, n fret n, CentresPerString - 1 the body
    QString note; // "C3", "C3#"
};

// The note a position of a string gives ("C3#"); the body gives the open
// note.
QString noteOf(int string, int position);

// Every hit centre in the order the note test tries them: the naturals
// from E2 up, then the sharps from F2# up, and within one note by rising
// x (the body last).
const QVector<Centre>& centresInTestOrder();

// The note whose hit box first holds a reference point, empty for none.
QString noteAt(QPoint referencePoint);

// The training positions: for each string, index 0 the open string and
// index n fret n.
const BoardFrame::PointMap& pointMap();

// The picture keys of the 47 notes, "E2", "F2", "Fd2" ... "D6".
const QStringList& noteKeys();

// A training draw: first the fret, from clamp(min, 0, 22) to
// clamp(max + 1, 0, 22) with a reversed pair swapped, then the string,
// each of the six equally often.
BoardFrame::Position drawPosition(int min, int max, QRandomGenerator& random);

} // namespace GuitarTables
} // namespace QMMusic
