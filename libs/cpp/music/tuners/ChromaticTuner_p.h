#pragma once

// For tests and the pitch benchmark: the period search with a choice of the
// sub-multiple rule, and direct access to the note mapping.

#include "music/tuners/ChromaticTuner.h"

namespace QMMusic {

enum class SubMultipleRule {
    // A tested multiple of the period is strong when the parabola through
    // the local maximum nearest to it reaches 0.9 of the best correlation.
    PeakParabola,
    // Only the whole-lag cell nearest to the multiple counts. It misses the
    // peaks of short periods, which fall between cells.
    NearestCell,
};

double estimatePeriod(const double* x, int n, int minLag, int maxLag, double& quality, SubMultipleRule rule);

class ChromaticTunerAccess
{
public:
    // Maps frequency onto the working table as an analysis that found it.
    static void mapFrequency(ChromaticTuner& tuner, double frequency)
    {
        tuner.m_frequency = frequency;
        tuner.findNearestNote();
    }
    static const QVector<ChromaticTuner::Note>& notes(const ChromaticTuner& tuner) { return tuner.m_notes; }
};

} // namespace QMMusic
