// The series maths: values, NaN outside each series' range, and that every
// call returns (the caps end series that would otherwise run forever).
#include "MTools/SeriesMath.h"
#include "TestSupport.h"

#include <cmath>
#include <functional>

using MathCall = std::function<float()>;
// Registering the std::function type lets each data row carry its own call, evaluated only when
// the row runs.
Q_DECLARE_METATYPE(MathCall)

class TestSeriesMath : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void outsideTheRange_data();
    void outsideTheRange();
    void degreeTables();
    void integerForms();
    void secondInstance();
};

using M = MTools::Math;

void TestSeriesMath::values_data()
{
    QTest::addColumn<MathCall>("call");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("tolerance");
    auto row = [](const char* name, MathCall call, double expected, double tolerance) {
        QTest::newRow(name) << call << expected << tolerance;
    };
    row("sinDeg(30)", [] { return M::sinDeg(30); }, 0.5, 1e-6);
    row("sinDeg(-30)", [] { return M::sinDeg(-30); }, -0.5, 1e-6);
    row("cosDeg(0)", [] { return M::cosDeg(0); }, 1.0, 1e-7);
    row("cosDeg(-90)", [] { return M::cosDeg(-90); }, 0.0, 1e-6);
    row("tanDeg(45)", [] { return M::tanDeg(45); }, 1.0, 1e-5);
    row("tanDeg(-45)", [] { return M::tanDeg(-45); }, -1.0, 1e-5);
    row("pow(1.21, 0.5)", [] { return M::pow(1.21f, 0.5f); }, 1.1, 1e-5);
    row("pow(5, 2)", [] { return M::pow(5.0f, 2.0f); }, 25.0, 0.0);
    row("pow(-3, 3)", [] { return M::pow(-3.0f, 3.0f); }, -27.0, 0.0);
    // An exponent of 1 must give the float base unchanged, hence a tolerance of 0.
    row("pow(0.7, 1)", [] { return M::pow(0.7f, 1.0f); }, double(0.7f), 0.0);
    row("exp(1)", [] { return M::exp(1.0f); }, 2.7182817, 1e-6);
    row("exp(-2)", [] { return M::exp(-2.0f); }, std::exp(-2.0), 1e-6);
    row("ln(1)", [] { return M::ln(1.0f); }, 0.0, 0.0);
    row("ln(0.5)", [] { return M::ln(0.5f); }, std::log(0.5), 1e-6);
    // At the slow end of a series' range only 1e-3 is required, against 1e-6 inside it.
    row("ln(2), slow end of the range", [] { return M::ln(2.0f); }, std::log(2.0), 1e-3);
    row("atan(0.5)", [] { return M::atan(0.5f); }, std::atan(0.5), 1e-6);
    row("atan(1), slow end of the range", [] { return M::atan(1.0f); }, std::atan(1.0), 1e-3);
    row("atanPlusHalfPi(0)", [] { return M::atanPlusHalfPi(0.0f); }, 1.5707964, 1e-7);
    row("acos(0.5)", [] { return M::acos(0.5f); }, std::acos(0.5), 1e-5);
    row("sqrt(2)", [] { return M::sqrt(2.0f); }, std::sqrt(2.0), 1e-6);
    row("sqrt(0)", [] { return M::sqrt(0.0f); }, 0.0, 1e-9);
    // 1e9 out of 1e15 is a relative tolerance of 1e-6.
    row("sqrt(1e30)", [] { return M::sqrt(1e30f); }, 1e15, 1e9);
    row("sin(0.5)", [] { return M::sin(0.5f); }, std::sin(0.5), 1e-7);
    row("sin(40)", [] { return M::sin(40.0f); }, std::sin(40.0), 1e-4);
    row("cos(-40)", [] { return M::cos(-40.0f); }, std::cos(40.0), 1e-4);
    // Far angles are reduced with the float pi, whose error grows with them.
    row("sin(1e6)", [] { return M::sin(1e6f); }, std::sin(std::remainder(1e6, 2.0 * double(3.1415927f))), 1e-5);
    // A tiny angle must come back exactly as given.
    row("sin of a tiny angle", [] { return M::sin(1e-12f); }, double(1e-12f), 0.0);
    row("sec(0)", [] { return M::sec(0.0f); }, 1.0, 0.0);
    // The tolerance accepts 0.48 to 0.50 for the exact answer 0.5.
    row("integrate(0, 1, x)", [] { return M::integrate(0.0f, 1.0f, [](float x) { return x; }); }, 0.49, 0.01);
    // Near 1e8 neighbouring floats are 8 apart, so a small step added to x leaves it unchanged;
    // the row mainly checks that the call returns, accepting anything within 10 of 0.
    row("integrate with a step too small to move",
        [] { return M::integrate(1e8f, 1e8f + 8.0f, [](float) { return 1.0f; }); }, 0.0, 10.0);
    row("factorial(5.0f)", [] { return M::factorial(5.0f); }, 120.0, 0.0);
    row("factorial(0.0f)", [] { return M::factorial(0.0f); }, 1.0, 0.0);
    row("factorial(200.0f)", [] { return M::factorial(200.0f); }, double(INFINITY), 0.0);
    row("powInt(2, 10)", [] { return M::powInt(2.0f, 10); }, 1024.0, 0.0);
    row("powInt(2, -1)", [] { return M::powInt(2.0f, -1); }, 1.0, 0.0);
    // An odd exponent keeps the negative sign: (-10)^(2^31-1) overflows to -infinity, while
    // (-1)^(2^31-1) stays -1.
    row("powInt(-10, 2^31-1)", [] { return M::powInt(-10.0f, 2147483647); }, double(-INFINITY), 0.0);
    row("powInt(-1, 2^31-1)", [] { return M::powInt(-1.0f, 2147483647); }, -1.0, 0.0);
    row("trunc(-2.7)", [] { return M::trunc(-2.7f); }, -2.0, 0.0);
    // 1e20f is beyond integer range and already whole, so it comes back unchanged.
    row("trunc(1e20)", [] { return M::trunc(1e20f); }, double(1e20f), 0.0);
    row("degToRad(180)", [] { return M::degToRad(180); }, double(3.1415927f), 0.0);
}

