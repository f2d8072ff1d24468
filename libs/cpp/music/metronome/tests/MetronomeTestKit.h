#pragma once

// Small helpers shared by the metronome tests: finding the panel's widgets
// and driving one beat of a metronome whose own timer is stopped.

#include "music/metronome/Metronome.h"
#include "music/metronome/MetronomeBeats.h"
#include "music/metronome/MetronomeControls.h"
#include "music/metronome/Metronome_p.h"

#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace MetronomeTestKit {

// The lit lamp's index, -1 when none is lit.
inline int litLamp(QMMusic::Metronome& m)
{
    const QList<QLabel*> lamps = m.beats()->findChildren<QLabel*>("Beat");
    int lit = -1;
    for (int i = 0; i < lamps.size(); ++i)
        if (lamps[i]->isEnabled())
            lit = i;
    return lit;
}

inline void beat(QMMusic::Metronome& m)
{
    QMetaObject::invokeMethod(&m, "slotTick");
}

inline QPushButton* button(QObject* parent, const char* name)
{
    return parent->findChild<QPushButton*>(name);
}

} // namespace MetronomeTestKit
