#pragma once

#include "music/chords/knowledge/FretboardChordsAdviser.h"

namespace QMMusic {

// The fingering engine of a fretted instrument with 5 strings, such as
// a five-string bass. A formula of more than 5 notes is searched in each
// run of 5 consecutive notes.
class FiveStringsChordsAdviser : public FretboardChordsAdviser
{
    Q_OBJECT
public:
    explicit FiveStringsChordsAdviser(QObject* parent = nullptr);
};

} // namespace QMMusic
