/*
 * Gives the ukulele adviser its table of named tunings and tunes each new adviser to the default
 * row. Every tunings() call builds a fresh map from the array, and the constructor looks the
 * default name up in it, then passes that row's notes through tuneToRow to setTuning.
 */
#include "music/chords/knowledge/UkuleleChordsAdviser.h"

#include "music/chords/knowledge/TuningTable.h"

namespace QMMusic {

namespace {

// In the map's order.
constexpr TuningRow Tunings[] = {
    {"Baritone Canadian", "A3-D4-F#4-B4"},
    {"Baritone Standard", "D3-G3-B3-E4"},
    {"Open A", "E4-A4-C#4-E4"},
    {"Open B", "F#4-B4-D#4-F#4"},
    {"Open C", "G4-C4-E4-G4"},
    {"Open D", "D4-F#4-A4-D4"},
    {"Open E", "E4-G#4-B4-E4"},
    {"Open F", "F4-A4-C4-F4"},
    {"Open G", "D4-G4-B4-D4"},
    {"Sopranino New", "C5-F4-A4-D4"},
    {"Sopranino Standard", "C5-C4-E4-A4"},
    {"Soprano C", "A4-D4-F#4-B4"},
    {"Soprano Standard", "G4-C4-E4-A4"},
    {"Tenor Low G", "G3-C4-E4-A4"},
    {"Tenor New", "D4-C3-B3-E4"},
};

} // namespace

UkuleleChordsAdviser::UkuleleChordsAdviser(QObject* parent)
    : FourStringsChordsAdviser(parent)
{
    // The default name must be a key of the table: if it were not, value() would give an empty
    // string and each string would get an empty name.
    tuneToRow(*this, tunings().value(defaultTuning()));
}

QString UkuleleChordsAdviser::defaultTuning()
{
    return QStringLiteral("Soprano Standard");
}

QMap<QString, QString> UkuleleChordsAdviser::tunings()
{
    return tuningMap(Tunings);
}

} // namespace QMMusic
