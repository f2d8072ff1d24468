/*
 * Holds a picture as separate planes of T samples (red, green, blue, alpha) plus 256-entry palette
 * tables for 8-bit pictures, and implements the GraphX pixel operations over them. A picture
 * enters as a file name or a QImage, which splitPicture breaks into planes, or as a blank of a
 * given depth filled with one value; toImage joins the planes back into an ARGB32 QImage. Depth 24
 * uses three colour planes, 8 one plane with palettes, 1 one two-level plane. setPixel and the
 * table, brightness and threshold operations clear UnchangedCopy.
 */
#include "graphics/ImageProcessT.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace MGraphX {

namespace {

// A sample truncated toward zero to an integer; floating samples far
// outside any picture's range saturate instead of overflowing.
template <typename T>
qint64 truncated(T sample)
{
    if constexpr (std::is_integral<T>::value) {
        return sample;
    } else {
        // NaN is the only value unequal to itself; it reads as 0.
        if (!(sample == sample))
            return 0;
        // 4e18 lies below the qint64 maximum of about 9.2e18, so the cast below stays in range;
        // 1e30 becomes 4e18.
        const double limit = 4.0e18;
        if (sample >= limit)
            return qint64(limit);
        if (sample <= -limit)
            return -qint64(limit);
        return qint64(sample);
    }
}

// The low 8 bits of the truncated sample: how colours are read back.
template <typename T>
int lowByte(T sample)
{
    // 300 reads as 44 and -1 as 255, since only the low byte of the truncated value is kept.
    return int(truncated(sample) & 0xFF);
}

// The sample as a table index, clamped to 0..255.
template <typename T>
int tableIndex(T sample)
{
    const qint64 v = truncated(sample);
    // Unlike lowByte, out-of-range samples clamp: 300 indexes 255 and -5 indexes 0.
    return int(v < 0 ? 0 : v > 255 ? 255 : v);
}

template <typename T>
T* newPlane(int count, T fill)
{
    T* plane = new T[std::size_t(count)];
    std::fill(plane, plane + count, fill);
    return plane;
}

template <typename T>
T* copyOf(const T* source, int count)
{
    if (!source)
        return nullptr;
    T* copy = new T[std::size_t(count)];
    std::copy(source, source + count, copy);
    return copy;
}

uchar* identityTable()
{
    uchar* table = new uchar[256];
    for (int i = 0; i < 256; ++i)
        table[i] = uchar(i);
    return table;
}

} // namespace

template <typename T>
void ImageProcessT<T>::initDefaults()
{
    m_depth = 24;
    m_maximumSample = 255;
    m_minimumSample = 0;
    m_maximumFloat = 255.0f;
    m_minimumFloat = 0.0f;
    m_x = 0;
    m_y = 0;
    m_flags = 0;
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const char* fileName)
{
    initDefaults();
    // QFile::decodeName turns the local 8-bit file name into a QString. A file that fails to load
    // gives a null picture and so 0 x 0 planes.
    const QImage picture(QFile::decodeName(fileName));
    splitPicture(picture);
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const QImage& picture)
{
    initDefaults();
    // The RGB32 conversion is kept in m_cached, and splitPicture uses it instead of converting
    // again.
    m_cached = picture.convertToFormat(QImage::Format_RGB32);
    splitPicture(picture);
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const int& depth, const int& width, const int& height, const int& fill)
{
    initDefaults();
    m_depth = qint8(depth);
    m_width = width;
    m_height = height;
    m_byteSize = int(qint64(width) * height * depth / 8);
    const int count = width * height;
    if (depth == 1) {
        // 1 becomes 255 and 0 stays 0; the byte planes take -fill mod 256.
        T value;
        if constexpr (std::is_integral<T>::value)
            value = T(uchar(-fill));
        else
            value = T(fill) * T(255);
        m_red = newPlane<T>(count, value);
    } else if (depth == 8) {
        m_red = newPlane<T>(count, std::is_integral<T>::value ? T(uchar(fill)) : T(fill));
        // The palettes start as identity tables, so sample v stands for grey v until
        // changeBrightness or threshold rewrites them.
        m_paletteRed = identityTable();
        m_paletteGreen = identityTable();
        m_paletteBlue = identityTable();
    } else {
        // Any depth other than 1 and 8 takes this branch: fill 0x336699 gives red 0x33, green 0x66
        // and blue 0x99. No alpha plane is allocated here.
        m_red = newPlane<T>(count, T((fill >> 16) & 0xFF));
        m_green = newPlane<T>(count, T((fill >> 8) & 0xFF));
        m_blue = newPlane<T>(count, T(fill & 0xFF));
    }
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const ImageProcessT& other)
    : GraphX(other)
{
    const int count = other.m_width * other.m_height;
    m_red = copyOf(other.m_red, count);
    m_green = copyOf(other.m_green, count);
    m_blue = copyOf(other.m_blue, count);
    m_alpha = copyOf(other.m_alpha, count);
    m_paletteRed = copyOf(other.m_paletteRed, 256);
    m_paletteGreen = copyOf(other.m_paletteGreen, 256);
    m_paletteBlue = copyOf(other.m_paletteBlue, 256);
    m_paletteFourth = copyOf(other.m_paletteFourth, 256);
    m_width = other.m_width;
    m_height = other.m_height;
    m_byteSize = other.m_byteSize;
    m_x = other.m_x;
    m_y = other.m_y;
    m_reservedA = other.m_reservedA;
    m_depth = other.m_depth;
    m_maximumFloat = other.m_maximumFloat;
    m_minimumFloat = other.m_minimumFloat;
    // A fresh copy is marked unchanged and keeps only the Grey bit of the other's flags.
    m_flags = quint8(UnchangedCopy | (other.m_flags & Grey));
    m_reservedB = other.m_reservedB;
    m_maximumSample = other.m_maximumSample;
    m_minimumSample = other.m_minimumSample;
}

