/*
 * Computes the elementary functions of Math by summing their power series in a loop that stops
 * when a new term moves the sum by no more than the shared precision, or at the term cap. The
 * precision, the degree tables and the instance count live in file-level variables that every
 * static member reads. The first construction sets the precision and fills the tables; globalMath
 * makes one during static initialization. The functions build on one another: acos on atan and
 * sqrt, sec on cos, and most series on powInt and the float factorial.
 */
#include "MTools/SeriesMath.h"

#include <cmath>
#include <limits>

namespace {

const float kPi = 3.1415927f;
const float kHalfPi = 1.5707964f;
// A float series can stop shrinking without ever meeting the precision;
// these caps make every call return.
const int kMaxTerms = 1000;
const int kMaxNewtonSteps = 100;

// Every series and Newton loop reads this. setPrecision changes it for later calls, but the tables
// keep the values computed at the first construction's precision.
float precisionValue = 1e-10f;
float sineTable[360];
float cosineTable[360];
qint32 constructions = 0;

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares in long double so that atan and ln can test their wider sums directly; float sums are
// widened first.
bool settled(long double sum, long double previous)
{
    return std::fabs(sum - previous) <= precisionValue;
}

// Into [-pi, pi]; angles already there are left exactly as they are.
float reduced(float x)
{
    // NaN and infinities also pass through unchanged.
    if (std::fabs(x) <= kPi || !std::isfinite(x))
        return x;
    // remainder rounds the quotient to the nearest whole number, so the result lies in [-pi, pi].
    // For example, 4 becomes 4 - 2pi, about -2.283.
    return float(std::remainder(double(x), 2.0 * double(kPi)));
}

int tableIndex(qint32 degrees)
{
    // C++ % keeps the dividend's sign, so adding 360 and taking the remainder again maps negatives
    // into 0..359. For example, -30 gives 330, and 725 gives 5.
    return ((degrees % 360) + 360) % 360;
}

// Alternating series sum first + sum over k of +-powInt(x, p(k)) / factorial(p(k)),
// summed in floats, as sine and cosine are.
float trigSeries(float x, float first, int firstPower)
{
    float sum = first;
    // Sine passes first = x and firstPower 1, giving x - x^3/3! + x^5/5! - ...; cosine passes 1
    // and 0, giving 1 - x^2/2! + x^4/4! - .... Odd k subtracts and even k adds.
    for (int k = 1; k < kMaxTerms; ++k) {
        const int power = firstPower + 2 * k;
        const float numerator = MTools::Math::powInt(x, power);
        const float term = numerator / MTools::Math::factorial(float(power));
        const float previous = sum;
        sum = (k % 2) ? previous - term : previous + term;
        if (settled(sum, previous))
            break;
    }
    return sum;
}

// The one instance made before any caller runs.
const MTools::Math globalMath(1e-10f);

} // namespace

namespace MTools {

Math::Math(const float& precision)
{
    // The post-increment tests the count before this construction, so only the first instance sets
    // the precision and fills the tables.
    if (constructions++ == 0) {
        precisionValue = precision;
        buildTables();
    }
}

Math::~Math() = default;

void Math::setPrecision(const float& precision)
{
    precisionValue = precision;
}

float Math::precision()
{
    return precisionValue;
}

qint32 Math::instanceCount()
{
    return constructions;
}

void Math::buildTables()
{
    // The unqualified sin and cos here are Math::sin and Math::cos. The tables therefore hold
    // series values at the precision current when this runs.
    for (int i = 359; i >= 0; --i) {
        const float angle = float(i) * kPi / 180.0f;
        sineTable[i] = sin(angle);
        cosineTable[i] = cos(angle);
    }
}

float Math::sin(const float& x)
{
    const float r = reduced(x);
    // Below the precision, the first term already is the answer, because sin x differs from x by
    // about x^3/6.
    if (std::fabs(r) <= precisionValue)
        return r;
    return trigSeries(r, r, 1);
}

float Math::cos(const float& x)
{
    return trigSeries(reduced(x), 1.0f, 0);
}

float Math::sec(const float& x)
{
    return 1.0f / cos(x);
}

float Math::atan(const float& x)
{
    // Written as !(<=) so that NaN also returns NaN. At |x| = 1 the terms 1/(2k+1) stay far above
    // 1e-10, so all 1000 terms run.
    if (!(std::fabs(x) <= 1.0f))
        return kNaN;
    long double sum = x;
    for (int k = 1; k < kMaxTerms; ++k) {
        const long double term = (long double)powInt(x, 2 * k + 1) / (2 * k + 1);
        const long double previous = sum;
        sum = (k % 2) ? previous - term : previous + term;
        if (settled(sum, previous))
            break;
    }
    return float(sum);
}

float Math::acos(const float& x)
{
    if (!(std::fabs(x) < 1.0f))
        return kNaN;
    // sqrt answers 1 whenever the precision is 1 or more, so r takes that value without the call.
    // Otherwise acos x = pi/2 - atan(x / sqrt(1 - x^2)).
    const float r = precisionValue >= 1.0f ? 1.0f : sqrt(1.0f - x * x);
    return kHalfPi - atan(x / r);
}

float Math::atanPlusHalfPi(const float& x)
{
    return atan(x) + kHalfPi;
}

float Math::ln(const float& x)
{
    // ln(1 + y) = y - y^2/2 + y^3/3 - ... converges only for y in (-1, 1], hence x must lie in (0,
    // 2].
    if (!(x > 0.0f && x <= 2.0f))
        return kNaN;
    const float y = x - 1.0f;
    long double sum = y;
    for (int k = 2; k <= kMaxTerms; ++k) {
        const long double term = (long double)powInt(y, k) / k;
        const long double previous = sum;
        sum = (k % 2) ? previous + term : previous - term;
        if (settled(sum, previous))
            break;
    }
    return float(sum);
}

float Math::exp(const float& x)
{
    float sum = 1.0f;
    for (int k = 1; k < kMaxTerms; ++k) {
        const float numerator = powInt(x, k);
        const float previous = sum;
        sum = previous + numerator / factorial(float(k));
        if (settled(sum, previous))
            break;
    }
    return sum;
}

float Math::sqrt(const float& x)
{
    if (x < 0.0f)
        return kNaN;
    if (precisionValue >= 1.0f)
        return 1.0f;
    // Newton's step r -> (r + x/r)/2 starts from 1. For x = 4 it gives 2.5, 2.05, 2.0006, .... The
    // step that meets the precision is kept.
    float r = 1.0f;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const float next = (r + x / r) / 2.0f;
        const bool done = std::fabs(next - r) <= precisionValue;
        r = next;
        if (done)
            break;
    }
    return r;
}

