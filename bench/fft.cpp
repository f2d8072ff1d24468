// Time per transform and accuracy of both FFTs against single-precision
// FFTW (FFTW_MEASURE), and their error against double-precision FFTW.
// Targets at n = 1024: MFft within 20x of FFTW, Math::fft within 50x.
#include "MTools/Fft.h"
#include "MTools/SeriesMath.h"

#include <fftw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Microseconds per call, from enough calls to fill a quarter of a second.
double microsecondsPerCall(const std::function<void()>& call)
{
    // The first call is not timed, so first-use costs are not counted.
    call();
    long calls = 0;
    const auto start = Clock::now();
    auto now = start;
    do {
        // Calls run in batches of 16, so the clock is read once per batch. For example, 4096 calls
        // in 251 ms give 61.28 us per call.
        for (int i = 0; i < 16; ++i)
            call();
        calls += 16;
        now = Clock::now();
    } while (now - start < std::chrono::milliseconds(250));
    return std::chrono::duration<double, std::micro>(now - start).count() / double(calls);
}

// Largest error against the double-precision spectrum over its RMS.
double relativeError(const std::vector<float>& re, const std::vector<float>& im,
                     const std::function<void(std::vector<float>&, std::vector<float>&)>& forward)
{
    const int n = int(re.size());
    fftw_complex* exact = fftw_alloc_complex(size_t(n));
    // The plan is made before the data is written; FFTW_ESTIMATE planning leaves the array
    // untouched.
    fftw_plan plan = fftw_plan_dft_1d(n, exact, exact, FFTW_FORWARD, FFTW_ESTIMATE);
    for (int i = 0; i < n; ++i) {
        exact[i][0] = re[size_t(i)];
        exact[i][1] = im[size_t(i)];
    }
    // This is a double-precision forward transform, in place and not normalized.
    fftw_execute(plan);
    // The transform works on copies, so re and im stay the same input for every comparison.
    std::vector<float> r = re, m = im;
    forward(r, m);
    double sumSquares = 0, worst = 0;
    for (int i = 0; i < n; ++i) {
        // The reference spectrum is divided by n, so each transform under test is judged as
        // returning the spectrum scaled by 1/n. The FFTW lambda below divides by n to match.
        const double er = exact[i][0] / n, ei = exact[i][1] / n;
        sumSquares += er * er + ei * ei;
        worst = std::max(worst, std::hypot(r[size_t(i)] - er, m[size_t(i)] - ei));
    }
    fftw_destroy_plan(plan);
    fftw_free(exact);
    // The result is the worst absolute error over the reference's RMS magnitude: a worst error of
    // 1e-6 against an RMS of 0.04 gives 2.5e-5.
    return worst / std::sqrt(sumSquares / n);
}

} // namespace

int main()
{
    // A fixed seed means every run times the same input.
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::printf("%6s %12s %12s %12s %9s %9s %11s %11s %11s\n", "n", "MFft us", "Math us", "FFTW us", "MFft/x",
                "Math/x", "MFft err", "Math err", "FFTWf err");
    // n takes the values 256, 1024, 4096 and 32768.
    for (int log2n : {8, 10, 12, 15}) {
        const int n = 1 << log2n;
        std::vector<float> re(static_cast<size_t>(n)), im(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            re[size_t(i)] = value(rng);
            im[size_t(i)] = value(rng);
        }

        // Our transforms work in place: alternate forward and inverse so the
        // data keeps its scale.
        const MTools::MFft mfft(log2n);
        std::vector<float> r = re, m = im;
        bool inverse = false;
        const double mfftTime = microsecondsPerCall([&] {
            mfft.transform(r.data(), m.data(), inverse);
            inverse = !inverse;
        });
        // Fresh copies let Math's timing start from the same input as MFft's.
        r = re, m = im;
        inverse = false;
        const double mathTime = microsecondsPerCall([&] {
            if (inverse)
                MTools::Math::inverseFft(n, r.data(), m.data());
            else
                MTools::Math::fft(n, r.data(), m.data());
            inverse = !inverse;
        });

        fftwf_complex* in = fftwf_alloc_complex(size_t(n));
        fftwf_complex* out = fftwf_alloc_complex(size_t(n));
        // FFTW_MEASURE plans by running transforms on in and out, so in is filled only after
        // planning.
        fftwf_plan plan = fftwf_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE);
        for (int i = 0; i < n; ++i) {
            in[i][0] = re[size_t(i)];
            in[i][1] = im[size_t(i)];
        }
        // The plan is out of place and in is never changed, so every call transforms the same
        // data.
        const double fftwTime = microsecondsPerCall([&] { fftwf_execute(plan); });

        const double mfftError = relativeError(re, im, [&](std::vector<float>& a, std::vector<float>& b) {
            mfft.transform(a.data(), b.data(), false);
        });
        const double mathError = relativeError(re, im, [&](std::vector<float>& a, std::vector<float>& b) {
            MTools::Math::fft(n, a.data(), b.data());
        });
        const double fftwError = relativeError(re, im, [&](std::vector<float>& a, std::vector<float>& b) {
            // This reuses the timed plan, and in still holds re and im. The vectors a and b are
            // not read; they are only overwritten with out divided by n.
            fftwf_execute(plan);
            for (int i = 0; i < n; ++i) {
                a[size_t(i)] = out[i][0] / float(n);
                b[size_t(i)] = out[i][1] / float(n);
            }
        });
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);

        // The ratios are time over FFTW's time: 40 us against 2 us prints 20.0, just within MFft's
        // target at n = 1024.
        std::printf("%6d %12.2f %12.2f %12.2f %9.1f %9.1f %11.2e %11.2e %11.2e\n", n, mfftTime, mathTime, fftwTime,
                    mfftTime / fftwTime, mathTime / fftwTime, mfftError, mathError, fftwError);
    }
    return 0;
}
