#pragma once

#include "music/chords/knowledge/FretboardChordsAdviser.h"

namespace QMMusic {

// The fingering engine of a fretted instrument with 3 strings, such as
// a balalaika. A formula of more than 3 notes is searched in each run of 3
// consecutive notes.
class ThreeStringsChordsAdviser : public FretboardChordsAdviser
{
    Q_OBJECT
public:
    explicit ThreeStringsChordsAdviser(QObject* parent = nullptr);
};

} // namespace QMMusic
