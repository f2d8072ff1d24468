#pragma once

// Lets a test stand in for the trainer's clock.

#include "music/notes/NotesTrainerWidget.h"

namespace QMMusic {

struct NotesTrainerClock
{
    // The milliseconds the run has lasted, as the clock reads them; an empty
    // function gives the real clock back.
    static void setElapsedSource(NotesTrainerWidget& trainer, std::function<qint64()> source)
    {
        trainer.m_elapsedSource = std::move(source);
    }
};

} // namespace QMMusic