void TestSeriesMath::values()
{
    QFETCH(MathCall, call);
    QFETCH(double, expected);
    QFETCH(double, tolerance);
    const double got = call();
    // Infinities are compared directly because infinity minus infinity is NaN and would fail the
    // tolerance test.
    if (std::isinf(expected))
        QCOMPARE(got, expected);
    else
        QVERIFY2(std::fabs(got - expected) <= tolerance,
                 qPrintable(QString("got %1, expected %2").arg(got, 0, 'g', 10).arg(expected, 0, 'g', 10)));
}

void TestSeriesMath::outsideTheRange_data()
{
    QTest::addColumn<MathCall>("call");
    auto row = [](const char* name, MathCall call) { QTest::newRow(name) << call; };
    row("atan(2)", [] { return M::atan(2.0f); });
    row("atan(-1.5)", [] { return M::atan(-1.5f); });
    row("acos(1)", [] { return M::acos(1.0f); });
    row("acos(-3)", [] { return M::acos(-3.0f); });
    row("acos(0.9), atan argument above 1", [] { return M::acos(0.9f); });
    row("ln(5)", [] { return M::ln(5.0f); });
    row("ln(0)", [] { return M::ln(0.0f); });
    row("ln(-1)", [] { return M::ln(-1.0f); });
    row("pow(3, 0.5)", [] { return M::pow(3.0f, 0.5f); });
    row("pow(0, 0.5)", [] { return M::pow(0.0f, 0.5f); });
    row("pow(1.5, -1)", [] { return M::pow(-1.5f, -1.0f); });
    row("sqrt(-1)", [] { return M::sqrt(-1.0f); });
    row("factorial(2.5f)", [] { return M::factorial(2.5f); });
    row("factorial(-1.0f)", [] { return M::factorial(-1.0f); });
    row("atan(NaN)", [] { return M::atan(NAN); });
}

