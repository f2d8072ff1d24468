#pragma once

// The chords whose pictures are drawn for the chord views: the instrument
// word, the fingering as the chord pages hold it (one fret per string, entry
// 0 on the bottom line, a negative value muted; for "piano" 24 keys upward
// from a C, 0 pressed) and the names the chord is shown under, which choose
// how the key pictures spell its notes (flat roots with flats, "B #" and
// "E #" with B# and E#). Besides a few chords of their own, it holds every
// chord of the chord pages' charts under every name its root group has.

#include <QString>
#include <QStringList>
#include <QVector>

#include "music/chords/pages/tables/ChordTables.h"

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

// The names a chord of the charts goes by: each text of its root group's
// button, then its type's text.
inline QStringList chartNames(int index)
{
    static const char* const roots[ChordTables::rootGroups][2] = {
        {"A", nullptr},   {"A b", "G #"}, {"B", "C b"}, {"B b", "A #"}, {"C", "B #"},   {"D", nullptr},
        {"D b", "C #"},   {"E", "F b"},   {"E b", "D #"}, {"F", "E #"}, {"G", nullptr}, {"G b", "F #"},
    };
    static const char* const types[ChordTables::chordTypes] = {"",   "m", "aug",  "dim", "6",   "m6",
                                                               "7", "maj7", "m7", "9",   "sus4"};
    QStringList names;
    for (const char* root : roots[index / ChordTables::chordTypes]) {
        if (root)
            names << QString::fromLatin1(root) + QString::fromLatin1(types[index % ChordTables::chordTypes]);
    }
    return names;
}

inline const std::vector<Chord>& manifest()
{
    static const std::vector<Chord> chords = [] {
        std::vector<Chord> all = {
            {"guitar", {0, 0, 2, 2, 2, 0}, {"A"}},
            {"guitar", {-1, 3, 2, 0, 1, 0}, {"C"}},
            {"piano", pianoKeys({0, 4, 7}), {"C", "B #"}},
            {"piano", pianoKeys({3, 7, 10}), {"E b"}},
            {"bass2", {5, 7, 7, 6}, {"A"}},
            {"banjo", {0, 2, 0, 1, 2}, {"C"}},
        };
        for (ChordTables::Instrument instrument : ChordTables::instruments()) {
            for (int index = 0; index < ChordTables::chordCount; ++index)
                all.push_back({ChordTables::word(instrument), ChordTables::fingering(instrument, index),
                               chartNames(index)});
        }
        return all;
    }();
    return chords;
}

} // namespace ChordArt
