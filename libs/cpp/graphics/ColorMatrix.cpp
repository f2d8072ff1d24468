/*
 * Holds a 4×4 weight matrix over red, green, blue and alpha and maps 32-bit pixels through it:
 * each output channel is a weighted sum of the four input channels, clamped to 0..255. The setters
 * build common effects by overwriting parts of the matrix, apply maps every pixel of a copy, and
 * colorBalance and scaleColors build a scaled matrix and apply it in one call.
 */
#include "graphics/ColorMatrix.h"

#include "graphics/Pixels32.h"

#include <cmath>
#include <utility>

namespace MGraphX {

namespace {

// NaN and non-positive sums give 0 (the negated test also catches NaN), sums of 255 and above give
// 255, and other sums are truncated, so 254.9 gives 254.
int clampedChannel(double sum)
{
    if (!(sum > 0.0))
        return 0;
    if (sum >= 255.0)
        return 255;
    return int(sum);
}

} // namespace

ColorMatrix::ColorMatrix()
{
    setIdentity();
}

// QObject cannot be copied, so the base is built fresh with no parent and only the weights and
// flags are taken over.
ColorMatrix::ColorMatrix(const ColorMatrix& other)
    : QObject(nullptr)
{
    assign(other);
}

ColorMatrix& ColorMatrix::assign(const ColorMatrix& other)
{
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 4; ++c)
            m_m[k][c] = other.m_m[k][c];
    }
    m_flags = other.m_flags;
    return *this;
}

QRgb ColorMatrix::map(int r, int g, int b, int a) const
{
    int out[4];
    // Rows are input channels and columns are output channels: output c is the sum of each input
    // times m_m[input][c], so the identity leaves a pixel unchanged.
    for (int c = 0; c < 4; ++c) {
        const double sum = double(r) * m_m[Red][c] + double(g) * m_m[Green][c] + double(b) * m_m[Blue][c]
            + double(a) * m_m[Alpha][c];
        out[c] = clampedChannel(sum);
    }
    return QRgb(uint(out[Alpha]) << 24 | uint(out[Red]) << 16 | uint(out[Green]) << 8 | uint(out[Blue]));
}

QImage ColorMatrix::apply(const QImage& picture) const
{
    // Works on a deep copy, so the source image is left as it was.
    QImage result = as32Bit(picture).copy();
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb p = line[x];
            line[x] = map(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF), int(p >> 24));
        }
    }
    return result;
}

void ColorMatrix::setSaturation(float s)
{
    // Each colour row keeps s of its own channel plus a third of the rest: s = 0 gives 1/3
    // everywhere (gray), s = 1 gives the identity, and s = 2 gives 5/3 and -1/3. The alpha entries
    // are not touched.
    const float a = (1.0f - s) / 3.0f;
    for (int k = Red; k <= Blue; ++k) {
        for (int c = Red; c <= Blue; ++c)
            m_m[k][c] = k == c ? s + a : a;
    }
    m_flags = 31;
}

// Writes only the diagonal; off-diagonal weights set earlier stay.
void ColorMatrix::setScale(float r, float g, float b, float a)
{
    m_m[Red][Red] = r;
    m_m[Green][Green] = g;
    m_m[Blue][Blue] = b;
    m_m[Alpha][Alpha] = a;
    m_flags = 31;
}

void ColorMatrix::setRgbScale(float s)
{
    m_m[Red][Red] = m_m[Green][Green] = m_m[Blue][Blue] = s;
    m_flags = 31;
}

void ColorMatrix::setGrayAverage()
{
    for (int k = Red; k <= Blue; ++k) {
        for (int c = Red; c <= Blue; ++c)
            m_m[k][c] = 1.0f / 3.0f;
    }
    m_flags = 31;
}

void ColorMatrix::setGrayLuminance()
{
    const float weights[3] = {0.3086f, 0.6094f, 0.0820f};
    for (int k = Red; k <= Blue; ++k) {
        for (int c = Red; c <= Blue; ++c)
            m_m[k][c] = weights[k];
    }
    m_flags = 31;
}

// The two output columns trade their weights over the colour rows only.
void ColorMatrix::swapColumns(int a, int b)
{
    for (int k = Red; k <= Blue; ++k)
        std::swap(m_m[k][a], m_m[k][b]);
    m_flags = 31;
}

void ColorMatrix::swapRedGreen()
{
    swapColumns(Red, Green);
}

void ColorMatrix::swapRedBlue()
{
    swapColumns(Red, Blue);
}

void ColorMatrix::swapGreenBlue()
{
    swapColumns(Green, Blue);
}

void ColorMatrix::setIdentity()
{
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 4; ++c)
            m_m[k][c] = k == c ? 1.0f : 0.0f;
    }
    m_flags = 31;
}

void ColorMatrix::setTint(float r, float g, float b, float alpha)
{
    // ceil counts each component in (0,1] as 1, so (0.5, 0.5, 0) gives d = 2, and red and green
    // each become (R+G+B)/4. When no component is positive, or the sum is NaN, d becomes 1,
    // avoiding a division by zero.
    float d = std::ceil(r) + std::ceil(g) + std::ceil(b);
    if (!(d > 0.0f))
        d = 1.0f;
    for (int k = Red; k <= Blue; ++k) {
        m_m[k][Red] = r / d;
        m_m[k][Green] = g / d;
        m_m[k][Blue] = b / d;
        m_m[k][Alpha] = 0.0f;
    }
    m_m[Alpha][Red] = m_m[Alpha][Green] = m_m[Alpha][Blue] = 0.0f;
    m_m[Alpha][Alpha] = alpha;
    m_flags = 31;
}

// The colour outputs become 0, and alpha becomes r+g+b+a clamped to 255.
void ColorMatrix::setRgbToAlpha()
{
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 4; ++c)
            m_m[k][c] = c == Alpha ? 1.0f : 0.0f;
    }
    m_flags = 31;
}

QImage colorBalance(const QImage& picture, const int& r, const int& g, const int& b)
{
    ColorMatrix matrix;
    // 127 maps to a scale of 1, so 254 doubles a channel and 0 removes it.
    matrix.setScale(float(r) / 127.0f, float(g) / 127.0f, float(b) / 127.0f, 1.0f);
    return matrix.apply(picture);
}

QImage scaleColors(const QImage& picture, const int& percent)
{
    ColorMatrix matrix;
    const float p = float(percent) / 100.0f;
    matrix.setScale(p, p, p, 1.0f);
    return matrix.apply(picture);
}

} // namespace MGraphX
