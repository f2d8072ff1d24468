#pragma once

// The heights at which the staff shows the notes an instrument finds: for
// each instrument word (and, for guitar and bass, each clef) the natural
// notes of a range fitted to the instrument, with the staff settings that
// instrument's finder gives the staff.
//
// Heights are first worked out for a staff 324 pixels high, at the middle
// of each note's band: a mouse height in the band of position p names p
// again, so the middle keeps that true after scaling to any height.

#include "music/notes/tables/StaffGeometry.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

namespace QMMusic {
namespace NotePositions {

constexpr int ReferenceHeight = 324;

struct Set
{
    QString word;           // "piano", "guitar" ...
    int clef = -1;          // 0 normal, 1 octave, -1 either
    QString lowest, highest; // natural notes, both included
    Staff::Settings staff;  // scale, line count, offset and octave shift
};

// Every set, in the order the words are looked up.
const QVector<Set>& sets();

// The set of a word (compared in lower case) and clef mode (1 octave,
// anything else normal); null when the word has none.
const Set* setFor(const QString& word, int octaveClef);

// The reference height of a staff position at height 324:
// floor((p - 2 * offset + 0.5) * 162 * scale / lineCount).
int referenceHeight(int position, const Staff::Settings& staff);

// The set's notes in ascending pitch with their reference heights.
QVector<QPair<QString, int>> referenceHeights(const Set& set);

// The heights scaled to a widget height: trunc(height / 324 * reference).
QMap<QString, int> positions(const Set& set, int height);

} // namespace NotePositions
} // namespace QMMusic
