/*
 * Keeps three engine pointers and chooses one on each setTuning call; engine() and stringsCount()
 * read that choice.
 */
#include "music/chords/knowledge/EngineSwitch.h"

namespace QMMusic {

void EngineSwitch::setEngines(BaseChordsAdviser* four, BaseChordsAdviser* five, BaseChordsAdviser* six)
{
    m_engines[Four] = four;
    m_engines[Five] = five;
    m_engines[Six] = six;
}

void EngineSwitch::setTuning(const QString& note1, const QString& note2, const QString& note3,
                             const QString& note4, const QString& note5, const QString& note6,
                             const QString& note7)
{
    // A seventh name returns before any engine is tuned, so each engine keeps its earlier tuning.
    if (!note7.isEmpty()) {
        m_selected = None;
        return;
    }
    m_selected = !note6.isEmpty() ? Six : !note5.isEmpty() ? Five : Four;
    // setEngines must come first, since the chosen slot is called without a null check.
    m_engines[m_selected]->setTuning(note1, note2, note3, note4, note5, note6, note7);
}

BaseChordsAdviser* EngineSwitch::engine() const
{
    return m_selected == None ? nullptr : m_engines[m_selected];
}

int EngineSwitch::stringsCount() const
{
    // Indexed by Selected, so the fourth entry answers None with 6.
    static const int counts[] = {4, 5, 6, 6};
    return counts[m_selected];
}

} // namespace QMMusic
