#pragma once

// The fixed chord charts of the eight chord pages, as constant data that the
// pages, the picture generator and the tests share: for every instrument its
// words, its sample files and its 132 chords (12 root groups by 11 chord
// types), each one value per string or key.

#include <QString>
#include <QStringList>
#include <QVector>

namespace ChordTables {

enum class Instrument { Ukulele, Piano, Mandolin, Guitar, Banjo, Bass, Bass2, Balalaika };

constexpr int chordCount = 132;
constexpr int rootGroups = 12;
constexpr int chordTypes = 11;

// Every instrument, in the order above.
QVector<Instrument> instruments();

// The word the chord views are given ("ukulele", ..., "bass2").
QString word(Instrument instrument);
// The word the sample files are named with ("bass" for both bass pages).
QString sampleWord(Instrument instrument);
// The value the page stores as its instrument parameter.
int parameter(Instrument instrument);
// Values per chord: strings, or 24 keys on the piano.
int valueCount(Instrument instrument);

// The sample file names ("ukulele_440_A4.mp3"), in the page's member order.
QStringList sampleFiles(Instrument instrument);

// The chord of that index (0 to 131) as the page records it: one fret per
// string in the page's string order (0 open, -1 not played), or on the
// piano one value per key from C3 up, 0 pressed and -1 not. An index
// outside the table gives an empty vector.
QVector<int> fingering(Instrument instrument, int index);

// The fret rule: the position in sampleFiles of the sample that string (or
// key) `position` sounds with that value, or -1 when it selects none.
int sampleMember(Instrument instrument, int position, int value);

// The highest fret that still selects a sample on a string page (0 on the
// piano, where 0 is the pressed key).
int lastSampledFret(Instrument instrument);

// The sample file that string or key sounds with that value, or "".
QString sampleFile(Instrument instrument, int position, int value);

} // namespace ChordTables
