#pragma once

#include <QString>

namespace QMMusic {

// The style sheet of an application whose pages are chord-chart pages: the
// chord pages' widgets by their object names, and the page bar, the shell's
// dialogs, the tuner panels and the instrument chooser, which share it.
// Sizes come from the screen: a small screen gets smaller panel buttons
// and a smaller transposer font.
QString chordsStyleSheet(bool smallScreen);

// Sets chordsStyleSheet for the current screen on the whole application,
// replacing the sheet in force.
void buildChordsStyleSheet();

} // namespace QMMusic
