#pragma once

#include <QtGlobal>

#include <functional>

namespace MTools {

// Elementary functions on single-precision floats computed by their power
// series (and Newton's square root) to a class-wide precision, whole-degree
// sine and cosine tables, a rectangle-rule integral and a radix-2 FFT.
// Everything is class-wide; one instance made at program start with the
// precision 1e-10 fills the tables, later instances only count.
//
// Series are cut off after 1000 terms and the square root after 100 steps.
// Outside the range where a series converges the result is NaN: atan for
// |x| > 1, acos for |x| >= 1, ln for x <= 0 or x > 2, pow for x <= 0 or
// x > 2 unless a is a whole number >= 0, sqrt of a negative, and the float
// factorial of a negative or fractional number. sin and cos first bring the
// angle into [-pi, pi].
class Math
{
public:
    explicit Math(const float& precision);
    virtual ~Math();

    static void setPrecision(const float& precision);
    static float precision();
    static qint32 instanceCount();
    static void buildTables();

    static float sin(const float& x);
    static float cos(const float& x);
    static float sec(const float& x);
    static float atan(const float& x);
    static float acos(const float& x);
    static float atanPlusHalfPi(const float& x);
    static float ln(const float& x);
    static float exp(const float& x);
    static float sqrt(const float& x);
    // x multiplied n times; 1 for n <= 0.
    static float powInt(const float& x, const qint32& n);
    // Binomial series of x^a around 1.
    static float pow(const float& x, const float& a);
    static float abs(const float& x);
    static float max(const float& a, const float& b);
    static float min(const float& a, const float& b);
    static float trunc(const float& x);
    // 0 for a negative n; the product wraps around like any 32-bit product.
    static qint32 factorial(const qint32& n);
    static float factorial(const float& x);

    // Whole-degree look-ups; any degree, negative ones too, is taken modulo 360.
    static const float& sinDeg(const qint32& degrees);
    static const float& cosDeg(const qint32& degrees);
    static float tanDeg(const qint32& degrees);
    static float degToRad(const qint32& degrees);

    // Left rectangle rule with 50 strips over [a, b].
    static float integrate(const float& a, const float& b, const std::function<float(float)>& f);

    // In-place complex FFT of n = 2^k values (0 <= k <= 30); the forward
    // transform divides by n, the inverse does not. Other sizes are refused
    // with a warning and leave the arrays untouched.
    static void fft(const qint32& n, float* re, float* im);
    static void inverseFft(const qint32& n, float* re, float* im);
};

} // namespace MTools
