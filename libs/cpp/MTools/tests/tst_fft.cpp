// Both FFTs: known spectra, the reversal table, round trips at every size,
// refused sizes, the twiddle table against the per-butterfly computation,
// and accuracy against a double-precision reference (FFTW, tests only).
#include "MTools/Fft.h"
#include "MTools/SeriesMath.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <fftw3.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

class TestFft : public QObject
{
    Q_OBJECT
private slots:
    void knownSpectra_data();
    void knownSpectra();
    void reversalTable();
    void roundTrip_data();
    void roundTrip();
    void refusedSizes();
    void twiddleTableIsExact();
    void accuracy_data();
    void accuracy();
};

namespace {

// Real and imaginary parts are kept in separate arrays, the form both transforms take.
struct Signal
{
    std::vector<float> re;
    std::vector<float> im;
};

// The same seed always gives the same signal, with both parts in -1..1; callers derive the seed
// from n, so each size has its own repeatable input.
Signal randomSignal(int n, quint32 seed)
{
    QRandomGenerator rng(seed);
    Signal s{std::vector<float>(size_t(n)), std::vector<float>(size_t(n))};
    for (int i = 0; i < n; ++i) {
        s.re[size_t(i)] = float(rng.generateDouble() * 2 - 1);
        s.im[size_t(i)] = float(rng.generateDouble() * 2 - 1);
    }
    return s;
}

// "mfft" or "math": the implementation under test.
void forward(const QString& which, int n, Signal& s)
{
    // MFft takes the base-2 logarithm of the size, so n must be a power of two here. Both
    // transforms divide the forward result by n and leave the inverse unscaled, as the known
    // spectra show.
    if (which == "mfft")
        MTools::MFft(int(std::log2(n))).transform(s.re.data(), s.im.data(), false);
    else
        MTools::Math::fft(n, s.re.data(), s.im.data());
}

void inverse(const QString& which, int n, Signal& s)
{
    if (which == "mfft")
        MTools::MFft(int(std::log2(n))).transform(s.re.data(), s.im.data(), true);
    else
        MTools::Math::inverseFft(n, s.re.data(), s.im.data());
}

// The transform as first described: cosine and sine evaluated in every
// butterfly. The class must match it bit for bit.
void perButterfly(int log2n, float* re, float* im, bool inv, const std::vector<qint32>& table)
{
    // Decimation in frequency: butterflies run on the natural order with the span halving from n/2
    // to 1. The bit-reversal permutation then reorders the result, and only the forward direction
    // is scaled by 1/n.
    const int n = 1 << log2n;
    int half = n / 2;
    for (int stage = 0; stage < log2n; ++stage) {
        for (int c = 0; c < n; c += 2 * half) {
            for (int j = c; j < c + half; ++j) {
                // The twiddle angle uses the reversed block index and the constant 6.283185 in
                // double, then rounds to float. Any change to these casts or the constant breaks
                // the bit-for-bit comparison.
                const float angle = float(double(table[size_t(j / half)]) * 6.283185 / double(n));
                const float cw = float(std::cos(double(angle)));
                float sw = float(std::sin(double(angle)));
                if (inv)
                    sw = -sw;
                const float xr = re[j + half];
                const float xi = im[j + half];
                // g + ih is x times (cw - i·sw), so the forward transform rotates by the negative
                // angle and the inverse, with sw negated, by the positive one.
                const float g = xr * cw + xi * sw;
                const float h = xi * cw - xr * sw;
                re[j + half] = re[j] - g;
                im[j + half] = im[j] - h;
                re[j] = re[j] + g;
                im[j] = im[j] + h;
            }
        }
        half /= 2;
    }
    for (int j = 0; j < n; ++j) {
        // Swapping only when j is below its partner exchanges each pair once instead of twice.
        if (j < table[size_t(j)]) {
            std::swap(re[j], re[table[size_t(j)]]);
            std::swap(im[j], im[table[size_t(j)]]);
        }
    }
    if (!inv) {
        const float scale = 1.0f / float(n);
        for (int j = 0; j < n; ++j) {
            re[j] *= scale;
            im[j] *= scale;
        }
    }
}

} // namespace

