/*
 * Derives a seed from bytes with FNV-1a and draws SplitMix64 values from it; each nextBits call
 * adds a fixed step to the state and scrambles the sum.
 */
#include "SeededNoise.h"

namespace SampleSynth {

quint64 fnv1a64(const QByteArray& bytes)
{
    quint64 hash = 14695981039346656037ULL;
    for (char c : bytes) {
        // The quint8 cast stops bytes above 127 from sign-extending into the hash.
        hash ^= quint8(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

quint64 SeededNoise::nextBits()
{
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double SeededNoise::next()
{
    // The top 53 bits as a fraction in [0, 1), then to [-1, 1).
    return double(nextBits() >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

} // namespace SampleSynth
