#pragma once

#include <QString>

namespace QMMusic {

// The chord pictures (key pictures and photos) live in the binary bundle
// "chordart.rcc" of the resources folder, registered once per process so
// that they load by their ":/" names. True once registered; a missing or
// broken bundle is logged once and leaves the pictures empty.
bool registerChordArt();

// The resource folder of the chord pictures, ending with a slash.
QString chordArtFolder();

} // namespace QMMusic
