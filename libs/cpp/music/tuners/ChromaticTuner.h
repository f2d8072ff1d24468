#pragma once

#include <QString>
#include <QVector>

namespace QMMusic {

class ChromaticTunerAccess;

// Finds the fundamental period of a block of audio values (full scale +-1)
// by normalised autocorrelation and names the nearest note of an
// equal-tempered table from A0 to C8 that follows any A4 reference.
class ChromaticTuner
{
public:
    struct Note
    {
        QString name; // with its octave digit, as "A#4"
        double frequency;
    };

    ChromaticTuner();
    virtual ~ChromaticTuner();

    void setA4(const double& a4);

    // Each reads the first bufferSize() values.
    void detectNote(const double* samples);
    void detectFrequency(const double* samples);
    void analyze(const double* samples, bool frequencyOnly);

    // The period of the first n values in values (fractional), or 0 when they
    // show no peak between minLag and maxLag; quality gets the correlation at
    // the chosen lag, or 0.
    static double estimatePeriod(const double* x, int n, int minLag, int maxLag, double& quality);

    void findNearestNote();

    QString noteName() const;
    int octave() const { return m_octave; }
    // In tenths of the local semitone step; positive is sharp.
    float deviation() const { return float(m_deviation / 1000); }
    float frequency() const { return float(m_frequency); }
    QString nearestNote() const { return m_nearestNote; }

    void setFrequencyRange(const double& min, const double& max);
    void setSampleRate(const double& rate);
    int sampleRate() const { return int(m_sampleRate); }
    int bufferSize() const { return m_bufferSize; }

    void printInfo() const;
    void printNotes() const;

private:
    friend class ChromaticTunerAccess;

    void deriveLags();

    double m_sampleRate = 44100;
    QString m_nearestNote;
    double m_deviation = 0;
    int m_octave = -1;
    double m_frequency = 0;
    double m_minFrequency = 27.5;
    double m_maxFrequency = 4186;
    int m_minLag = 9;
    int m_maxLag = 1604;
    int m_bufferSize = 3208;
    double m_baseA4 = 440;
    QVector<Note> m_notes;
    QVector<Note> m_baseNotes;
};

} // namespace QMMusic
