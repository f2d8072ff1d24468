#pragma once

#include "graphics/GraphX.h"

#include <QImage>
#include <QtGlobal>

namespace MGraphX {

// A picture held as separate red, green, blue and alpha planes of samples
// of type T (unsigned char, float or double), sample (x, y) at index
// y * width + x. Depth 24 keeps colours in the red, green and blue planes;
// depth 8 (indexed or grey) and depth 1 (samples 0 or 255) keep theirs in
// the red plane, depth 8 with red, green and blue palette tables. Only
// pictures and files give an alpha plane. The processing operations
// (histogram, brightness, threshold, tables) clamp to 0..255.
template <typename T>
class ImageProcessT : public GraphX
{
public:
    enum Flag : quint8 {
        UnchangedCopy = 0x01, // set by copying, cleared by any change of samples
        Grey = 0x02,          // set once thresholding has greyed the image
    };

    // A picture file; the name is in the file system's encoding. A file
    // that cannot be read gives a 0 x 0 image.
    explicit ImageProcessT(const char* fileName);
    // Planes filled with fill: depth 1 takes 0 or 1, depth 8 a grey level
    // (with identity palette tables), other depths a 0xRRGGBB colour.
    ImageProcessT(const int& depth, const int& width, const int& height, const int& fill);
    explicit ImageProcessT(const QImage& picture);
    ImageProcessT(const ImageProcessT& other);
    ImageProcessT& operator=(const ImageProcessT&) = delete;
    ~ImageProcessT() override;

    void setPixel(int x, int y, int colour) override;
    int pixel(int x, int y) const override;
    bool contains(int x, int y) const override;

    // Hands the current position to positionChanged.
    virtual void notifyPosition();
    virtual void positionChanged(const int& x, const int& y);
    // Empty hooks for subclasses; nothing calls them.
    virtual void extensionHook4(int a, int b, int c, int d);
    virtual void extensionHook1(int a);
    virtual void extensionHook1b(int a);
    virtual void extensionHook6(int a, int b, int c, int d, int e, int f);

    // Makes all four planes and fills min(width * height, count) samples
    // from 32-bit pixels stored as blue, green, red, alpha bytes.
    void splitPixels(const uchar* bgra, int count);
    // counts[v] = the number of samples of value v in the plane (null: red).
    void histogram(int counts[256], const T* plane = nullptr) const;
    void applyTableToPlane(T* plane, const uchar table[256]);
    // Maps the colour planes through the table; alpha is never mapped.
    void applyLookupTable(const uchar table[256], int unused = 0);
    // Adds delta to the colour samples, clamped; an indexed image that is
    // not grey changes its palette tables instead.
    void changeBrightness(const int& delta);
    // Greys the image (once), then sets every sample at or above level to
    // the maximum and every other to the minimum.
    void threshold(const int& level);
    // A QImage::Format_ARGB32 picture of the planes; its alpha comes from
    // the alpha plane, or is 255 without one.
    QImage toImage() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    int depth() const { return m_depth; }
    quint8 flags() const { return m_flags; }
    const T* redPlane() const { return m_red; }
    const T* greenPlane() const { return m_green; }
    const T* bluePlane() const { return m_blue; }
    const T* alphaPlane() const { return m_alpha; }
    const uchar* paletteRed() const { return m_paletteRed; }
    const uchar* paletteGreen() const { return m_paletteGreen; }
    const uchar* paletteBlue() const { return m_paletteBlue; }

private:
    void initDefaults();
    void splitPicture(const QImage& picture);
    void freeAll();
    T clampSample(double value) const;

    T* m_red = nullptr;
    T* m_green = nullptr;
    T* m_blue = nullptr;
    T* m_alpha = nullptr;
    uchar* m_paletteRed = nullptr;
    uchar* m_paletteGreen = nullptr;
    uchar* m_paletteBlue = nullptr;
    uchar* m_paletteFourth = nullptr; // copied and freed with the others, used by nothing
    int m_width = 0;
    int m_height = 0;
    int m_byteSize = 0;
    int m_x = 0;
    int m_y = 0;
    int m_reservedA = 0;
    qint8 m_depth = 24;
    float m_maximumFloat = 255.0f;
    float m_minimumFloat = 0.0f;
    quint8 m_flags = 0;
    int m_reservedB = 0;
    QImage m_cached; // the picture's 32-bit RGB conversion (picture constructor only)
    int m_maximumSample = 255;
    int m_minimumSample = 0;
};

extern template class ImageProcessT<uchar>;
extern template class ImageProcessT<float>;
extern template class ImageProcessT<double>;

} // namespace MGraphX
