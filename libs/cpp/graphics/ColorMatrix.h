#pragma once

#include <QImage>
#include <QObject>
#include <QRgb>

namespace MGraphX {

// A 4 x 4 colour transform: output channel c of a pixel (R, G, B, A) is
// R * m[0][c] + G * m[1][c] + B * m[2][c] + A * m[3][c], truncated toward
// zero and clamped to 0..255. Rows and columns run red, green, blue, alpha.
// The presets change only the coefficients they name.
class ColorMatrix : public QObject
{
    Q_OBJECT
public:
    enum Channel { Red = 0, Green = 1, Blue = 2, Alpha = 3 };

    ColorMatrix();
    ColorMatrix(const ColorMatrix& other);
    // Copies the coefficients and the flags; returns this matrix.
    virtual ColorMatrix& assign(const ColorMatrix& other);

    // One pixel, packed 0xAARRGGBB.
    QRgb map(int r, int g, int b, int a) const;
    // Every pixel mapped. Pictures of other layouts than 0xAARRGGBB are
    // converted to QImage::Format_ARGB32 first; the others keep theirs.
    QImage apply(const QImage& picture) const;

    void setSaturation(float s);
    void setScale(float r, float g, float b, float a);
    void setRgbScale(float s);
    void setGrayAverage();
    void setGrayLuminance();
    void swapRedGreen();
    void swapRedBlue();
    void swapGreenBlue();
    void setIdentity();
    // Every colour output becomes (R + G + B) times its weight over
    // ceil(r) + ceil(g) + ceil(b); alpha is scaled by alpha.
    void setTint(float r, float g, float b, float alpha);
    // Alpha becomes R + G + B + A, the colours 0.
    void setRgbToAlpha();

    float coefficient(int row, int column) const { return m_m[row][column]; }
    int flags() const { return m_flags; }

private:
    void swapColumns(int a, int b);

    float m_m[4][4];
    int m_flags = 31;
};

// Scales red, green and blue by r / 127, g / 127 and b / 127.
QImage colorBalance(const QImage& picture, const int& r, const int& g, const int& b);
// Scales red, green and blue by percent / 100.
QImage scaleColors(const QImage& picture, const int& percent);

} // namespace MGraphX