void TestFft::knownSpectra_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<QVector<float>>("input");
    QTest::addColumn<QVector<float>>("expected"); // real parts; imaginary parts are 0
    // One full cosine cycle over eight samples splits equally between bins 1 and 7, each 0.5 after
    // the 1/n scaling.
    const QVector<float> cosine8 = {1, float(std::sqrt(0.5)), 0, -float(std::sqrt(0.5)), -1,
                                    -float(std::sqrt(0.5)), 0, float(std::sqrt(0.5))};
    for (const char* which : {"mfft", "math"}) {
        // Forward, an impulse spreads to 1/4 in every bin and four ones collect into bin 0 as 1.
        // The inverse of that single 1 gives four ones because it is not scaled.
        QTest::addRow("%s impulse", which) << QString(which) << false << QVector<float>{1, 0, 0, 0}
                                           << QVector<float>{0.25f, 0.25f, 0.25f, 0.25f};
        QTest::addRow("%s ones", which) << QString(which) << false << QVector<float>{1, 1, 1, 1}
                                        << QVector<float>{1, 0, 0, 0};
        QTest::addRow("%s inverse of 1,0,0,0", which) << QString(which) << true << QVector<float>{1, 0, 0, 0}
                                                      << QVector<float>{1, 1, 1, 1};
        QTest::addRow("%s one cosine cycle", which) << QString(which) << false << cosine8
                                                    << QVector<float>{0, 0.5f, 0, 0, 0, 0, 0, 0.5f};
        // A single value is a size of one, MFft(0), and passes through unchanged.
        QTest::addRow("%s single value", which) << QString(which) << false << QVector<float>{3} << QVector<float>{3};
    }
}

void TestFft::knownSpectra()
{
    QFETCH(QString, which);
    QFETCH(bool, inverse);
    QFETCH(QVector<float>, input);
    QFETCH(QVector<float>, expected);
    const int n = input.size();
    Signal s{std::vector<float>(input.begin(), input.end()), std::vector<float>(size_t(n), 0.0f)};
    if (inverse)
        ::inverse(which, n, s);
    else
        forward(which, n, s);
    for (int i = 0; i < n; ++i) {
        QVERIFY2(std::fabs(s.re[size_t(i)] - expected[i]) < 1e-6f, qPrintable(QString("re[%1]").arg(i)));
        QVERIFY2(std::fabs(s.im[size_t(i)]) < 1e-6f, qPrintable(QString("im[%1]").arg(i)));
    }
}

void TestFft::reversalTable()
{
    // For n = 8 each index maps to its 3-bit mirror, so 1 (001) goes to 4 (100) and 3 (011) to 6
    // (110). At log2 n = 15, index 1 maps to bit 14, which is 16384, and the all-ones index 32767
    // maps to itself.
    QCOMPARE(MTools::MFft(3).reversalTable(), (std::vector<qint32>{0, 4, 2, 6, 1, 5, 3, 7}));
    QCOMPARE(MTools::MFft(0).reversalTable(), std::vector<qint32>{0});
    const MTools::MFft big(15);
    QCOMPARE(big.size(), 32768);
    QCOMPARE(big.reversalTable()[1], 16384);
    QCOMPARE(big.reversalTable()[32767], 32767);
}

void TestFft::roundTrip_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("limit");
    // The series FFT advances its twiddle factor by repeated multiplication
    // with a float step, so its error grows with n.
    for (int n = 2; n <= 32768; n *= 2) {
        QTest::addRow("mfft %d", n) << QString("mfft") << n << 1e-5;
        // The bound stays 1e-5 up to n = 128, grows from n = 256 on and reaches about 1.3e-3 at
        // 32768.
        QTest::addRow("math %d", n) << QString("math") << n << std::max(1e-5, 4e-8 * n);
    }
}

// Forward then inverse must give back the input, since only the forward pass divides by n; the
// worst absolute difference over both parts is checked.
void TestFft::roundTrip()
{
    QFETCH(QString, which);
    QFETCH(int, n);
    QFETCH(double, limit);
    const Signal original = randomSignal(n, quint32(n));
    Signal s = original;
    forward(which, n, s);
    inverse(which, n, s);
    double worst = 0;
    for (size_t i = 0; i < size_t(n); ++i) {
        worst = std::max(worst, double(std::fabs(s.re[i] - original.re[i])));
        worst = std::max(worst, double(std::fabs(s.im[i] - original.im[i])));
    }
    QVERIFY2(worst <= limit, qPrintable(QString("largest error %1").arg(worst)));
}