template <typename T>
ImageProcessT<T>::~ImageProcessT()
{
    freeAll();
}

template <typename T>
void ImageProcessT<T>::freeAll()
{
    for (T** plane : {&m_red, &m_green, &m_blue, &m_alpha}) {
        delete[] * plane;
        *plane = nullptr;
    }
    for (uchar** table : {&m_paletteRed, &m_paletteGreen, &m_paletteBlue, &m_paletteFourth}) {
        delete[] * table;
        *table = nullptr;
    }
}

// Colour planes from the picture's 32-bit RGB conversion; the alpha plane
// from the picture's own alpha, so that transparent areas stay transparent.
template <typename T>
void ImageProcessT<T>::splitPicture(const QImage& picture)
{
    const QImage rgb = m_cached.isNull() ? picture.convertToFormat(QImage::Format_RGB32) : m_cached;
    m_width = rgb.width();
    m_height = rgb.height();
    // With no row padding, the whole picture is one run of 4-byte pixels and goes through
    // splitPixels. Otherwise the planes are allocated zeroed and filled row by row, with alpha
    // 255.
    if (rgb.bytesPerLine() == m_width * 4) {
        splitPixels(rgb.constBits(), m_width * m_height);
    } else {
        splitPixels(nullptr, 0);
        for (int y = 0; y < m_height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            const int row = y * m_width;
            for (int x = 0; x < m_width; ++x) {
                m_red[row + x] = T(qRed(line[x]));
                m_green[row + x] = T(qGreen(line[x]));
                m_blue[row + x] = T(qBlue(line[x]));
                m_alpha[row + x] = T(255);
            }
        }
    }
    // RGB32 leaves alpha opaque. Only a picture with an alpha channel has its own alpha written
    // over the plane, taken from an ARGB32 conversion.
    if (!picture.hasAlphaChannel())
        return;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < m_height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        T* alpha = m_alpha + y * m_width;
        for (int x = 0; x < m_width; ++x)
            alpha[x] = T(qAlpha(line[x]));
    }
}

template <typename T>
void ImageProcessT<T>::splitPixels(const uchar* bgra, int count)
{
    for (T** plane : {&m_red, &m_green, &m_blue, &m_alpha}) {
        delete[] * plane;
        *plane = nullptr;
    }
    const int total = m_width * m_height;
    // Count clamps to the plane size, and a null source fills nothing; with count 0, every plane
    // is zero throughout.
    const int filled = bgra ? std::max(0, std::min(total, count)) : 0;
    m_red = new T[std::size_t(total)];
    m_green = new T[std::size_t(total)];
    m_blue = new T[std::size_t(total)];
    m_alpha = new T[std::size_t(total)];
    for (int i = 0; i < filled; ++i) {
        const uchar* p = bgra + 4 * i;
        m_blue[i] = T(p[0]);
        m_green[i] = T(p[1]);
        m_red[i] = T(p[2]);
        m_alpha[i] = T(p[3]);
    }
    for (T* plane : {m_red, m_green, m_blue, m_alpha})
        std::fill(plane + filled, plane + total, T(0));
}

