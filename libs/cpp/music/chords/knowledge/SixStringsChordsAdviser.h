#pragma once

#include "music/chords/knowledge/FretboardChordsAdviser.h"

namespace QMMusic {

// The fingering engine of a fretted instrument with 6 strings, such as
// a guitar or a six-string bass. Only fingerings whose muted strings lie
// at the edges are found: among strings 1 to 3 a run from string 1, among
// strings 4 to 6 a run up to string 6. A formula of more notes than
// strings has no fingering.
class SixStringsChordsAdviser : public FretboardChordsAdviser
{
    Q_OBJECT
public:
    explicit SixStringsChordsAdviser(QObject* parent = nullptr);
};

} // namespace QMMusic
