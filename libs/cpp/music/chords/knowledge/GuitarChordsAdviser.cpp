/*
 * Makes the guitar adviser a six-string engine, tuned when constructed to the "Standard" row of
 * its table; tunings() exposes the whole table as a map from name to tuning.
 */
#include "music/chords/knowledge/GuitarChordsAdviser.h"

#include "music/chords/knowledge/TuningTable.h"

namespace QMMusic {

namespace {

// In the map's order.
constexpr TuningRow Tunings[] = {
    {"All Fourth", "E2-A2-D3-G3-C4-F4"},
    {"DADADD", "D2-A2-D3-A3-D3-D4"},
    {"DADGAD", "D2-A2-D3-G3-A3-D4"},
    {"Double dropped D", "D2-A2-D3-G3-B3-D4"},
    {"Drop B", "B2-F#2-B3-E3-G#3-C#4"},
    {"Drop C", "C2-G2-C3-F3-A3-D4"},
    {"Drop C#", "C#2-G#2-C#3-F#3-A#3-D#4"},
    {"Drop D", "D2-A2-D3-G3-B3-E4"},
    {"Esus", "E2-B2-E3-A3-B3-E4"},
    {"Half tone flat", "D#2-G#2-C#3-F#3-A#3-D#4"},
    {"Half tone sharp", "F2-A#2-D#3-G#3-C4-F4"},
    {"Low C", "C2-G2-D3-G3-A3-D4"},
    {"Lute", "E2-A2-D3-F#3-B3-E4"},
    {"New standard", "C2-G2-D3-A3-E3-G4"},
    {"Open A", "E2-A2-C#3-E3-A3-E4"},
    {"Open C", "C2-G2-C3-G3-C3-E4"},
    {"Open D", "D2-A2-D3-F#3-A3-D4"},
    {"Open E", "E2-B2-E3-G#3-B3-E4"},
    {"Open G", "D2-G2-D3-G3-B3-D4"},
    {"Slide open A", "E2-A2-E3-A3-C#3-E4"},
    {"Standard", "E2-A2-D3-G3-B3-E4"},
    {"Standard C", "C2-F2-A#2-D#3-G3-C4"},
    {"Whole tone flat", "D2-G2-C3-F3-A3-D4"},
    {"Whole tone sharp", "F#2-B2-E3-A3-C#4-F#4"},
};

} // namespace

GuitarChordsAdviser::GuitarChordsAdviser(QObject* parent)
    : SixStringsChordsAdviser(parent)
{
    // Looks the default name up in a newly built map and hands that row to tuneToRow.
    tuneToRow(*this, tunings().value(defaultTuning()));
}

QString GuitarChordsAdviser::defaultTuning()
{
    return QStringLiteral("Standard");
}

QMap<QString, QString> GuitarChordsAdviser::tunings()
{
    // Built from the table on each call, so every caller gets its own map, ordered by name.
    return tuningMap(Tunings);
}

} // namespace QMMusic
