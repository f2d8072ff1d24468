#pragma once

#include "graphics/ColorMatrix.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

class QPainter;

// Picture filters. Each returns a new picture and leaves its arguments
// alone. Pixels are read as 0xAARRGGBB values; pictures of other layouts
// (indexed, one-bit, 16-bit) are converted to QImage::Format_ARGB32 first,
// and the others keep their format. Channel arithmetic truncates toward
// zero and clamps to 0..255; alpha is kept unless said otherwise.
// Two-picture functions work on the common area (rows and columns that
// both pictures have) and keep the first picture's pixels elsewhere.
namespace MGraphX {

// Colour filters.
QImage grayscale(const QImage& p);
// Each channel c becomes (c + brightness) * (contrast + 127) / 127.
QImage brightnessContrast(const QImage& p, int brightness, int contrast);
// Each channel moves away from the pixel's luminance by the factor s: 0
// gives grey, 1 the picture itself.
QImage saturate(const QImage& p, float s);
QImage brightnessContrastSaturation(const QImage& p, int brightness, int contrast, float s);
// Each of red, green and blue becomes 255 when at or above level, else 0.
QImage channelThreshold(const QImage& p, int level);
QImage swapRedBlue(const QImage& p);
QImage swapRedGreen(const QImage& p);
QImage swapGreenBlue(const QImage& p);
QImage invert(const QImage& p);
// Each channel snaps to the nearer of the breakpoints around it (a tie
// goes up), below the first to 0 and above the last to 255.
QImage snapToLevels(const QImage& p, const QVector<int>& breakpoints);

// Geometry.
QImage mirror(const QImage& p, bool horizontal, bool vertical);
QImage rotateLeft(const QImage& p);
QImage rotateRight(const QImage& p);
QImage rotate180(const QImage& p);
// A frame of percent of the width on all four sides.
QImage addMargin(const QImage& p, int percent, const QColor& colour);
QImage crop(const QImage& p, int left, int right, int top, int bottom);
QImage cropPercent(const QImage& p, int left, int right, int top, int bottom);
// The picture scaled into size, keeping its aspect ratio, centred on colour.
QImage letterbox(const QImage& p, const QSize& size, const QColor& colour);

// Levels, through the channel-plane image; the result is
// QImage::Format_ARGB32 and keeps the picture's alpha. Clips are in half
// percent of the pixels; the other arguments lie in 0..255.
QImage autoLevels(const QImage& p, int highClip, int lowClip);
QImage inputLevels(const QImage& p, int black, int whiteOffset);
QImage outputLevels(const QImage& p, int low, int high);
QImage compressExpandLevels(const QImage& p, int n);

// Edges: 8 times the centre less its eight neighbours, over 9, for the
// interior; the last two rows and columns and the first are 0.
QImage laplacian(const QImage& p);

// Combinations of two or three pictures.
QImage difference(const QImage& first, const QImage& second);
QImage average(const QImage& first, const QImage& second);
QImage interleaveHalf(const QImage& first, const QImage& second);
QImage interleaveThreeQuarters(const QImage& first, const QImage& second);
// second's pixel wherever the mask is black (alpha ignored).
QImage replaceWhereBlack(const QImage& first, const QImage& second, const QImage& mask);
// second's pixel wherever red, green and blue each differ by less than
// tolerance.
QImage replaceSimilar(const QImage& first, const QImage& second, const int& tolerance);

// Moves the pixels within 9 of from's hue to to's hue, scaling their
// saturation and value by to's over from's. The result is premultiplied.
QImage recolorHue(const QImage& p, const QColor& from, const QColor& to);
// An exponential blur of the rectangle (radius 1 to 17; below smooths
// nothing, above the most), over all four bytes of each pixel or only the
// alpha byte. The result is premultiplied.
QImage blurRect(const QImage& p, const QRect& rect, int radius, bool alphaOnly);
// colours with the alpha taken from the red of mask, scaled to fit.
QPixmap applyAlphaMask(const QPixmap& colours, const QPixmap& mask);
// A rounded badge with a shadow and the text in white.
void drawTextBadge(QPainter* painter, const QPoint& pos, const QString& text, const QFont& font,
                   const QColor& colour, bool outline, float opacity);

// (largest + smallest of the four) / 2.
int midRange(int a, int b, int c, int d);

} // namespace MGraphX
