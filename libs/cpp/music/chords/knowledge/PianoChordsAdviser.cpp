/*
 * Models a keyboard of Keys keys from C4 as an adviser whose key tables are built once in the
 * constructor from the note list. Tuning calls are ignored. findFingerings places one inversion of
 * a formula on rising keys, and the other queries read key names or letters by index.
 */
#include "music/chords/knowledge/PianoChordsAdviser.h"

namespace QMMusic {

PianoChordsAdviser::PianoChordsAdviser(QObject* parent)
    : BaseChordsAdviser(parent)
    , m_keyNames(Keys)
    , m_keyLetters(Keys)
{
    // Without C4 in the list, the keys start at its first entry.
    const int start = qMax(0, allNotes().indexOf(QStringLiteral("C4")));
    for (int k = 0; k < Keys; ++k) {
        const QString& name = allNotes().at(start + k);
        m_keyNames[k] = name;
        m_keyLetters[k] = name.at(1) == QLatin1Char('#') ? name.left(2) : name.left(1);
    }
}

QString PianoChordsAdviser::defaultTuning()
{
    return QStringLiteral("Standard");
}

QMap<QString, QString> PianoChordsAdviser::tunings()
{
    QMap<QString, QString> map;
    map[QStringLiteral("Standard")] =
        QStringLiteral("C4-C#4-D4-D#4-E4-F4-F#4-G4-G#4-A4-A#4-B4-"
                       "C5-C#5-D5-D#5-E5-F5-F#5-G5-G#5-A5-A#5-B5-"
                       "C6-C#6-D6-D#6-E6-F6-F#6-G6-G#6-A6-A#6-B6");
    return map;
}

QString PianoChordsAdviser::notesOfFingering(int key1, int key2, int key3, int key4, int key5, int key6,
                                             int key7) const
{
    Q_UNUSED(key7)
    QString notes;
    // Only six keys are read, matching stringsCount(); keys outside 0 to Keys - 1 are skipped.
    for (int key : {key1, key2, key3, key4, key5, key6}) {
        if (key >= 0 && key < Keys)
            notes += m_keyLetters.at(key) + QLatin1Char('-');
    }
    return notes;
}

QList<QVector<int>> PianoChordsAdviser::findFingerings(int position, const QString& formula) const
{
    if (position < 1)
        return {};
    const QStringList parts = formula.split(QLatin1Char('-'));
    // Every part a letter name, none twice; the first is the root.
    const QVector<QString> letters = m_keyLetters.mid(0, 12);
    for (int i = 0; i < parts.size(); ++i) {
        // The first twelve key letters serve as the letter set; a part outside it or a repeated
        // part gives no fingering.
        if (!letters.contains(parts.at(i)) || parts.lastIndexOf(parts.at(i)) != i)
            return {};
    }
    const int n = parts.size();

    // The chord tones in pitch order from the root, within one octave.
    const int root = letters.indexOf(parts.first());
    QStringList tones;
    // Walking twelve keys up from the root orders the tones by pitch: E-C-G gives E, G, C.
    for (int k = root; k < root + 12; ++k) {
        if (parts.contains(m_keyLetters.at(k)))
            tones.append(m_keyLetters.at(k));
    }

    // From the inversion's tone upward, each on the next key above the
    // last that has its letter.
    const int first = qMin(position, n) - 1;
    QVector<int> keys;
    int key = 0;
    for (int t = 0; t < n; ++t) {
        const QString& tone = tones.at((first + t) % n);
        while (key < Keys && m_keyLetters.at(key) != tone)
            ++key;
        if (key == Keys)
            break;
        // In that example G lands on key 7, C on key 12 and E on key 16, giving {7, 12, 16};
        // running out of keys ends the list early.
        keys.append(key++);
    }
    return {keys};
}

void PianoChordsAdviser::setTuning(const QString& note1, const QString& note2, const QString& note3,
                                   const QString& note4, const QString& note5, const QString& note6,
                                   const QString& note7)
{
    Q_UNUSED(note1)
    Q_UNUSED(note2)
    Q_UNUSED(note3)
    Q_UNUSED(note4)
    Q_UNUSED(note5)
    Q_UNUSED(note6)
    Q_UNUSED(note7)
}

QStringList PianoChordsAdviser::noteNamesOfFingering(const QVector<int>& fingering) const
{
    QStringList names;
    for (int key : fingering) {
        if (key >= 0 && key < Keys)
            names.append(m_keyNames.at(key));
    }
    return names;
}

QList<QVector<int>> PianoChordsAdviser::fingerings(int position, const QString& formula) const
{
    return findFingerings(position, formula);
}

int PianoChordsAdviser::stringsCount() const
{
    return 6;
}

} // namespace QMMusic
