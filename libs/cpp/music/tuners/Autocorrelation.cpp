#include "music/tuners/Autocorrelation.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace QMMusic {

namespace {

using Complex = std::complex<double>;

// An in-place radix-2 complex FFT of one size, its tables made once.
class Fft
{
public:
    explicit Fft(int log2n)
        : m_n(1 << log2n)
        , m_reversed(size_t(m_n))
        , m_twiddles(size_t(m_n / 2))
    {
        for (int i = 0; i < m_n; ++i) {
            int r = 0;
            for (int b = 0; b < log2n; ++b)
                r |= ((i >> b) & 1) << (log2n - 1 - b);
            m_reversed[size_t(i)] = r;
        }
        for (int k = 0; k < m_n / 2; ++k)
            m_twiddles[size_t(k)] = std::polar(1.0, -2 * M_PI * k / m_n);
        m_halfShift.resize(size_t(m_n / 2));
        for (int k = 0; k < m_n / 2; ++k)
            m_halfShift[size_t(k)] = std::polar(1.0, M_PI * k / m_n);
    }

    int size() const { return m_n; }

    // exp(i pi k / size) for k below size / 2: the phase that moves the
    // inverse transform of bin k by half a value.
    const Complex& halfShift(int k) const { return m_halfShift[size_t(k)]; }

    // Forward without scaling; inverse is the conjugate transform.
    void transform(std::vector<Complex>& a, bool inverse) const
    {
        for (int i = 0; i < m_n; ++i) {
            const int r = m_reversed[size_t(i)];
            if (r > i)
                std::swap(a[size_t(i)], a[size_t(r)]);
        }
        for (int half = 1; half < m_n; half *= 2) {
            const int stride = m_n / (2 * half);
            for (int start = 0; start < m_n; start += 2 * half) {
                for (int k = 0; k < half; ++k) {
                    const Complex& w = m_twiddles[size_t(k * stride)];
                    const double wr = w.real();
                    const double wi = inverse ? -w.imag() : w.imag();
                    Complex& top = a[size_t(start + k)];
                    Complex& bottom = a[size_t(start + k + half)];
                    const double br = bottom.real(), bi = bottom.imag();
                    const double vr = br * wr - bi * wi;
                    const double vi = br * wi + bi * wr;
                    const double ur = top.real(), ui = top.imag();
                    top = Complex(ur + vr, ui + vi);
                    bottom = Complex(ur - vr, ui - vi);
                }
            }
        }
    }

private:
    int m_n;
    std::vector<int> m_reversed;
    std::vector<Complex> m_twiddles;
    std::vector<Complex> m_halfShift;
};

const Fft& fftFor(int log2n)
{
    // The tuner's block needs 2^13; other sizes are made when asked for.
    static const Fft common(13);
    if (log2n == 13)
        return common;
    thread_local std::vector<std::unique_ptr<Fft>> others(31);
    if (!others[size_t(log2n)])
        others[size_t(log2n)] = std::make_unique<Fft>(log2n);
    return *others[size_t(log2n)];
}

} // namespace

namespace {

double directProducts(const double* x, int n, int lag)
{
    double sum = 0;
    for (int i = 0; i < n - lag; ++i)
        sum += x[i] * x[i + lag];
    return sum;
}

} // namespace

void lagProducts(const double* x, int n, int first, int last, const double* head, const double* tail, double* out,
                 double* half)
{
    // No wrap-around for lags up to last: n + last values fit. Half lags
    // interpolate over every lag of the block, so they need the whole
    // two-sided correlation, 2n - 1 values, without overlap.
    const int needed = half ? std::max(n + last + 2, 2 * n - 1) : n + last + 1;
    int log2n = 1;
    while (log2n < 25 && (1 << log2n) < needed)
        ++log2n;
    if ((1 << log2n) < needed) {
        for (int lag = first; lag <= last; ++lag)
            out[lag] = directProducts(x, n, lag);
        if (half) {
            const double next = last + 1 < n ? directProducts(x, n, last + 1) : 0.0;
            for (int lag = first; lag <= last; ++lag)
                half[lag] = 0.5 * (out[lag] + (lag < last ? out[lag + 1] : next));
        }
        return;
    }
    const Fft& fft = fftFor(log2n);
    std::vector<Complex> a(size_t(fft.size()), Complex(0, 0));
    double energy = 0;
    for (int i = 0; i < n; ++i) {
        a[size_t(i)] = Complex(x[i], 0);
        energy += x[i] * x[i];
    }
    fft.transform(a, false);
    for (Complex& c : a)
        c = Complex(c.real() * c.real() + c.imag() * c.imag(), 0);
    if (half) {
        // The power spectrum is real and even, so one inverse transform
        // carries two real results: the lag products in its real part and,
        // from the spectrum moved by half a value, those at the half lags
        // in its imaginary part. The bin at half the size has no
        // half-value shift that keeps the result real; it is left out of
        // the second (zero-padded blocks hold almost nothing there).
        const int size = fft.size();
        a[0] = Complex(a[0].real(), a[0].real());
        for (int k = 1; k < size / 2; ++k) {
            const Complex& shift = fft.halfShift(k);
            const double up = a[size_t(k)].real();
            const double down = a[size_t(size - k)].real();
            // P + i P e^(+-i theta) = (P -+ P sin theta, P cos theta)
            a[size_t(k)] = Complex(up - up * shift.imag(), up * shift.real());
            a[size_t(size - k)] = Complex(down + down * shift.imag(), down * shift.real());
        }
    }
    fft.transform(a, true);

    // The transform's rounding error stays near a small multiple of
    // eps * log2(size) * energy; against the normalising energies of a
    // quiet stretch that can grow past what the search may tolerate.
    const double bound = 8 * 2.3e-16 * log2n * energy;
    // A cell is taken from the transform when its rounding error stays
    // far below its normalising energy; a lag without pairs is exactly 0.
    std::vector<char> reliable(size_t(last - first) + 2, 1);
    for (int lag = first; lag <= last + 1 && lag < n; ++lag) {
        const double norm = std::sqrt(head[n - lag] * tail[lag]);
        reliable[size_t(lag - first)] = norm > 0 && bound / norm <= 1e-13 && std::isfinite(energy);
    }
    for (int lag = first; lag <= last; ++lag) {
        if (reliable[size_t(lag - first)])
            out[lag] = a[size_t(lag)].real() / fft.size();
        else
            out[lag] = directProducts(x, n, lag);
    }
    if (half) {
        for (int lag = first; lag <= last; ++lag) {
            if (reliable[size_t(lag - first)] && reliable[size_t(lag - first) + 1]) {
                half[lag] = a[size_t(lag)].imag() / fft.size();
            } else {
                const double next = lag < last ? out[lag + 1] : directProducts(x, n, lag + 1);
                half[lag] = 0.5 * (out[lag] + next);
            }
        }
    }
}

} // namespace QMMusic