// Each refused call must warn and leave the buffers untouched. Math refuses sizes that are not
// positive powers of two. MFft refuses log2 n outside 0..15, reports size 0 and warns again on
// transform. The final comparisons show that no call wrote anything.
void TestFft::refusedSizes()
{
    Signal s = randomSignal(8, 1);
    const Signal original = s;
    for (int n : {0, 6, -4, INT_MIN, 3, INT_MAX}) {
        // QtTest fails the test if an announced message does not arrive, so each call must produce
        // the warning expected just before it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FFT size"));
        MTools::Math::fft(n, s.re.data(), s.im.data());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("FFT size"));
        MTools::Math::inverseFft(n, s.re.data(), s.im.data());
    }
    for (int log2n : {16, -1, 31, INT_MIN}) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside 0\\.\\.15"));
        const MTools::MFft refused(log2n);
        QVERIFY(!refused.isValid());
        QCOMPARE(refused.size(), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused size"));
        refused.transform(s.re.data(), s.im.data(), false);
    }
    QVERIFY(s.re == original.re);
    QVERIFY(s.im == original.im);
}

// memcmp compares bits, so the precomputed twiddles must give exactly the floats of the
// per-butterfly cosine and sine at every size from 1 to 32768 in both directions.
void TestFft::twiddleTableIsExact()
{
    for (int log2n = 0; log2n <= 15; ++log2n) {
        const int n = 1 << log2n;
        const MTools::MFft fft(log2n);
        for (bool inv : {false, true}) {
            Signal a = randomSignal(n, quint32(100 + log2n));
            Signal b = a;
            fft.transform(a.re.data(), a.im.data(), inv);
            perButterfly(log2n, b.re.data(), b.im.data(), inv, fft.reversalTable());
            QVERIFY2(std::memcmp(a.re.data(), b.re.data(), sizeof(float) * size_t(n)) == 0
                         && std::memcmp(a.im.data(), b.im.data(), sizeof(float) * size_t(n)) == 0,
                     qPrintable(QString("log2 n = %1, inverse %2").arg(log2n).arg(inv)));
        }
    }
}

void TestFft::accuracy_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("limit");
    for (int n = 2; n <= 32768; n *= 2)
        QTest::addRow("mfft %d", n) << QString("mfft") << n << 1e-5;
    // The series transform is held to 1e-4 and checked only up to 1024.
    for (int n = 2; n <= 1024; n *= 2)
        QTest::addRow("math %d", n) << QString("math") << n << 1e-4;
}

// Largest error against the exact spectrum, over the RMS of that spectrum.
void TestFft::accuracy()
{
    QFETCH(QString, which);
    QFETCH(int, n);
    QFETCH(double, limit);
    const Signal input = randomSignal(n, quint32(7 * n));
    // FFTW works in double as the reference; the array is filled only after planning, as planning
    // may overwrite it.
    fftw_complex* exact = fftw_alloc_complex(size_t(n));
    fftw_plan plan = fftw_plan_dft_1d(n, exact, exact, FFTW_FORWARD, FFTW_ESTIMATE);
    for (int i = 0; i < n; ++i) {
        exact[i][0] = input.re[size_t(i)];
        exact[i][1] = input.im[size_t(i)];
    }
    fftw_execute(plan);
    Signal s = input;
    forward(which, n, s);
    double sumSquares = 0, worst = 0;
    for (int i = 0; i < n; ++i) {
        // FFTW's forward transform is unscaled, so dividing by n matches the 1/n of the transforms
        // under test.
        const double er = exact[i][0] / n, ei = exact[i][1] / n;
        sumSquares += er * er + ei * ei;
        worst = std::max(worst, std::hypot(s.re[size_t(i)] - er, s.im[size_t(i)] - ei));
    }
    fftw_destroy_plan(plan);
    fftw_free(exact);
    const double relative = worst / std::sqrt(sumSquares / n);
    QVERIFY2(relative <= limit, qPrintable(QString("relative error %1").arg(relative)));
}

TV_TEST_MAIN_CORE(TestFft)
#include "tst_fft.moc"