template <typename T>
bool ImageProcessT<T>::contains(int x, int y) const
{
    // Overrides the GraphX bound, so drawing and flood fills stay within width x height.
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

template <typename T>
int ImageProcessT<T>::pixel(int x, int y) const
{
    if (!contains(x, y) || !m_red)
        return 0;
    const int i = y * m_width + x;
    // At 24 bits with all three planes, the result is packed 0xRRGGBB from each sample's low byte,
    // so red 200, green 100, blue 30 reads 0xC8641E.
    if (m_depth == 24 && m_green && m_blue)
        return lowByte(m_red[i]) << 16 | lowByte(m_green[i]) << 8 | lowByte(m_blue[i]);
    if (m_depth == 1)
        return m_red[i] >= T(128) ? 1 : 0;
    // Other depths read the red sample itself, clamped to the int range.
    return int(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, truncated(m_red[i]))));
}

template <typename T>
void ImageProcessT<T>::setPixel(int x, int y, int colour)
{
    if (!contains(x, y) || !m_red)
        return;
    const int i = y * m_width + x;
    if (m_depth == 8) {
        m_red[i] = T(colour & 0xFF);
    } else if (m_depth == 24 && m_green && m_blue) {
        m_red[i] = T((colour >> 16) & 0xFF);
        m_green[i] = T((colour >> 8) & 0xFF);
        m_blue[i] = T(colour & 0xFF);
    } else if (m_depth == 1) {
        // Byte samples store 0 - colour in unsigned form, so colour 1 stores 255 and 0 stores 0;
        // floating samples store colour x 255.
        if constexpr (std::is_integral<T>::value)
            m_red[i] = T(uchar(0u - uint(colour)));
        else
            m_red[i] = T(colour) * T(255);
    }
    m_flags &= quint8(~UnchangedCopy);
}

template <typename T>
void ImageProcessT<T>::notifyPosition()
{
    // These are copied to locals because positionChanged takes references: an override then sees
    // the values as they were at the call, even if it moves m_x or m_y.
    const int x = m_x;
    const int y = m_y;
    positionChanged(x, y);
}

template <typename T>
void ImageProcessT<T>::positionChanged(const int&, const int&)
{
}

template <typename T>
void ImageProcessT<T>::extensionHook4(int, int, int, int)
{
}

template <typename T>
void ImageProcessT<T>::extensionHook1(int)
{
}

template <typename T>
void ImageProcessT<T>::extensionHook1b(int)
{
}

template <typename T>
void ImageProcessT<T>::extensionHook6(int, int, int, int, int, int)
{
}

template <typename T>
void ImageProcessT<T>::histogram(int counts[256], const T* plane) const
{
    // Bins start at 0. A null plane means red, and with no red plane the histogram stays empty.
    std::fill(counts, counts + 256, 0);
    if (!plane)
        plane = m_red;
    if (!plane)
        return;
    const int total = m_width * m_height;
    for (int i = 0; i < total; ++i)
        ++counts[tableIndex(plane[i])];
}

template <typename T>
void ImageProcessT<T>::applyTableToPlane(T* plane, const uchar table[256])
{
    if (plane) {
        const int total = m_width * m_height;
        for (int i = 0; i < total; ++i)
            plane[i] = T(table[tableIndex(plane[i])]);
    }
    m_flags &= quint8(~UnchangedCopy);
}

template <typename T>
void ImageProcessT<T>::applyLookupTable(const uchar table[256], int)
{
    if (table) {
        for (T* plane : {m_red, m_green, m_blue}) {
            if (plane)
                applyTableToPlane(plane, table);
        }
    }
    // A two-level picture is forced back to two levels after the table: 130, being 127 or above,
    // becomes the maximum sample, and 100 the minimum.
    if (m_depth == 1 && m_red) {
        const int total = m_width * m_height;
        for (int i = 0; i < total; ++i)
            m_red[i] = m_red[i] >= T(127) ? T(m_maximumSample) : T(m_minimumSample);
    }
    m_flags &= quint8(~UnchangedCopy);
}

template <typename T>
T ImageProcessT<T>::clampSample(double value) const
{
    // The negated test lets NaN also fall to the minimum. -3 gives 0, 260 gives 255, and 12.7
    // gives 12 for bytes and 12.7 for floating samples.
    if (!(value > m_minimumSample))
        return T(m_minimumSample);
    if (value > m_maximumSample)
        return T(m_maximumSample);
    return T(value);
}

