#pragma once

#include "music/chords/knowledge/FretboardChordsAdviser.h"

namespace QMMusic {

// The fingering engine of a fretted instrument with 4 strings, such as
// a ukulele, a mandolin or a four-string bass. A formula of more than 4
// notes is searched in each run of 4 consecutive notes.
class FourStringsChordsAdviser : public FretboardChordsAdviser
{
    Q_OBJECT
public:
    explicit FourStringsChordsAdviser(QObject* parent = nullptr);
};

} // namespace QMMusic
