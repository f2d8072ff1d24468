#pragma once

// The tables of the string boards of the note finder: ukulele, violin,
// viola, bass, balalaika, banjo and mandolin. Each is written once, in the
// 800 by 194 reference frame of the board pictures, and read by the boards,
// by the asset generator that draws the pictures and by the tests.

#include "music/notes/tables/BoardFrame.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>

namespace QMMusic {
namespace StringBoards {

// A hit-test centre and the note a press in its box names, spelled "C4" or
// "C4#".
struct HitCentre
{
    QPoint centre;
    QString note;
};

// One string as the picture shows it, from the lowest string up: its
// centres from left to right, the last ones over the body. firstFret is the
// fret of the first centre (the banjo's fifth string starts at fret 5).
struct StringLine
{
    int firstFret = 0;
    int bodyCentres = 0; // how many of the last centres lie over the body
    QVector<QPoint> centres;
    int openSemitone = 0; // of the string's open note, C0 = 0
};

struct Table
{
    QString instrument; // "Ukulele": the picture names' prefix
    // Every note key the board can mark ("Cd4"), in the board's own order.
    QStringList noteKeys;
    // Training points: row to its points, index 0 the open string.
    BoardFrame::PointMap points;
    // Every hit centre in the order a press tests them.
    QVector<HitCentre> centres;
    QVector<StringLine> strings;
    // false: a plain fingerboard without fret wires.
    bool fretted = true;
};

const Table& ukulele();
const Table& violin();
const Table& viola();
const Table& bass();
const Table& balalaika();
const Table& banjo();
const Table& mandolin();
// The seven tables above.
QVector<const Table*> all();

// The note a press at p (reference units) names: that of the first centre
// whose box holds p, empty when none does.
QString noteAt(const Table& table, QPoint p);

// "C4#" as a picture key, "Cd4"; "C4" stays "C4".
QString keyOf(const QString& hitNote);

// The hit spelling of a semitone counted from C0: 61 is "C5#".
QString hitName(int semitone);

} // namespace StringBoards
} // namespace QMMusic
