#pragma once

// What every chord page does with its chart: the sample-file paths it holds
// and the list of paths one chord sounds.

#include "music/chords/pages/tables/ChordTables.h"

#include <QStringList>
#include <QVector>

namespace QMMusic {

// The instrument's sample files behind the resources path, in member order.
QStringList chordPageSampleFiles(ChordTables::Instrument instrument, const QString& resourcesPath);

// One entry per string or key, in record order: the member that the value
// selects by the instrument's fret rule, or "" where nothing sounds.
QStringList chordPageSamples(ChordTables::Instrument instrument, const QStringList& members,
                             const QVector<int>& values);

} // namespace QMMusic