void TestSeriesMath::outsideTheRange()
{
    QFETCH(MathCall, call);
    // Each call must return, and return NaN.
    QVERIFY(std::isnan(call()));
}

void TestSeriesMath::degreeTables()
{
    QCOMPARE(M::sinDeg(390), M::sinDeg(30));
    QCOMPARE(M::sinDeg(-330), M::sinDeg(30));
    // sinDeg returns a reference into a table, and -330 and 30 reduce to the same index: (-330 %
    // 360 + 360) % 360 = 30.
    QCOMPARE(&M::sinDeg(-330), &M::sinDeg(30)); // the same table entry
    QCOMPARE(M::cosDeg(720 + 60), M::cosDeg(60));
    // The expected index is 232: INT_MIN % 360 is -128, and adding 360 gives 232.
    QCOMPARE(M::sinDeg(INT_MIN), M::sinDeg(((INT_MIN % 360) + 360) % 360));
    for (int d = 0; d < 360; ++d) {
        QVERIFY(std::fabs(M::sinDeg(d) - std::sin(d * M_PI / 180)) < 2e-6);
        QVERIFY(std::fabs(M::cosDeg(d) - std::cos(d * M_PI / 180)) < 2e-6);
    }
}

void TestSeriesMath::integerForms()
{
    QCOMPARE(M::factorial(5), 120);
    QCOMPARE(M::factorial(0), 1);
    QCOMPARE(M::factorial(-1), 0);
    // 13! = 6227020800 exceeds 32 bits; its low 32 bits are 1932053504.
    QCOMPARE(M::factorial(13), qint32(6227020800ull & 0xFFFFFFFFu)); // wraps, no overflow fault
    // From 34! on the product has at least 32 factors of two, so its low 32 bits are all zero.
    QCOMPARE(M::factorial(INT_MAX), 0);
    QCOMPARE(M::max(2.0f, 3.0f), 3.0f);
    QCOMPARE(M::min(2.0f, 3.0f), 2.0f);
    // Equal values give the second argument.
    const float plusZero = 0.0f, minusZero = -0.0f;
    // +0 and -0 compare equal, so max and min both give -0, whose sign bit is set.
    QVERIFY(std::signbit(M::max(plusZero, minusZero)));
    QVERIFY(std::signbit(M::min(plusZero, minusZero)));
    QCOMPARE(M::abs(-0.25f), 0.25f);
}

void TestSeriesMath::secondInstance()
{
    const float sine30 = M::sinDeg(30);
    const float precision = M::precision();
    // One instance already exists before this test creates any.
    QCOMPARE(M::instanceCount(), 1);
    {
        const M other(0.5f);
        QCOMPARE(M::instanceCount(), 2);
    }
    // Destroying other does not lower the count, and its argument leaves the precision and the
    // tables as they were.
    QCOMPARE(M::instanceCount(), 2);
    QCOMPARE(M::precision(), precision);
    QCOMPARE(M::sinDeg(30), sine30);

    M::setPrecision(1.0f);
    // With precision 1.0 the square root of 9 comes out as 1.0, so the precision is read on every
    // call; restoring it restores the close answer.
    QCOMPARE(M::sqrt(9.0f), 1.0f);
    QCOMPARE(M::sinDeg(30), sine30); // tables are not rebuilt
    M::setPrecision(precision);
    QVERIFY(std::fabs(M::sqrt(9.0f) - 3.0f) < 1e-6f);
}

TV_TEST_MAIN_CORE(TestSeriesMath)
#include "tst_seriesmath.moc"
