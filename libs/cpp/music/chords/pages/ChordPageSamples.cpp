/*
 * Turns an instrument's chord chart into sample paths: the full path of each member file, and, for
 * one chord, the member each string or key value selects, looked up by index in those paths.
 */
#include "ChordPageSamples.h"

namespace QMMusic {

QStringList chordPageSampleFiles(ChordTables::Instrument instrument, const QString& resourcesPath)
{
    QStringList paths;
    for (const QString& file : ChordTables::sampleFiles(instrument))
        paths << resourcesPath + file;
    return paths;
}

QStringList chordPageSamples(ChordTables::Instrument instrument, const QStringList& members,
                             const QVector<int>& values)
{
    QStringList samples;
    samples.reserve(values.size());
    for (int position = 0; position < values.size(); ++position) {
        const int member = ChordTables::sampleMember(instrument, position, values.at(position));
        // An index outside members, including -1, gives an empty path.
        samples << (member >= 0 && member < members.size() ? members.at(member) : QString());
    }
    return samples;
}

} // namespace QMMusic
