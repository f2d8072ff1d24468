#pragma once

#include <QObject>
#include <QString>

namespace QMMusic {

// What the capture tells a tuner display after each block of sound.
class ChromaticTunerView
{
public:
    // The block was too quiet: show no note.
    virtual void clearNote() = 0;
    // note without octave digit ("A#"); deviation in gauge units, about
    // -3.85 to 3.85, positive when sharp.
    virtual void showNote(const QString& note, int octave, float frequency, float deviation) = 0;

protected:
    ~ChromaticTunerView() = default;
};

} // namespace QMMusic

Q_DECLARE_INTERFACE(QMMusic::ChromaticTunerView, "ChromaticTunerView")
