#pragma once

#include "graphics/Cube.h"

#include <QImage>
#include <QObject>
#include <QRgb>
#include <QString>
#include <QVector>

namespace MGraphX {

// Reduces one picture to an 8-bit indexed picture of at most N colours: a
// median cut over a 15-bit colour histogram, or grey levels for a picture
// whose pixels are all grey, optionally error-diffused onto the palette.
// A picture with alpha keeps index 255 for its pixels below alpha 127. A
// reducer serves one median-cut reduction: the run turns its histogram
// into the map from colours to boxes.
class ColorReducer : public QObject
{
    Q_OBJECT
public:
    explicit ColorReducer(const QImage& image, QObject* parent = nullptr);

    void setDithering(bool on) { m_dithering = on; }
    void setGrayDetection(bool on) { m_grayDetection = on; }

    // colours is clamped to 1..256 (at most 254 for a picture with alpha).
    QImage reduce(int colours);
    // Every channel quantised to levels + 1 values (levels clamped to
    // 1..255); the result is QImage::Format_ARGB32 with the picture's alpha.
    QImage posterize(int levels);
    // Floyd-Steinberg-like diffusion, column by column, of the picture onto
    // the palette; an empty palette leaves the picture as it is.
    QImage dither(const QImage& image, const QVector<QRgb>& palette);

    // The palette of the last median cut, one opaque colour per box.
    QVector<QRgb> palette() const { return m_palette; }

signals:
    // 0 when a reduction starts, 0..9 while boxes are split, 10..99 while
    // the picture is diffused column by column.
    void progress(int value);

private:
    void shrink(Cube& cube) const;
    void buildPalette(int boxes);
    QImage toIndexed();
    QImage reduceGray();
    int nearestColor(QRgb colour, const QVector<QRgb>& palette) const;
    float colorDistance(QRgb a, QRgb b) const;
    QImage quantised(int levels) const;

    QVector<int> m_histogram;  // pixels per packed colour; after a cut, the colour's box
    QVector<int> m_colourList; // the packed colours that occur
    QVector<Cube> m_boxes;
    int m_colourCount = 256;
    QImage m_working; // the source as QImage::Format_RGB32
    QImage m_source;
    QVector<QRgb> m_palette;
    bool m_dithering = true;
    bool m_grayDetection = true;
};

// Reduces the picture and writes it as PNG (or in format), smallest file;
// the result of the write is not reported.
void saveReducedImage(const QImage& image, const QString& fileName, int colours, bool dithering,
                      bool grayDetection);
void saveReducedImage(const QImage& image, const QString& fileName, int colours, const QString& format);

} // namespace MGraphX
