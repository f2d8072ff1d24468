#pragma once

// For tests: what the gauge's last paint drew.

#include "music/tuners/ChromaticWidget.h"

namespace QMMusic {

class ChromaticWidgetAccess
{
public:
    // The indicator's suffix, as "0_0" or "2_1"; empty when none was drawn
    // (also after a paint of the background alone).
    static QString indicator(const ChromaticWidget& gauge) { return gauge.m_paintedIndicator; }
    // Invalid when no text was drawn.
    static QColor noteColour(const ChromaticWidget& gauge) { return gauge.m_paintedNoteColour; }
    // The note and frequency texts drawn; empty when none were.
    static QStringList texts(const ChromaticWidget& gauge) { return gauge.m_paintedTexts; }
    static QSize pictureSize(const ChromaticWidget& gauge) { return gauge.m_pixmaps[0].size(); }
};

} // namespace QMMusic
