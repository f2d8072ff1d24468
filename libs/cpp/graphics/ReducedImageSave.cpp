/*
 * Saves a picture reduced to a number of colours by ColorReducer, either as PNG with dithering and
 * grey detection chosen, or in a named format without setting those options.
 */
#include "graphics/ColorReducer.h"

namespace MGraphX {

void saveReducedImage(const QImage& image, const QString& fileName, int colours, bool dithering, bool grayDetection)
{
    ColorReducer reducer(image);
    reducer.setDithering(dithering);
    reducer.setGrayDetection(grayDetection);
    reducer.reduce(colours).save(fileName, "PNG", 0);
}

void saveReducedImage(const QImage& image, const QString& fileName, int colours, const QString& format)
{
    ColorReducer reducer(image);
    reducer.reduce(colours).save(fileName, format.toLocal8Bit().constData(), 0);
}

} // namespace MGraphX
