/*
 * Maps an instrument word to its voice and sound parameters through a fixed table searched in
 * order; fields that a voice does not use are zero.
 */
#include "Timbres.h"

namespace SampleSynth {

namespace {

// One table entry; the fields after the word are copied one by one into a Timbre.
struct Row
{
    const char* word;
    Voice voice;
    double pluckPoint;
    double decaySeconds;
    double partialLimitHz;
    double bodyScale;
};

// Some words share their values, such as bass and bassguitar or violin and violine, so either
// spelling renders the same sound.
const Row kTimbres[] = {
    {"guitar", Voice::Plucked, 0.18, 1.8, 0.0, 0.0},
    {"bassguitar", Voice::Plucked, 0.12, 2.5, 3000.0, 0.0},
    {"bass", Voice::Plucked, 0.12, 2.5, 3000.0, 0.0},
    {"ukulele", Voice::Plucked, 0.25, 0.9, 0.0, 0.0},
    {"banjo", Voice::Plucked, 0.10, 0.6, 9000.0, 0.0},
    {"mandolin", Voice::Plucked, 0.15, 0.8, 0.0, 0.0},
    {"balalaika", Voice::Plucked, 0.20, 0.8, 0.0, 0.0},
    {"dombra", Voice::Plucked, 0.30, 1.2, 0.0, 0.0},
    {"piano", Voice::Struck, 0.0, 0.0, 0.0, 0.0},
    {"violine", Voice::Bowed, 0.0, 0.0, 0.0, 1.0},
    {"violin", Voice::Bowed, 0.0, 0.0, 0.0, 1.0},
    {"viola", Voice::Bowed, 0.0, 0.0, 0.0, 0.85},
    {"cello", Voice::Bowed, 0.0, 0.0, 0.0, 0.5},
    {"doublebass", Voice::Bowed, 0.0, 0.0, 0.0, 0.3},
};

} // namespace

bool timbreOf(const QString& word, Timbre* timbre)
{
    for (const Row& row : kTimbres) {
        // The match is exact and case-sensitive; when no row matches, the Timbre is left
        // unchanged.
        if (word == QLatin1String(row.word)) {
            timbre->voice = row.voice;
            timbre->pluckPoint = row.pluckPoint;
            timbre->decaySeconds = row.decaySeconds;
            timbre->partialLimitHz = row.partialLimitHz;
            timbre->bodyScale = row.bodyScale;
            return true;
        }
    }
    return false;
}

} // namespace SampleSynth
