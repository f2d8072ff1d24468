#pragma once

// The chords whose pictures are drawn for the chord views: the instrument
// word, the fingering as the chord pages hold it (one fret per string, entry
// 0 on the bottom line, a negative value muted; for "piano" 24 keys upward
// from a C, 0 pressed) and the names the chord is shown under, which choose
// how the key pictures spell its notes (flat roots with flats, "B #" and
// "E #" with B# and E#).

#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <vector>

namespace ChordArt {

struct Chord
{
    QString word;
    QVector<int> fingering;
    QStringList names;
};

// A piano fingering with the given keys (0 to 23) pressed.
inline QVector<int> pianoKeys(std::initializer_list<int> pressed)
{
    QVector<int> keys(24, -1);
    for (int key : pressed)
        keys[key] = 0;
    return keys;
}

inline const std::vector<Chord>& manifest()
{
    static const std::vector<Chord> chords = {
        {"guitar", {0, 0, 2, 2, 2, 0}, {"A"}},
        {"guitar", {-1, 3, 2, 0, 1, 0}, {"C"}},
        {"piano", pianoKeys({0, 4, 7}), {"C", "B #"}},
        {"piano", pianoKeys({3, 7, 10}), {"E b"}},
        {"bass2", {5, 7, 7, 6}, {"A"}},
        {"banjo", {0, 2, 0, 1, 2}, {"C"}},
    };
    return chords;
}

} // namespace ChordArt
