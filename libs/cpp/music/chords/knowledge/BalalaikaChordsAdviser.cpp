/*
 * Supplies the balalaika's two named tunings and, on construction, tunes the inherited
 * three-string engine to the Academic row, E4-E4-A4.
 */
#include "music/chords/knowledge/BalalaikaChordsAdviser.h"

#include "music/chords/knowledge/TuningTable.h"

namespace QMMusic {

namespace {

// In the map's order.
constexpr TuningRow Tunings[] = {
    {"Academic", "E4-E4-A4"},
    {"Traditional", "C4-E4-G4"},
};

} // namespace

BalalaikaChordsAdviser::BalalaikaChordsAdviser(QObject* parent)
    : ThreeStringsChordsAdviser(parent)
{
    tuneToRow(*this, tunings().value(defaultTuning()));
}

QString BalalaikaChordsAdviser::defaultTuning()
{
    return QStringLiteral("Academic");
}

QMap<QString, QString> BalalaikaChordsAdviser::tunings()
{
    return tuningMap(Tunings);
}

} // namespace QMMusic
