// The tuner's pitch detector beside aubio's yin and yinfft, and beside its
// own search with the sub-multiple test reading only whole-lag cells.
// Signals at A4 = 440: every note A0 to C8 at -37, 0 and +23 cents, as a
// sine and as a plucked string (bass voice up to E3, guitar above, read
// 0.3 s after the pluck), clean and with white noise at 40 and 20 dB SNR.
// Ours reads 3208 values, yin and yinfft 4096 of the same signal.
// Targets for ours: sines median <= 0.1 cent, plucks median <= 1 cent,
// gross errors (over 50 cents off, or no reading) <= 1 % over all sets,
// time per analysis <= 1.5 x yin's. A miss exits 1.
#include "music/tuners/ChromaticTuner.h"
#include "music/tuners/ChromaticTuner_p.h"

#include "SampleVoice.h"

#include <aubio/aubio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

const double kRate = 44100;
const int kOurs = 3208;
const int kAubio = 4096;
const int kLength = kAubio; // every signal holds what the longest reader needs

using Signal = std::vector<double>;
using Detector = std::function<double(const Signal&)>; // Hz, 0 for none

Signal sine(double frequency)
{
    Signal s(kLength);
    for (int i = 0; i < kLength; ++i)
        s[size_t(i)] = 0.5 * std::sin(2 * M_PI * frequency * i / kRate + 0.3);
    return s;
}

// A plucked string detuned by cents: the synthesizer's rendering read
// faster or slower, by linear interpolation.
Signal pluck(int midi, double cents)
{
    SampleSynth::SampleFile file;
    file.word = midi <= 52 ? QStringLiteral("bass") : QStringLiteral("guitar");
    file.voice = SampleSynth::Voice::Plucked;
    file.a4 = 440;
    file.midi = midi;
    std::vector<float> rendered;
    QString error;
    if (!SampleSynth::renderSample(file, &rendered, &error)) {
        std::fprintf(stderr, "bench_pitch: %s\n", qPrintable(error));
        std::exit(2);
    }
    const double ratio = std::pow(2.0, cents / 1200);
    Signal s(kLength);
    for (int i = 0; i < kLength; ++i) {
        const double at = (0.3 * kRate + i) * ratio;
        const size_t j = size_t(at);
        const double t = at - double(j);
        s[size_t(i)] = (1 - t) * rendered[j] + t * rendered[j + 1];
    }
    return s;
}

Signal withNoise(const Signal& clean, double snrDb, std::mt19937& random)
{
    double power = 0;
    for (double v : clean)
        power += v * v;
    power /= double(clean.size());
    std::normal_distribution<double> noise(0, std::sqrt(power / std::pow(10, snrDb / 10)));
    Signal s = clean;
    for (double& v : s)
        v += noise(random);
    return s;
}

struct Case
{
    int set; // kind * 3 + noise
    double frequency;
    Signal signal;
};

const char* const kSetNames[] = {"sine clean", "sine 40 dB", "sine 20 dB", "pluck clean", "pluck 40 dB", "pluck 20 dB"};

struct Stats
{
    double median = 0;
    double p95 = 0;
    double grossRate = 0;
};

double percentile(std::vector<double> v, double q)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v[size_t(std::min<double>(double(v.size()) - 1, std::floor(q * double(v.size() - 1) + 0.5)))];
}

// Over the sets first .. last.
Stats measure(const std::vector<Case>& cases, const Detector& detect, int first, int last)
{
    std::vector<double> errors;
    int gross = 0, count = 0;
    for (const Case& c : cases) {
        if (c.set < first || c.set > last)
            continue;
        ++count;
        const double f = detect(c.signal);
        const double cents = f > 0 ? 1200 * std::log2(f / c.frequency) : NAN;
        if (!(std::fabs(cents) <= 50))
            ++gross;
        else
            errors.push_back(std::fabs(cents));
    }
    return {percentile(errors, 0.5), percentile(errors, 0.95), count ? double(gross) / count : 0.0};
}

double microseconds(const Detector& detect, const Signal& signal)
{
    std::vector<double> times;
    volatile double sink = 0;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        sink = sink + detect(signal);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return percentile(times, 0.5);
}

