#pragma once

#include "music/chords/knowledge/BaseChordsAdviser.h"

#include <QString>

namespace QMMusic {

// The choice between an instrument's four-, five- and six-string engines
// by the strings of a tuning. Only strings 5 to 7 count, each present when
// its name is not empty: a seventh string leaves no engine chosen and tells
// none; otherwise a sixth string chooses six strings, a fifth five, and
// anything else, gaps and fewer than four notes included, four. The chosen
// engine gets all seven names.
class EngineSwitch
{
public:
    // The engines belong to the adviser that holds the switch; until they
    // are set, no engine is chosen.
    void setEngines(BaseChordsAdviser* four, BaseChordsAdviser* five, BaseChordsAdviser* six);

    void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                   const QString& note5, const QString& note6, const QString& note7);

    // The chosen engine, or null after a tuning with a seventh string.
    BaseChordsAdviser* engine() const;
    // 4, 5 or 6 by the chosen engine; 6 when none is chosen.
    int stringsCount() const;

private:
    enum Selected { Four, Five, Six, None };

    BaseChordsAdviser* m_engines[3] = {nullptr, nullptr, nullptr};
    Selected m_selected = None;
};

} // namespace QMMusic
