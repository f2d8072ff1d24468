#pragma once

#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

namespace QMMultiMedia {

// Reads Audio Interchange File Format files (form type "AIFF"; the
// compressed AIFC form is refused): the COMM chunk gives the format, the
// SSND chunk the audio, the first comment of a COMT chunk the file's
// comment. Sizes are big-endian and never trusted beyond the file. AIFF
// carries no bext or levl chunk, so the envelope always comes from an
// envelope file or a scan.
class AiffInput : public FileInput
{
public:
    AiffInput();
    ~AiffInput() override;

    const char* className() const override;
    // From the bits: 8 signed, 16 big-endian signed, 24 most significant
    // byte first; 0 for any other size (32-bit samples still read
    // big-endian and signed).
    quint16 fileSampleFormat() override;
    // Fails for files without COMM or SSND, AIFC, sample sizes other than
    // 8, 16, 24 or 32 bits, no channels, a rate outside 1..768000 Hz or an
    // SSND offset beyond its chunk.
    bool open(const char* path) override;
    const char* extensions() override;

private:
    bool parse();
};

} // namespace QMMultiMedia