Detector aubioDetector(const char* method)
{
    aubio_pitch_t* pitch = new_aubio_pitch(method, kAubio, kAubio, uint_t(kRate));
    aubio_pitch_set_unit(pitch, "Hz");
    aubio_pitch_set_silence(pitch, -90);
    fvec_t* in = new_fvec(kAubio);
    fvec_t* out = new_fvec(1);
    // The objects live as long as the process.
    return [pitch, in, out](const Signal& s) {
        for (int i = 0; i < kAubio; ++i)
            in->data[i] = smpl_t(s[size_t(i)]);
        aubio_pitch_do(pitch, in, out);
        return double(out->data[0]);
    };
}

} // namespace

int main()
{
    std::mt19937 random(440);
    std::vector<Case> cases;
    for (int midi = 21; midi <= 108; ++midi) {
        for (double cents : {-37.0, 0.0, 23.0}) {
            const double f = 440 * std::pow(2.0, (midi - 69) / 12.0 + cents / 1200);
            const Signal kinds[2] = {sine(f), pluck(midi, cents)};
            for (int kind = 0; kind < 2; ++kind) {
                cases.push_back({kind * 3, f, kinds[kind]});
                cases.push_back({kind * 3 + 1, f, withNoise(kinds[kind], 40, random)});
                cases.push_back({kind * 3 + 2, f, withNoise(kinds[kind], 20, random)});
            }
        }
    }

    QMMusic::ChromaticTuner tuner;
    const Detector ours = [&tuner](const Signal& s) {
        tuner.detectFrequency(s.data());
        return double(tuner.frequency());
    };
    const Detector asWritten = [](const Signal& s) {
        double quality = 0;
        const double period = QMMusic::estimatePeriod(s.data(), kOurs, 9, 1604, quality,
                                                      QMMusic::SubMultipleRule::NearestCell);
        return period > 0 ? kRate / period : 0.0;
    };
    const struct
    {
        const char* name;
        Detector detect;
    } rows[] = {{"ours", ours}, {"cells only", asWritten}, {"yin", aubioDetector("yin")},
                {"yinfft", aubioDetector("yinfft")}};

    const Signal timed = pluck(57, 0);
    std::vector<double> times;
    std::printf("%-12s %-12s %10s %10s %8s %10s\n", "detector", "set", "median c", "p95 c", "gross %", "us/call");
    Stats oursSines, oursPlucks, oursAll;
    for (const auto& row : rows) {
        const double us = microseconds(row.detect, timed);
        times.push_back(us);
        for (int set = 0; set < 6; ++set) {
            const Stats s = measure(cases, row.detect, set, set);
            std::printf("%-12s %-12s %10.4f %10.4f %8.2f %10s\n", row.name, kSetNames[set], s.median, s.p95,
                        100 * s.grossRate, "");
        }
        const Stats sines = measure(cases, row.detect, 0, 2);
        const Stats plucks = measure(cases, row.detect, 3, 5);
        const Stats all = measure(cases, row.detect, 0, 5);
        std::printf("%-12s %-12s %10.4f %10.4f %8.2f %10s\n", row.name, "all sines", sines.median, sines.p95,
                    100 * sines.grossRate, "");
        std::printf("%-12s %-12s %10.4f %10.4f %8.2f %10s\n", row.name, "all plucks", plucks.median, plucks.p95,
                    100 * plucks.grossRate, "");
        if (&row == &rows[0]) {
            oursSines = sines;
            oursPlucks = plucks;
            oursAll = all;
        }
        std::printf("%-12s %-12s %10.4f %10.4f %8.2f %10.1f\n", row.name, "all", all.median, all.p95,
                    100 * all.grossRate, us);
    }

    bool ok = true;
    auto check = [&ok](bool pass, const std::string& what) {
        std::printf("%s: %s\n", pass ? "met   " : "MISSED", what.c_str());
        ok = ok && pass;
    };
    check(oursSines.median <= 0.1, "sines: median <= 0.1 cent");
    check(oursPlucks.median <= 1, "plucks: median <= 1 cent");
    check(oursAll.grossRate <= 0.01, "gross errors <= 1 % over all sets");
    check(times[0] <= 1.5 * times[2], "time per analysis <= 1.5 x yin's");
    return ok ? 0 : 1;
}
