#pragma once

// Test access to the metronome's insides: its timer and the picture the
// last beat chose. Not part of the public interface.

#include "music/metronome/Metronome.h"

namespace QMMusic {

class MetronomeTestAccess
{
public:
    static QTimer& timer(Metronome& m) { return m.m_timer; }
    static QString overlayName(const Metronome& m) { return m.m_overlayName; }
    static int barPosition(const Metronome& m) { return m.m_barPosition; }
    static void setResourcesPath(Metronome& m, const QString& path) { m.m_resourcesPath = path; }
    // The beat grid follows this clock (nanoseconds) from now on.
    static void setClock(Metronome& m, std::function<qint64()> clock) { m.m_clock = std::move(clock); }
};

} // namespace QMMusic