float Math::powInt(const float& x, const qint32& n)
{
    // For |x| = 1 the answer is immediate: -1 to an odd power is -1 and everything else is 1, so a
    // large n costs no loop.
    if (n > 0 && std::fabs(x) == 1.0f)
        return (x < 0.0f && n % 2) ? -1.0f : 1.0f;
    float r = 1.0f;
    for (qint32 i = 0; i < n; ++i) {
        r *= x;
        // From 0, infinity or NaN on, further factors change at most the sign.
        if (r == 0.0f || std::isinf(r) || std::isnan(r)) {
            // n - 1 - i factors remain, and a negative x flips the sign when that count is odd.
            // For example, x = -1e30 with n = 3 reaches +inf at i = 1 with one factor left, so the
            // result is -inf.
            const bool flips = std::signbit(x) && ((n - 1 - i) % 2 == 1);
            return flips ? -r : r;
        }
    }
    return r;
}

float Math::pow(const float& x, const float& a)
{
    // A whole a >= 0 is allowed for any x because the falling product reaches 0 at k = a + 1,
    // ending the sum exactly. For example, a = 2 gives 1 + 2y + y^2 = x^2.
    const bool wholeExponent = a >= 0.0f && std::floor(a) == a;
    if (!wholeExponent && !(x > 0.0f && x <= 2.0f))
        return kNaN;
    const float y = x - 1.0f;
    float sum = 1.0f;
    float falling = 1.0f; // a (a-1) ... (a-k+1)
    for (int k = 1; k < kMaxTerms; ++k) {
        falling *= a - float(k - 1);
        const float numerator = falling * powInt(y, k);
        const float previous = sum;
        sum = previous + numerator / factorial(float(k));
        if (settled(sum, previous))
            break;
    }
    return sum;
}

float Math::abs(const float& x)
{
    return 0 > x ? -x : x;
}

float Math::max(const float& a, const float& b)
{
    return a > b ? a : b;
}

float Math::min(const float& a, const float& b)
{
    return b > a ? a : b;
}

float Math::trunc(const float& x)
{
    // Beyond the 32-bit range a float is a whole number already.
    if (!(std::fabs(x) < 2147483648.0f))
        return x;
    return float(qint32(x));
}

qint32 Math::factorial(const qint32& n)
{
    if (n < 0)
        return 0;
    quint32 product = 1;
    // Once the wrapped product is 0, every later factor keeps it 0, so the loop stops. This
    // happens at 34!, whose 32 factors of two fill the whole word, so any n >= 34 returns 0.
    for (qint32 i = 1; i <= n && product != 0; ++i)
        product *= quint32(i);
    return qint32(product);
}

float Math::factorial(const float& x)
{
    if (!(x >= 0.0f) || std::floor(x) != x)
        return kNaN;
    // The same products as x * factorial(x - 1), built from the bottom.
    float product = 1.0f;
    // From 35 on the float product overflows, and the result is infinity.
    for (float i = 1.0f; i <= x && !std::isinf(product); i += 1.0f)
        product = i * product;
    return product;
}

const float& Math::sinDeg(const qint32& degrees)
{
    return sineTable[tableIndex(degrees)];
}

const float& Math::cosDeg(const qint32& degrees)
{
    return cosineTable[tableIndex(degrees)];
}

float Math::tanDeg(const qint32& degrees)
{
    return sineTable[tableIndex(degrees)] / cosineTable[tableIndex(degrees)];
}

float Math::degToRad(const qint32& degrees)
{
    return float(degrees) * kPi / 180.0f;
}

float Math::integrate(const float& a, const float& b, const std::function<float(float)>& f)
{
    // Samples f at x - h for each x = a + h, a + 2h, ... that is still below b. When b <= a, x
    // starts at or past b and the result is 0.
    const float h = (b - a) / 50.0f;
    float sum = 0.0f;
    float x = a + h;
    while (x < b) {
        sum += f(x - h) * h;
        const float next = x + h;
        if (!(next > x))
            break; // a step too small to move x would never end
        x = next;
    }
    return sum;
}

} // namespace MTools
