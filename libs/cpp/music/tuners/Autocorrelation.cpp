#include "music/tuners/Autocorrelation.h"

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
    }

    int size() const { return m_n; }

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

void lagProducts(const double* x, int n, int first, int last, const double* head, const double* tail, double* out)
{
    // No wrap-around for lags up to last: n + last values fit.
    int log2n = 1;
    while (log2n < 25 && (1 << log2n) < n + last + 1)
        ++log2n;
    if ((1 << log2n) < n + last + 1) {
        for (int lag = first; lag <= last; ++lag) {
            double sum = 0;
            for (int i = 0; i < n - lag; ++i)
                sum += x[i] * x[i + lag];
            out[lag] = sum;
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
    fft.transform(a, true);

    // The transform's rounding error stays near a small multiple of
    // eps * log2(size) * energy; against the normalising energies of a
    // quiet stretch that can grow past what the search may tolerate.
    const double bound = 8 * 2.3e-16 * log2n * energy;
    for (int lag = first; lag <= last; ++lag) {
        const int pairs = n - lag;
        const double norm = std::sqrt(head[pairs] * tail[lag]);
        if (!(norm > 0) || bound / norm > 1e-13 || !std::isfinite(energy)) {
            double sum = 0;
            for (int i = 0; i < pairs; ++i)
                sum += x[i] * x[i + lag];
            out[lag] = sum;
        } else {
            out[lag] = a[size_t(lag)].real() / fft.size();
        }
    }
}

} // namespace QMMusic
