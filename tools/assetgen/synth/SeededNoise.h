#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace SampleSynth {

// The 64-bit FNV-1a hash of the bytes.
quint64 fnv1a64(const QByteArray& bytes);

// Uniform noise from a 64-bit seed (SplitMix64): the same seed gives the
// same values on every machine and in every build.
class SeededNoise
{
public:
    explicit SeededNoise(quint64 seed)
        : m_state(seed)
    {
    }

    quint64 nextBits();
    // Uniform in [-1, 1).
    double next();

private:
    quint64 m_state;
};

} // namespace SampleSynth
