/*
 * Replaces one hue with another in a picture. Pixels near from's hue are turned toward to's hue,
 * with saturation and value scaled by the ratio of the two colours' own.
 */
#include "graphics/ImageFilters.h"

#include <cstdlib>

namespace MGraphX {

QImage recolorHue(const QImage& p, const QColor& from, const QColor& to)
{
    QImage result = p.format() == QImage::Format_ARGB32 ? p : p.convertToFormat(QImage::Format_ARGB32);
    int hFrom = 0, sFrom = 0, vFrom = 0;
    int hTo = 0, sTo = 0, vTo = 0;
    from.getHsv(&hFrom, &sFrom, &vFrom);
    to.getHsv(&hTo, &sTo, &vTo);
    // A grey or black "from" has no saturation or value to scale from: its
    // factor is 1.
    const double sFactor = sFrom != 0 ? double(sTo) / sFrom : 1.0;
    const double vFactor = vFrom != 0 ? double(vTo) / vFrom : 1.0;
    auto scaled = [](int c, double factor) {
        const double v = c * factor;
        if (v > 255.0)
            return 255;
        // A factor of sTo 100 over sFrom 200 halves saturation, so 150 becomes 75. Results above
        // 255 clamp to 255 and results below 1 give 0.
        if (v < 1.0)
            return 0;
        return int(v);
    };
    for (int y = 0; y < result.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            int h = 0, s = 0, v = 0, a = 0;
            QColor::fromRgba(line[x]).getHsv(&h, &s, &v, &a);
            // Only pixels whose hue lies within 9 of from's hue change.
            if (std::abs(h - hFrom) > 9)
                continue;
            // For example, h 100, hFrom 95 and hTo 200 give (5 + 200 + 359) % 359 = 205.
            const int hue = (h - hFrom + hTo + 359) % 359;
            line[x] = QColor::fromHsv(hue, scaled(s, sFactor), scaled(v, vFactor), a).rgba();
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace MGraphX
