/*
 * Two radix-2 complex FFTs over split real and imaginary float arrays. Math::fft and
 * Math::inverseFft run a one-shot transform: they reorder into bit-reversed order first, then
 * compute butterflies with a twiddle factor advanced by recurrence. MFft precomputes a
 * bit-reversal table and per-index cosines and sines for one size; it runs the butterflies first
 * and reorders last. Both divide by n only in the forward direction. For a size they refuse, both
 * warn and leave the arrays untouched.
 */
#include "MTools/Fft.h"
#include "MTools/SeriesMath.h"
#include "MTools/ToolsLogging.h"

#include <cmath>
#include <utility>

namespace {

// Largest log2 size an MFft accepts, so its tables hold at most 32768 entries.
const int kMaxMFftLog2 = 15;
// Upper bound on a Math::fft size: the largest power of two a qint32 holds.
const qint32 kMaxMathFft = qint32(1) << 30;

bool isPowerOfTwo(qint32 n)
{
    // A power of two has exactly one bit set, so clearing its lowest set bit with n & (n - 1)
    // leaves 0; 12 & 11 gives 8, so 12 is refused.
    return n >= 1 && n <= kMaxMathFft && (n & (n - 1)) == 0;
}

// Reordering first, then butterflies whose twiddle factor advances by one
// complex multiplication per step from the series cosine and sine.
void seriesFft(qint32 size, float* re, float* im, bool inverse)
{
    if (!isPowerOfTwo(size)) {
        qCWarning(MTools::lcTools, "MTools::Math: FFT size %d is not a power of two from 1 to 2^30; nothing done",
                  size);
        return;
    }
    const qint64 n = size;
    // A single point is its own transform; dividing by n = 1 leaves it unchanged.
    if (n == 1) {
        if (!inverse) {
            re[0] /= 1.0f;
            im[0] /= 1.0f;
        }
        return;
    }
    // j walks the bit-reversed counterpart of i: adding one to a reversed number clears its
    // leading ones from the top (b halving each time), then sets the next bit. For n = 8, i = 1,
    // 2, 3 give j = 4, 2, 6. Swapping only when i < j exchanges each pair once; 0 and n - 1
    // reverse to themselves and are skipped.
    qint64 j = 0;
    for (qint64 i = 1; i <= n - 2; ++i) {
        qint64 b = n / 2;
        while (b <= j) {
            j -= b;
            b /= 2;
        }
        j += b;
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
    }
    // span is the butterfly group size, 2, 4, ..., n; each group pairs entries h apart, and their
    // twiddle angle steps by pi / h.
    for (qint64 span = 2; span <= n; span *= 2) {
        const qint64 h = span / 2;
        const float theta = 3.1415927f / float(h);
        const float c = MTools::Math::cos(theta);
        // The forward transform steps by e^(-i theta), the inverse by e^(+i theta).
        const float q = inverse ? MTools::Math::sin(theta) : -MTools::Math::sin(theta);
        // The twiddle starts at 1 and is rotated once per k; it is kept in long double, so the
        // repeated rotations accumulate at more than float precision.
        long double wr = 1.0L;
        long double wi = 0.0L;
        for (qint64 k = 0; k < h; ++k) {
            // Every group of span entries uses the same twiddle for its k-th pair.
            for (qint64 e = k; e < n; e += span) {
                const long double tr = wr * re[e + h] - wi * im[e + h];
                const long double ti = wr * im[e + h] + wi * re[e + h];
                re[e + h] = float(re[e] - tr);
                im[e + h] = float(im[e] - ti);
                re[e] = float(re[e] + tr);
                im[e] = float(im[e] + ti);
            }
            // Multiplies w by (c + i q); nextWr holds the new real part so the imaginary part can
            // still use the old wr.
            const long double nextWr = wr * c - wi * q;
            wi = wr * q + wi * c;
            wr = nextWr;
        }
    }
    // Only the forward transform scales, so forward then inverse returns the input.
    if (!inverse) {
        for (qint64 i = n - 1; i >= 0; --i) {
            re[i] /= float(n);
            im[i] /= float(n);
        }
    }
}

} // namespace

