/*
 * Builds the 108 note names once per adviser and checks a notes string against a formula by
 * removing each formula part in turn.
 */
#include "music/chords/knowledge/BaseChordsAdviser.h"

namespace QMMusic {

namespace {
const char* const LetterNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
}

BaseChordsAdviser::BaseChordsAdviser(QObject* parent)
    : QObject(parent)
{
    m_allNotes.reserve(9 * 12);
    for (int octave = 0; octave <= 8; ++octave) {
        for (const char* letter : LetterNames)
            m_allNotes.append(QLatin1String(letter) + QString::number(octave));
    }
}

bool BaseChordsAdviser::notesMatchFormula(const QString& notes, const QString& formula) const
{
    QString rest = notes;
    for (const QString& part : formula.split(QLatin1Char('-'))) {
        const QString token = part + QLatin1Char('-');
        if (!rest.contains(token))
            return false;
        // remove takes every occurrence, so "C-E-G-C-" matched against C-E-G leaves "E-G-" after
        // the first part and ends empty; a part repeated in the formula then finds nothing and
        // fails.
        rest.remove(token);
    }
    return rest.isEmpty();
}

} // namespace QMMusic
