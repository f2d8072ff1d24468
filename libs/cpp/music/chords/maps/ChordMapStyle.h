#pragma once

#include <QString>

namespace QMMusic {

// Rules for the chord map pages' own widgets, appended to the chords style
// sheet by whoever shows a map page: the fret strip as dark wooden cells
// with a fret wire at the right (a nut on the first, pearl inlays on the
// marked frets, a lit ring on the checked one), the inversion buttons like
// the chord panel's buttons, and the tuning sound button's speaker.
QString chordMapStyleRules();

} // namespace QMMusic
