/*
 * Makes the mandolin adviser a four-string engine, tuned when constructed to the "Mandolin
 * Standard" row; its table also holds the mandola and mandocello rows.
 */
#include "music/chords/knowledge/MandolinChordsAdviser.h"

#include "music/chords/knowledge/TuningTable.h"

namespace QMMusic {

namespace {

// In the map's order.
constexpr TuningRow Tunings[] = {
    {"Mandocello Standard", "C2-G2-D3-A3"},
    {"Mandola Standard", "C3-G3-D4-A4"},
    {"Mandolin Standard", "G3-D4-A4-E5"},
};

} // namespace

MandolinChordsAdviser::MandolinChordsAdviser(QObject* parent)
    : FourStringsChordsAdviser(parent)
{
    tuneToRow(*this, tunings().value(defaultTuning()));
}

QString MandolinChordsAdviser::defaultTuning()
{
    return QStringLiteral("Mandolin Standard");
}

QMap<QString, QString> MandolinChordsAdviser::tunings()
{
    // A new map on each call, ordered by name.
    return tuningMap(Tunings);
}

} // namespace QMMusic