namespace MTools {

void Math::fft(const qint32& n, float* re, float* im)
{
    seriesFft(n, re, im, false);
}

void Math::inverseFft(const qint32& n, float* re, float* im)
{
    seriesFft(n, re, im, true);
}

MFft::MFft(qint32 log2n) : m_log2n(log2n)
{
    // An out-of-range size leaves the tables empty. isValid() and size() then report it as
    // refused, and transform() does nothing.
    if (log2n < 0 || log2n > kMaxMFftLog2) {
        qCWarning(lcTools, "MTools::MFft: log2 n = %d is outside 0..%d; the transform will do nothing", log2n,
                  kMaxMFftLog2);
        return;
    }
    const qint32 n = qint32(1) << log2n;
    m_table.resize(size_t(n));
    // Reverses the low log2n bits of i: for log2n = 3, i = 3 (011) becomes 6 (110).
    for (qint32 i = n - 1; i >= 0; --i) {
        qint32 reversed = 0;
        for (qint32 b = 0; b < log2n; ++b)
            reversed |= ((i >> b) & 1) << (log2n - 1 - b);
        m_table[size_t(i)] = reversed;
    }
    // The angle of a butterfly depends only on the table entry that selects
    // it, so each cosine and sine is computed once here, exactly as the
    // butterfly would compute it.
    m_cos.resize(size_t(n));
    m_sin.resize(size_t(n));
    for (qint32 m = 0; m < n; ++m) {
        // m_cos[m] and m_sin[m] hold the cosine and sine of 2 pi m / n; the angle is rounded to
        // float before the double functions take it.
        const float angle = float(double(m) * 6.283185 / double(n));
        m_cos[size_t(m)] = float(std::cos(double(angle)));
        m_sin[size_t(m)] = float(std::sin(double(angle)));
    }
}

MFft::~MFft() = default;

bool MFft::isValid() const
{
    // A valid size always has at least one entry, since n = 2^log2n is at least 1.
    return !m_table.empty();
}

qint32 MFft::size() const
{
    return qint32(m_table.size());
}

const std::vector<qint32>& MFft::reversalTable() const
{
    return m_table;
}

void MFft::transform(float* re, float* im, bool inverse) const
{
    if (!isValid()) {
        qCWarning(lcTools, "MTools::MFft: refused size (log2 n = %d); nothing done", m_log2n);
        return;
    }
    const qint32 n = size();
    qint32 half = n / 2;
    // half starts at n / 2 and halves each stage, over log2n stages. Block c of 2 * half entries
    // takes its twiddle from m_table[c / half]. For n = 8 at the second stage (half = 2), the
    // blocks at c = 0 and 4 use entries 0 and 2; these reverse to 0 and 2, giving angles 0 and pi
    // / 2.
    for (qint32 stage = 0; stage < m_log2n; ++stage) {
        for (qint32 c = 0; c < n; c += 2 * half) {
            const qint32 m = m_table[size_t(c / half)];
            const float cw = m_cos[size_t(m)];
            const float sw = inverse ? -m_sin[size_t(m)] : m_sin[size_t(m)];
            for (qint32 j = c; j < c + half; ++j) {
                const float xr = re[j + half];
                const float xi = im[j + half];
                // In the forward transform, (g, h) is the lower element times cos - i sin of the
                // angle; the inverse flips the sign of the sine.
                const float g = xr * cw + xi * sw;
                const float h = xi * cw - xr * sw;
                re[j + half] = re[j] - g;
                im[j + half] = im[j] - h;
                re[j] += g;
                im[j] += h;
            }
        }
        half /= 2;
    }
    // The butterflies leave results in bit-reversed order; swapping j with its reversed index when
    // j < t restores natural order, touching each pair once.
    for (qint32 j = 0; j < n; ++j) {
        const qint32 t = m_table[size_t(j)];
        if (j < t) {
            std::swap(re[j], re[t]);
            std::swap(im[j], im[t]);
        }
    }
    if (!inverse) {
        const float scale = 1.0f / float(n);
        for (qint32 j = 0; j < n; ++j) {
            re[j] *= scale;
            im[j] *= scale;
        }
    }
}

} // namespace MTools
