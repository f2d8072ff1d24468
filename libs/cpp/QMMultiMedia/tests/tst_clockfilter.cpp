// The stream clock against a made-up device whose clock points come with
// scheduling noise: where sounds are placed once the filter has settled,
// how fast it settles, and a device that runs off its nominal rate.
#include "QMMultiMedia/ClockFilter.h"
#include "TestSupport.h"

#include <cmath>
#include <random>

using namespace QMMultiMedia;

namespace {

constexpr double kRate = 44100;
constexpr qint64 kMs = 1000000;
constexpr qint64 kLatency = 3087; // 70 ms

enum class Noise { Late, Symmetric, LateBursts };

// A device that takes a block every 2 ms: the true place of frame f is
// f / rate seconds (the rate a little off the nominal one), and the point
// for it arrives shifted by the noise.
struct Device
{
    double ppm;
    Noise noise;
    std::mt19937 random{20240611};

    double trueRate() const { return kRate * (1 + ppm * 1e-6); }
    qint64 noiseNs(qint64 atNs)
    {
        std::uniform_real_distribution<double> five(0, 5.0 * kMs);
        std::exponential_distribution<double> small(1.0 / (0.1 * kMs));
        switch (noise) {
        case Noise::Late:
            return qint64(five(random));
        case Noise::Symmetric:
            return qint64(five(random) * 2 - 5.0 * kMs);
        case Noise::LateBursts: {
            // A busy machine: mostly prompt, but for 300 ms in every 5 s
            // every point comes 2 to 8 ms late.
            if (atNs % (5000 * kMs) < 300 * kMs)
                return qint64(2.0 * kMs + 6.0 * kMs * std::uniform_real_distribution<double>(0, 1)(random));
            return qint64(small(random));
        }
        }
        return 0;
    }
};

struct Placement
{
    double mean = 0;   // ms, the constant part of the error
    double spread = 0; // ms, the largest distance from that constant
    double worst = 0;  // ms, the largest error
};

// Feeds 30 s of points and measures, every 10 ms from settleMs on, where
// the filter puts the frame that truly goes out at that moment.
Placement run(Device device, int settleMs)
{
    ClockFilter filter(kRate, kLatency);
    const qint64 start = 1000 * kMs;
    std::vector<double> errors;
    for (qint64 t = 0; t < 30000 * kMs; t += 2 * kMs) {
        const qint64 frame = qint64(std::floor(device.trueRate() * double(t) * 1e-9));
        const qint64 frameTime = qint64(std::llround(double(frame) / device.trueRate() * 1e9));
        filter.addPoint(start + frameTime + device.noiseNs(frameTime), frame);
        if (t >= settleMs * kMs && t % (10 * kMs) == 0) {
            const double truth = device.trueRate() * double(t) * 1e-9;
            errors.push_back((filter.frameAt(start + t) - truth) / device.trueRate() * 1000);
        }
    }
    Placement p;
    for (double e : errors)
        p.mean += e / double(errors.size());
    for (double e : errors) {
        p.spread = std::max(p.spread, std::abs(e - p.mean));
        p.worst = std::max(p.worst, std::abs(e));
    }
    return p;
}

} // namespace

class TestClockFilter : public QObject
{
    Q_OBJECT
private slots:
    void settledPlacement_data();
    void settledPlacement();
    void firstSecond();
    void learnsTheRate_data();
    void learnsTheRate();
};

void TestClockFilter::settledPlacement_data()
{
    QTest::addColumn<int>("noise");
    QTest::addColumn<double>("ppm");
    QTest::addColumn<bool>("absolute");
    // Points that come up to 5 ms late: sounds go where they belong.
    QTest::newRow("late up to 5 ms") << int(Noise::Late) << 0.0 << true;
    QTest::newRow("late up to 5 ms, fast device") << int(Noise::Late) << 300.0 << true;
    QTest::newRow("late up to 5 ms, slow device") << int(Noise::Late) << -300.0 << true;
    QTest::newRow("busy stretches") << int(Noise::LateBursts) << 100.0 << true;
    // Points that scatter 5 ms either way: the line follows the earliest
    // ones, so every sound is placed the same few milliseconds off, and
    // their spacing, which is what is heard, holds.
    QTest::newRow("5 ms either way") << int(Noise::Symmetric) << 0.0 << false;
    QTest::newRow("5 ms either way, fast device") << int(Noise::Symmetric) << 300.0 << false;
    QTest::newRow("5 ms either way, slow device") << int(Noise::Symmetric) << -300.0 << false;
}

void TestClockFilter::settledPlacement()
{
    QFETCH(int, noise);
    QFETCH(double, ppm);
    QFETCH(bool, absolute);
    const Placement p = run(Device{ppm, Noise(noise)}, 5000);
    const QByteArray what = QString("mean %1 ms, spread %2 ms, worst %3 ms").arg(p.mean).arg(p.spread).arg(p.worst).toLatin1();
    QVERIFY2(p.spread <= 0.1, what);
    if (absolute)
        QVERIFY2(p.worst <= 0.1, what);
    else
        QVERIFY2(std::abs(p.mean - 5) <= 0.2, what);
}

void TestClockFilter::firstSecond()
{
    // Points that mostly come at once: the first sounds are placed well
    // before the loop has narrowed.
    const Placement p = run(Device{0, Noise::LateBursts}, 300);
    QVERIFY2(p.worst <= 0.1, qPrintable(QString("worst %1 ms").arg(p.worst)));
}

void TestClockFilter::learnsTheRate_data()
{
    QTest::addColumn<double>("ppm");
    QTest::newRow("nominal") << 0.0;
    QTest::newRow("fast") << 500.0;
    QTest::newRow("slow") << -500.0;
}

void TestClockFilter::learnsTheRate()
{
    QFETCH(double, ppm);
    Device device{ppm, Noise::Late};
    ClockFilter filter(kRate, kLatency);
    for (qint64 t = 0; t < 20000 * kMs; t += 2 * kMs) {
        const qint64 frame = qint64(std::floor(device.trueRate() * double(t) * 1e-9));
        filter.addPoint(t + device.noiseNs(t), frame);
    }
    QVERIFY2(std::abs(filter.rate() / kRate - 1 - ppm * 1e-6) < 10e-6, qPrintable(QString::number(filter.rate())));
}

TV_TEST_MAIN_CORE(TestClockFilter)
#include "tst_clockfilter.moc"
