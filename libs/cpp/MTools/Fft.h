#pragma once

#include <QtGlobal>

#include <vector>

namespace MTools {

// In-place radix-2 complex FFT of one size n = 2^log2n, 0 <= log2n <= 15,
// over separate real and imaginary float arrays. The forward transform
// multiplies by e^(-i 2 pi t k / n) and divides by n; the inverse does not
// scale, so forward then inverse gives the input back. An object made for
// any other size refuses to transform (with a warning) and leaves the
// arrays untouched.
class MFft
{
public:
    explicit MFft(qint32 log2n);
    virtual ~MFft();

    bool isValid() const;
    // n, or 0 for a refused size.
    qint32 size() const;
    // Entry i is i with its lowest log2n bits reversed.
    const std::vector<qint32>& reversalTable() const;

    void transform(float* re, float* im, bool inverse) const;

private:
    std::vector<qint32> m_table;
    qint32 m_log2n;
    // Twiddle factors by the reversed index that selects them.
    std::vector<float> m_cos;
    std::vector<float> m_sin;
};

} // namespace MTools
