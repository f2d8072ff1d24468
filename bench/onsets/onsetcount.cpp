// Counts the sounds in a raw recording (signed 16-bit little-endian mono,
// 44100 Hz): onsetcount FILE [SKIP_MS]. Prints the count.
#include "OnsetDetector.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    // Exit status 2 marks a usage or open error; 0 follows a finished count.
    if (argc < 2) {
        std::fprintf(stderr, "usage: onsetcount FILE [SKIP_MS]\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "rb");
    if (!file) {
        std::fprintf(stderr, "onsetcount: cannot open %s\n", argv[1]);
        return 2;
    }
    std::vector<int16_t> samples;
    // Reads in blocks of 4096 samples; fread counts whole elements, so a trailing odd byte is
    // dropped.
    int16_t block[4096];
    size_t got;
    while ((got = std::fread(block, sizeof(int16_t), 4096, file)) > 0)
        samples.insert(samples.end(), block, block + got);
    std::fclose(file);
    Onsets::Options options;
    const double skipMs = argc > 2 ? std::atof(argv[2]) : 100.0;
    // Holdoff in samples: the default 100 ms gives 4410, and a non-numeric SKIP_MS reads as 0.
    options.holdoff = int(skipMs * options.sampleRate / 1000);
    const auto onsets = Onsets::detect(samples.data(), long(samples.size()), options);
    std::printf("%zu\n", onsets.size());
    return 0;
}
