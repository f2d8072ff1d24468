// The onset detector on a synthetic recording: clicks over the ringing
// tails of bells and a faint noise floor, each onset found within two
// samples, none missing, none extra; and the least-squares grid.
#include "OnsetDetector.h"
#include "TestSupport.h"

#include <cmath>
#include <cstdint>
#include <random>

class TestOnsets : public QObject
{
    Q_OBJECT
private slots:
    void clicksOverBells_data();
    void clicksOverBells();
    void silenceHasNone();
    void grid();
};

void TestOnsets::clicksOverBells_data()
{
    QTest::addColumn<int>("intervalMs");
    QTest::addColumn<int>("jitter");
    QTest::newRow("120 bpm") << 500 << 0;
    QTest::newRow("208 bpm") << 288 << 0;
    QTest::newRow("208 bpm, uneven") << 288 << 40;
}

void TestOnsets::clicksOverBells()
{
    QFETCH(int, intervalMs);
    QFETCH(int, jitter);
    const int rate = 44100;
    const int beats = 24;
    // Beat spacing in samples: 500 ms gives 22050 and 288 ms gives 12700.
    const long interval = long(intervalMs) * rate / 1000;
    // Two spare intervals hold the 100 ms lead-in and the tail after the last beat; any sound
    // running past the end is cut by the loop bound.
    std::vector<double> mix(size_t(interval * (beats + 2)), 0.0);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> shift(-jitter, jitter);
    std::vector<long> truth;
    for (int n = 0; n < beats; ++n) {
        // The first beat lands at 4410 + 3 samples, so the detector has 100 ms of history; jitter
        // moves each beat by up to that many samples either way.
        const long at = rate / 10 + n * interval + shift(random) + 3;
        truth.push_back(at);
        const bool bell = n % 4 == 0;
        // Every fourth beat is a bell ringing 0.6 s (26460 samples), longer than either interval,
        // so the next clicks start over its decaying tail; a click lasts 1102 samples.
        const long length = bell ? long(0.6 * rate) : long(0.025 * rate);
        for (long k = 0; k < length && at + k < long(mix.size()); ++k) {
            const double t = double(k) / rate;
            double v;
            if (bell)
                v = 0.8 * std::exp(-t / 0.15) * std::sin(2 * M_PI * 880 * t + 0.3)
                    + 0.3 * std::exp(-t / 0.09) * std::sin(2 * M_PI * 2428.8 * t + 0.7);
            else
                v = 0.8 * std::exp(-t / 0.004) * std::sin(2 * M_PI * 2200 * t + 0.9);
            mix[size_t(at + k)] += v;
        }
    }
    // White noise with standard deviation 0.001, that is -60 dBFS, below the detector's default
    // -50 dBFS floor.
    std::normal_distribution<double> noise(0.0, std::pow(10.0, -60 / 20.0));
    std::vector<int16_t> pcm(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        pcm[i] = int16_t(std::lround(std::max(-1.0, std::min(1.0, mix[i] + noise(random))) * 32767));

    Onsets::Options options;
    // Holdoff is 40 % of the interval, 8820 samples at 120 bpm: well past a click, yet short of
    // the next beat even with 40 samples of jitter.
    options.holdoff = int(interval * 4 / 10);
    const std::vector<long> found = Onsets::detect(pcm.data(), long(pcm.size()), options);
    // Counts are compared first, so the index loop below stays within found.
    QCOMPARE(found.size(), truth.size());
    for (size_t i = 0; i < truth.size(); ++i)
        QVERIFY2(std::abs(found[i] - truth[i]) <= 2,
                 qPrintable(QString("beat %1: found %2, placed %3").arg(i).arg(found[i]).arg(truth[i])));
}

void TestOnsets::silenceHasNone()
{
    std::vector<int16_t> quiet(44100, 0);
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0.0, 0.001 * 32767);
    for (int16_t& s : quiet)
        s = int16_t(std::lround(noise(random)));
    QVERIFY(Onsets::detect(quiet.data(), long(quiet.size()), Onsets::Options()).empty());
}

void TestOnsets::grid()
{
    // Sums are n 4, Σx 6, Σy 3040, Σx² 14 and Σxy 7059, so d = 20, b = 9996 / 20 = 499.8 and a =
    // (3040 - 2998.8) / 4 = 10.3.
    const Onsets::Grid g = Onsets::fitGrid({{0, 10.0}, {1, 511.0}, {2, 1009.0}, {3, 1510.0}});
    QVERIFY(std::abs(g.b - 499.8) < 1e-9);
    QVERIFY(std::abs(g.a - 10.3) < 1e-9);
}

TV_TEST_MAIN_CORE(TestOnsets)
#include "tst_onsets.moc"
