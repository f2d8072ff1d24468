#pragma once

#include "music/chords/knowledge/BaseChordsAdviser.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace QMMusic {

// One named tuning of an instrument: the open notes with octave, string 1
// first, joined by "-" ("E2-A2-D3-G3-B3-E4"). The names are stored as a
// setting's value, so a row is never renamed.
struct TuningRow {
    const char* name;
    const char* notes;
};

// A new map of the rows, name to notes: what the caller then does to it
// reaches no other map.
template <std::size_t N>
QMap<QString, QString> tuningMap(const TuningRow (&rows)[N])
{
    QMap<QString, QString> map;
    for (const TuningRow& row : rows)
        map[QString::fromLatin1(row.name)] = QString::fromLatin1(row.notes);
    return map;
}

// Tunes the adviser to a tuning string, with an empty name for each of the
// seven strings the tuning leaves over.
inline void tuneToRow(BaseChordsAdviser& adviser, const QString& notes)
{
    QStringList open = notes.split(QLatin1Char('-'));
    while (open.size() < 7)
        open.append(QString());
    adviser.setTuning(open.at(0), open.at(1), open.at(2), open.at(3), open.at(4), open.at(5), open.at(6));
}

} // namespace QMMusic
