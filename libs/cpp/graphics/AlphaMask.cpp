/*
 * Gives a picture the transparency of a mask. The mask is stretched to the picture's size, and
 * each pixel's mask red value becomes the alpha of the matching picture pixel, while the picture's
 * colour bytes stay as they are.
 */
#include "graphics/ImageFilters.h"

namespace MGraphX {

QPixmap applyAlphaMask(const QPixmap& colours, const QPixmap& mask)
{
    QImage picture = colours.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage alpha = mask.toImage()
                             .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const int w = qMin(picture.width(), alpha.width());
    const int h = qMin(picture.height(), alpha.height());
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const QRgb* from = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = (line[x] & 0x00FFFFFFu) | uint(qRed(from[x])) << 24;
    }
    return QPixmap::fromImage(picture);
}

} // namespace MGraphX
