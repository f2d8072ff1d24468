// Blocks no microphone should give, and random ones: the detector must read
// only its own memory and give no pitch or a finite positive frequency.
#include "TestSupport.h"

#include "music/tuners/Autocorrelation.h"
#include "music/tuners/ChromaticTuner.h"

#include <QRandomGenerator>

#include <cmath>
#include <limits>
#include <vector>

class TestChromaticTunerMutation : public QObject
{
    Q_OBJECT
private slots:
    void oddBlocks_data();
    void oddBlocks();
    void randomBlocks();
    void correlationMatchesTheSums_data();
    void correlationMatchesTheSums();
};

namespace {

// The tuner's block length; each row holds exactly this many values because detectNote reads a
// full block from a bare pointer.
const int kBlock = 3208;

bool sane(const QMMusic::ChromaticTuner& tuner)
{
    const double f = tuner.frequency();
    // NaN fails both tests, since NaN == 0 is false and isfinite(NaN) is false; any negative or
    // infinite value fails as well.
    return f == 0 || (std::isfinite(f) && f > 0);
}

} // namespace

void TestChromaticTunerMutation::oddBlocks_data()
{
    QTest::addColumn<QVector<double>>("block");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("NaN") << QVector<double>(kBlock, std::nan(""));
    QTest::newRow("+Inf") << QVector<double>(kBlock, inf);
    QTest::newRow("-Inf") << QVector<double>(kBlock, -inf);
    QTest::newRow("DC") << QVector<double>(kBlock, 0.5);
    QVector<double> impulse(kBlock, 0.0);
    impulse[0] = 1;
    QTest::newRow("impulse") << impulse;
    QVector<double> late(kBlock, 0.0);
    late[kBlock - 1] = 1;
    QTest::newRow("impulse at the end") << late;
    // Its period lies beyond the longest lag, so the best lag is the last.
    QVector<double> low(kBlock);
    for (int i = 0; i < kBlock; ++i)
        low[i] = 0.5 * std::sin(2 * M_PI * 27.0 * i / 44100);
    QTest::newRow("27 Hz sine") << low;
    QVector<double> mixed = low;
    mixed[100] = std::nan("");
    QTest::newRow("one NaN") << mixed;
}

void TestChromaticTunerMutation::oddBlocks()
{
    QFETCH(QVector<double>, block);
    QMMusic::ChromaticTuner tuner;
    tuner.detectNote(block.constData());
    QVERIFY2(sane(tuner), qPrintable(QString::number(tuner.frequency())));
}

void TestChromaticTunerMutation::randomBlocks()
{
    // A fixed seed makes every run use the same 1000 blocks.
    QRandomGenerator random(27);
    QMMusic::ChromaticTuner tuner;
    std::vector<double> block(kBlock);
    for (int run = 0; run < 1000; ++run) {
        // Some blocks are mostly silent, with a few random stretches.
        const bool sparse = run % 4 == 0;
        for (double& v : block)
            v = sparse && random.bounded(8) != 0 ? 0.0 : random.generateDouble() * 2 - 1;
        // The same tuner handles every block, so whatever it keeps from one run carries into the
        // next.
        tuner.detectNote(block.data());
        QVERIFY2(sane(tuner), qPrintable(QString("run %1: %2").arg(run).arg(tuner.frequency())));
    }
}

void TestChromaticTunerMutation::correlationMatchesTheSums_data()
{
    QTest::addColumn<QVector<double>>("block");
    QVector<double> tone(kBlock);
    for (int i = 0; i < kBlock; ++i)
        tone[i] = 0.5 * std::sin(2 * M_PI * 440.0 * i / 44100) + 0.2 * std::sin(2 * M_PI * 1320.0 * i / 44100);
    QTest::newRow("tone") << tone;
    // Loud, then a stretch 120 dB quieter: its correlations rest on tiny
    // energies.
    QVector<double> fading = tone;
    for (int i = 1500; i < kBlock; ++i)
        fading[i] *= 1e-6;
    QTest::newRow("loud then quiet") << fading;
    QVector<double> start(kBlock, 0.0);
    for (int i = 0; i < 40; ++i)
        start[i] = tone[i];
    QTest::newRow("sound at the start only") << start;
    QRandomGenerator random(12);
    QVector<double> noise(kBlock);
    for (double& v : noise)
        v = random.generateDouble() * 2 - 1;
    QTest::newRow("noise") << noise;
}

void TestChromaticTunerMutation::correlationMatchesTheSums()
{
    QFETCH(QVector<double>, block);
    const int n = kBlock;
    const double* x = block.constData();
    std::vector<double> head(n + 1, 0.0), tail(n + 1, 0.0);
    for (int i = 0; i < n; ++i)
        head[i + 1] = head[i] + x[i] * x[i];
    for (int i = n - 1; i >= 0; --i)
        tail[i] = tail[i + 1] + x[i] * x[i];
    // Indexed by lag, so 1606 entries reach lag 1605; entries below 8 are never compared.
    std::vector<double> products(1606, 0.0);
    QMMusic::lagProducts(x, n, 8, 1605, head.data(), tail.data(), products.data());
    double worst = 0;
    for (int lag = 8; lag <= 1605; ++lag) {
        double p = 0, a = 0, b = 0;
        // Direct sums over the n − lag overlapping pairs, computed independently of lagProducts.
        for (int i = 0; i < n - lag; ++i) {
            p += x[i] * x[i + lag];
            a += x[i] * x[i];
            b += x[i + lag] * x[i + lag];
        }
        const double exact = p / std::sqrt(a * b);
        const double fast = products[lag] / std::sqrt(head[n - lag] * tail[lag]);
        // Where b and p are both 0, as for lags of 40 or more in "sound at the start only", exact
        // is 0/0 = NaN, and fast must be NaN too.
        if (std::isnan(exact)) {
            QVERIFY2(std::isnan(fast), qPrintable(QString("lag %1").arg(lag)));
            continue;
        }
        worst = std::max(worst, std::fabs(fast - exact));
    }
    // An absolute bound: the largest difference over all non-NaN lags must stay within 1e-12.
    QVERIFY2(worst <= 1e-12, qPrintable(QString::number(worst)));
}

TV_TEST_MAIN_CORE(TestChromaticTunerMutation)
#include "tst_chromatictuner_mutation.moc"