template <typename T>
void ImageProcessT<T>::changeBrightness(const int& delta)
{
    const int total = m_width * m_height;
    // Grey pictures and any depth but 8 change their samples. A colour 8-bit picture changes its
    // palettes instead and leaves the samples alone.
    if ((m_flags & Grey) || m_depth != 8) {
        for (T* plane : {m_red, m_green, m_blue}) {
            if (!plane)
                continue;
            if constexpr (std::is_integral<T>::value) {
                // Integer samples: a table is the same clamped sum, faster.
                uchar table[256];
                // With delta 40, 230 maps to 255; with -50, 30 maps to 0. Byte samples are 0..255,
                // so they index the table directly.
                for (int v = 0; v < 256; ++v)
                    table[v] = uchar(qBound(m_minimumSample, v + delta, m_maximumSample));
                for (int i = 0; i < total; ++i)
                    plane[i] = T(table[plane[i]]);
            } else {
                for (int i = 0; i < total; ++i)
                    plane[i] = clampSample(double(plane[i]) + delta);
            }
        }
    } else {
        for (uchar* table : {m_paletteRed, m_paletteGreen, m_paletteBlue}) {
            if (!table)
                continue;
            uchar copy[256];
            for (int v = 0; v < 256; ++v)
                copy[v] = uchar(qBound(m_minimumSample, table[v] + delta, m_maximumSample));
            std::memcpy(table, copy, 256);
        }
    }
    m_flags &= quint8(~UnchangedCopy);
    if (m_depth == 1)
        threshold(127);
}

template <typename T>
void ImageProcessT<T>::threshold(const int& level)
{
    const int total = m_width * m_height;
    if (!(m_flags & Grey)) {
        if (m_depth == 8 && m_red) {
            if (m_paletteRed && m_paletteGreen && m_paletteBlue) {
                for (int i = 0; i < total; ++i) {
                    const int s = tableIndex(m_red[i]);
                    // Each sample becomes the integer mean of its palette colour, and the palettes
                    // return to identity so the sample is its own grey.
                    m_red[i] = T((m_paletteRed[s] + m_paletteGreen[s] + m_paletteBlue[s]) / 3);
                }
                for (uchar* table : {m_paletteRed, m_paletteGreen, m_paletteBlue}) {
                    for (int v = 0; v < 256; ++v)
                        table[v] = uchar(v);
                }
            }
        } else if (m_depth == 24 && m_red && m_green && m_blue) {
            for (int i = 0; i < total; ++i) {
                const qint64 sum = truncated(m_red[i]) + truncated(m_green[i]) + truncated(m_blue[i]);
                // Red 200, green 100 and blue 30 become 110 in all three planes.
                m_red[i] = m_green[i] = m_blue[i] = T(sum / 3);
            }
        }
        if (m_depth != 1)
            m_flags |= Grey;
    }
    if (m_red) {
        const bool colour = m_depth == 24 && m_green && m_blue;
        for (int i = 0; i < total; ++i) {
            // Level 128 turns that 110 into the minimum sample. 24-bit pictures write the result
            // to all three planes.
            const T v = double(m_red[i]) >= double(level) ? T(m_maximumSample) : T(m_minimumSample);
            m_red[i] = v;
            if (colour)
                m_green[i] = m_blue[i] = v;
        }
    }
    m_flags &= quint8(~UnchangedCopy);
}

template <typename T>
QImage ImageProcessT<T>::toImage() const
{
    if (m_width <= 0 || m_height <= 0 || !m_red)
        return QImage();
    QImage result(m_width, m_height, QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const bool colour = m_depth == 24 && m_green && m_blue;
    for (int y = 0; y < m_height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const int row = y * m_width;
        for (int x = 0; x < m_width; ++x) {
            const int i = row + x;
            // As a 32-bit RGB picture would store pixel(x, y): the value
            // below the alpha byte, so that grey and two-level samples land
            // in the blue byte.
            uint value;
            if (colour)
                value = uint(lowByte(m_red[i]) << 16 | lowByte(m_green[i]) << 8 | lowByte(m_blue[i]));
            else if (m_depth == 1)
                value = m_red[i] >= T(128) ? 1u : 0u;
            else
                value = uint(truncated(m_red[i]));
            // With no alpha plane the pixel is opaque: grey 200 becomes 0xFF0000C8, and a
            // two-level 1 becomes 0xFF000001.
            const uint alpha = m_alpha ? uint(lowByte(m_alpha[i])) : 255u;
            line[x] = alpha << 24 | (value & 0x00FFFFFFu);
        }
    }
    return result;
}

// Only these three sample types are instantiated. The member definitions live in this file, so
// other files can use no other T.
template class ImageProcessT<uchar>;
template class ImageProcessT<float>;
template class ImageProcessT<double>;

} // namespace MGraphX
