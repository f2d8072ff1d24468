/*
 * Counts a 15-bit colour histogram of the picture when the reducer is built. reduce then either
 * sends an all-grey picture to the grey-level path, or runs a median cut. In the median cut, the
 * bins that occur are listed, and the list slice of the shallowest splittable box is sorted along
 * its longest side and cut at the pixel median until enough boxes exist. buildPalette averages
 * each box into one opaque colour and rewrites the histogram so it maps each bin to its box.
 * toIndexed reads that map directly, or goes through dither, to build the indexed picture. Both
 * paths send pixels below alpha 127 to index 255 afterwards.
 */
#include "graphics/ColorReducer.h"

#include "graphics/ImageProcess.h"
#include "graphics/Pixels32.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <vector>

namespace MGraphX {

namespace {

// One bin per combination of three 5-bit channels, 2^15 in all.
constexpr int HistogramSize = 32768;

// Five bits per channel: red in bits 0-4, green 5-9, blue 10-14.
inline int packed(QRgb c)
{
    // Dropping the low three bits puts each channel in a bin of 8 values: 255 and 248 both give
    // 31, so opaque white packs to 0x7FFF.
    return int((qRed(c) >> 3) | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3) << 10);
}

// The lower edge of each channel's bin.
inline int unpackedRed(int index)
{
    // Each unpack moves the channel's five bits to bits 3-7, so 31 gives 248 and values 249 to 255
    // cannot come back; buildPalette lifts white for this.
    return (index << 3) & 0xFF;
}
inline int unpackedGreen(int index)
{
    // Green in bits 5-9 shifted right by 2 lands in bits 3-7, and the mask drops red's bits.
    return (index >> 2) & 0xF8;
}
inline int unpackedBlue(int index)
{
    // Blue in bits 10-14 shifted right by 7 likewise lands in bits 3-7.
    return (index >> 7) & 0xF8;
}

// The sort key of a packed colour with the axis most significant, and back.
enum Axis { RedAxis, GreenAxis, BlueAxis };

// Moves the chosen channel into bits 10-14, so a plain integer sort orders by it first and then by
// the channel put in bits 5-9; blue already sits on top, so BlueAxis returns the value unchanged.
inline int axisKey(int c, Axis axis)
{
    const int r = c & 31;
    const int g = (c >> 5) & 31;
    const int b = (c >> 10) & 31;
    switch (axis) {
    case RedAxis:
        return g | b << 5 | r << 10;
    case GreenAxis:
        return r | b << 5 | g << 10;
    case BlueAxis:
        break;
    }
    return c;
}

// The exact inverse of axisKey for the same axis: a red key g | b << 5 | r << 10 gives back r from
// the high field, g from the low one and b from the middle one.
inline int fromAxisKey(int key, Axis axis)
{
    const int low = key & 31;
    const int mid = (key >> 5) & 31;
    const int high = (key >> 10) & 31;
    switch (axis) {
    case RedAxis: // g | b << 5 | r << 10
        return high | low << 5 | mid << 10;
    case GreenAxis: // r | b << 5 | g << 10
        return low | high << 5 | mid << 10;
    case BlueAxis:
        break;
    }
    return key;
}

// A pixel whose unsigned ARGB value is at most this (alpha below 127)
// becomes the transparent index 255.
constexpr uint TransparentLimit = 0x7EFFFFFFu;

} // namespace

// The histogram is counted once from the RGB32 copy, and packed ignores alpha; m_source is kept
// for its alpha channel, the grey test and the grey path.
ColorReducer::ColorReducer(const QImage& image, QObject* parent)
    : QObject(parent)
    , m_histogram(HistogramSize, 0)
    , m_working(image.convertToFormat(QImage::Format_RGB32))
    , m_source(image)
{
    for (int y = 0; y < m_working.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(m_working.constScanLine(y));
        for (int x = 0; x < m_working.width(); ++x)
            ++m_histogram[packed(line[x])];
    }
}

// Rebuilds the bounds from scratch over the box's list slice; an empty slice (upper below lower)
// leaves min 255 and max 0, so its side lengths come out negative.
void ColorReducer::shrink(Cube& cube) const
{
    cube.rmin = cube.gmin = cube.bmin = 255;
    cube.rmax = cube.gmax = cube.bmax = 0;
    for (int i = cube.lower; i <= cube.upper; ++i) {
        const int c = m_colourList.at(i);
        const int r = unpackedRed(c);
        const int g = unpackedGreen(c);
        const int b = unpackedBlue(c);
        cube.rmin = std::min(cube.rmin, r);
        cube.rmax = std::max(cube.rmax, r);
        cube.gmin = std::min(cube.gmin, g);
        cube.gmax = std::max(cube.gmax, g);
        cube.bmin = std::min(cube.bmin, b);
        cube.bmax = std::max(cube.bmax, b);
    }
}

QImage ColorReducer::reduce(int colours)
{
    emit progress(0);
    m_colourCount = qBound(1, colours, 256);
    // Index 255 is kept for transparent pixels, so at most 254 boxes are cut: a request of 256
    // becomes 254.
    if (m_source.hasAlphaChannel() && m_colourCount >= 255)
        m_colourCount = 254;
    if (m_working.isNull())
        return QImage();
    // The grey path never reads the histogram and leaves m_palette as it was.
    if (m_grayDetection && m_source.allGray())
        return reduceGray();

    // m_boxes has room for the most boxes reduce can make; m_colourList has one slot per possible
    // bin, and the loop fills the first n in ascending packed order.
    m_boxes.resize(256);
    m_colourList.resize(HistogramSize);
    int n = 0;
    qint64 total = 0;
    for (int bin = 0; bin < HistogramSize; ++bin) {
        if (m_histogram.at(bin) != 0) {
            m_colourList[n++] = bin;
            total += m_histogram.at(bin);
        }
    }
    Cube first;
    first.lower = 0;
    first.upper = n - 1;
    // Pixels summed over all bins, not the number of distinct colours.
    first.count = total;
    first.level = 0;
    shrink(first);
    m_boxes[0] = first;
    int boxes = 1;

    // Each pass replaces one box by two. The loop stops at m_colourCount boxes, or sooner when
    // every box holds a single colour; a request of 1 skips it and gives one average colour.
    while (m_colourCount >= 2 && boxes < m_colourCount) {
        // boxes is below m_colourCount here, so the value stays in 0..9.
        emit progress(int(boxes * 10.0 / m_colourCount));
        // The shallowest box of more than one colour; the earliest wins.
        int chosen = -1;
        // Every splittable box of one level is split before any deeper one, and the strict < keeps
        // the earliest of equal levels.
        int best = 255;
        for (int k = 0; k < boxes; ++k) {
            const Cube& box = m_boxes.at(k);
            if (box.lower == box.upper)
                continue;
            if (box.level < best) {
                best = box.level;
                chosen = k;
            }
        }
        if (chosen < 0)
            break;
        const Cube parent = m_boxes.at(chosen);

        // The longest side; equal lengths go to blue, then green.
        const int lr = parent.rmax - parent.rmin;
        const int lg = parent.gmax - parent.gmin;
        const int lb = parent.bmax - parent.bmin;
        // Each later test overrides an earlier one: lr = lg = 40 with lb = 16 picks green, and
        // three equal lengths pick blue.
        Axis axis = BlueAxis;
        if (lr >= lb && lr >= lg)
            axis = RedAxis;
        if (lg >= lb && lg >= lr)
            axis = GreenAxis;
        if (lb >= lg && lb >= lr)
            axis = BlueAxis;

        // Each box owns a disjoint contiguous slice of m_colourList, so reordering the parent's
        // slice leaves every other box intact.
        int* begin = m_colourList.data() + parent.lower;
        int* end = m_colourList.data() + parent.upper + 1;
        // The keys are sorted so the chosen channel decides the order; converting back keeps the
        // slice packed for shrink, buildPalette and the histogram lookups.
        for (int* c = begin; c != end; ++c)
            *c = axisKey(*c, axis);
        std::sort(begin, end);
        for (int* c = begin; c != end; ++c)
            *c = fromAxisKey(*c, axis);

        int median = parent.lower;
        qint64 sum = 0;
        // The do-while puts at least one colour in the low half, and median < upper leaves at
        // least one for the high half. E.g. counts 1, 1, 10 (half 6): after two colours the sum is
        // 2 and median reaches upper, so low gets 2 pixels and high gets the colour of 10.
        if (parent.lower < parent.upper && parent.count >= 2) {
            const qint64 half = parent.count / 2;
            do {
                sum += m_histogram.at(m_colourList.at(median));
                ++median;
            } while (median < parent.upper && sum < half);
        }

        Cube low;
        low.lower = parent.lower;
        low.upper = median - 1;
        low.count = sum;
        low.level = parent.level + 1;
        shrink(low);
        Cube high;
        high.lower = median;
        high.upper = parent.upper;
        high.count = parent.count - sum;
        high.level = parent.level + 1;
        shrink(high);
        // The low half takes the parent's slot and the high half is appended, so box indices stay
        // 0..boxes-1 with no gaps.
        m_boxes[chosen] = low;
        m_boxes[boxes++] = high;
    }
    buildPalette(boxes);
    return toIndexed();
}

// Each entry is the pixel-weighted mean of its box's bin edges, truncated. The box's bins then get
// their count replaced by the box index k, which turns the histogram into the colour-to-index map
// that toIndexed reads.
void ColorReducer::buildPalette(int boxes)
{
    m_palette.resize(boxes);
    for (int k = 0; k < boxes; ++k) {
        const Cube& box = m_boxes.at(k);
        // Double sums: a single-precision sum of a million white pixels
        // loses the last units and turns white grey.
        double r = 0, g = 0, b = 0;
        for (int i = box.lower; i <= box.upper; ++i) {
            const int c = m_colourList.at(i);
            const double n = m_histogram.at(c);
            r += unpackedRed(c) * n;
            g += unpackedGreen(c) * n;
            b += unpackedBlue(c) * n;
        }
        int red = 0, green = 0, blue = 0;
        if (box.count > 0) {
            red = int(r / double(box.count));
            green = int(g / double(box.count));
            blue = int(b / double(box.count));
        }
        // The top bins stand for up to 255: white is white.
        if (red == 248 && green == 248 && blue == 248)
            red = green = blue = 255;
        // Every entry is opaque; a mean of exactly 248 grey is the only case lifted to white.
        m_palette[k] = 0xFF000000u | uint(red) << 16 | uint(green) << 8 | uint(blue);
        for (int i = box.lower; i <= box.upper; ++i)
            m_histogram[m_colourList.at(i)] = k;
    }
}

// The non-dithered path maps packed colour to box index to palette colour, so it needs
// buildPalette to have run first.
QImage ColorReducer::toIndexed()
{
    QImage picture;
    if (m_dithering) {
        // Only this path reports progress 10..99.
        picture = dither(m_working, m_palette);
    } else {
        picture = QImage(m_working.size(), QImage::Format_RGB32);
        for (int y = 0; y < m_working.height(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(m_working.constScanLine(y));
            QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < m_working.width(); ++x)
                line[x] = m_palette.at(m_histogram.at(packed(from[x])));
        }
    }
    // At most 256 colours: the toolkit's conversion keeps them exactly.
    QImage indexed = picture.convertToFormat(QImage::Format_Indexed8);
    // At most 254 colours were cut, so index 255 is free. Resizing pads the table with 0, and
    // entry 255 becomes transparent black.
    if (m_source.hasAlphaChannel()) {
        QVector<QRgb> table = indexed.colorTable();
        table.resize(256);
        table[255] = 0;
        indexed.setColorTable(table);
        const QImage source = m_source.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < indexed.height(); ++y) {
            const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            uchar* line = indexed.scanLine(y);
            for (int x = 0; x < indexed.width(); ++x) {
                // Alpha is the top byte, so one unsigned compare catches every alpha up to 126
                // whatever the colour: 0x7EFFFFFF turns transparent, 0x7F000000 keeps its index.
                if (from[x] <= TransparentLimit)
                    line[x] = 255;
            }
        }
    }
    return indexed;
}

// toBand squeezes 0..255 into c..255 with truncation, and spread stretches c..255 back, leaving
// levels + 1 values per channel. E.g. levels 4: c = 251, and 100 goes to int(251 + 1.57) = 252,
// then int(1 * 63.75) = 63; the levels are 0, 63, 127, 191, 255. levels must be at least 1, which
// both callers ensure.
QImage ColorReducer::quantised(int levels) const
{
    const int d = levels;
    const int c = 255 - d;
    uchar toBand[256];
    uchar spread[256];
    for (int j = 0; j < 256; ++j)
        toBand[j] = uchar(int(c + j * d / 255.0));
    const double scale = 255.0 / d;
    for (int i = 0; i < 256; ++i)
        spread[i] = i < c ? 0 : uchar(int((i - c) * scale));
    ImageProcess planes(m_source);
    planes.applyLookupTable(toBand);
    planes.applyLookupTable(spread);
    return planes.toImage();
}

QImage ColorReducer::reduceGray()
{
    // Half the requested colours become levels: 16 colours give d = 8 and nine greys, and requests
    // below 4 still give d = 2, three greys.
    const int d = std::max(m_colourCount / 2, 2);
    QImage levels = quantised(d);

    // Unused slots start as opaque white, which sorts after every other opaque grey, so the sort
    // puts the used greys first in ascending order and white fills the rest.
    QVector<QRgb> palette(256, 0xFFFFFFFFu);
    for (int y = 0; y < levels.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(levels.constScanLine(y));
        for (int x = 0; x < levels.width(); ++x) {
            // Only red is read, since every pixel is grey; slots are set by value, so repeated
            // levels cost nothing.
            const uint r = uint(qRed(line[x]));
            palette[int(r)] = 0xFF000000u | r << 16 | r << 8 | r;
        }
    }
    std::sort(palette.begin(), palette.end());
    // Dithering sees all 256 entries before slot 255 is cleared. At most 129 levels exist, so that
    // slot always held padding white.
    if (m_dithering)
        levels = dither(m_working, palette);
    if (m_source.hasAlphaChannel())
        palette[255] = 0;

    QHash<QRgb, int> firstIndex;
    // Walking downwards lets the lowest index of a repeated colour win, so each white maps to the
    // first white slot; a colour missing from the table falls back to 255.
    for (int i = palette.size() - 1; i >= 0; --i)
        firstIndex.insert(palette.at(i), i);
    QImage result(m_source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    // A picture without alpha converts to all-opaque pixels, so the transparency test never fires
    // for it.
    const QImage source = m_source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const QRgb* level = reinterpret_cast<const QRgb*>(levels.constScanLine(y));
        uchar* line = result.scanLine(y);
        // The levels are matched as opaque colours, whatever their alpha.
        for (int x = 0; x < result.width(); ++x)
            line[x] = from[x] <= TransparentLimit ? 255 : uchar(firstIndex.value(level[x] | 0xFF000000u, 255));
    }
    return result;
}

// Plain Euclidean RGB distance; alpha is ignored.
float ColorReducer::colorDistance(QRgb a, QRgb b) const
{
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return std::sqrt(float(dr * dr + dg * dg + db * db));
}

// Linear scan; the strict < keeps the first of equally near entries. The palette must not be
// empty, which dither checks.
int ColorReducer::nearestColor(QRgb colour, const QVector<QRgb>& palette) const
{
    int best = 0;
    float bestDistance = colorDistance(colour, palette.at(0));
    for (int i = 1; i < palette.size(); ++i) {
        const float d = colorDistance(colour, palette.at(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Pixels are visited column by column (x outer, y inner). Each pixel's error goes 7/16 to the
// right, 5/16 down and 1/16 down-right, all to pixels not yet visited; the remaining 3/16 is not
// passed on.
QImage ColorReducer::dither(const QImage& image, const QVector<QRgb>& palette)
{
    if (palette.isEmpty())
        return image;
    // Writing through scanLine detaches work from the caller's picture, so the spread error
    // changes only this copy.
    QImage work = as32Bit(image);
    const int w = work.width();
    const int h = work.height();
    QImage result(w, h, work.format());
    if (result.isNull())
        return result;
    std::vector<QRgb*> workRows(static_cast<std::size_t>(h));
    std::vector<QRgb*> resultRows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        workRows[std::size_t(y)] = reinterpret_cast<QRgb*>(work.scanLine(y));
        resultRows[std::size_t(y)] = reinterpret_cast<QRgb*>(result.scanLine(y));
    }
    // The nearest entry depends on red, green and blue alone.
    QHash<uint, int> nearest;
    auto spread = [](QRgb& target, int er, int eg, int eb, int part) {
        // part / 16 of the error, and integer division truncates toward zero: error -10 with part
        // 7 adds -70 / 16 = -4. Each channel is clamped to 0..255 and alpha is forced opaque.
        auto add = [part](int c, int e) { return uint(qBound(0, c + e * part / 16, 255)); };
        target = 0xFF000000u | add(qRed(target), er) << 16 | add(qGreen(target), eg) << 8 | add(qBlue(target), eb);
    };
    for (int x = 0; x < w; ++x) {
        // Runs from 10 up to at most 99.
        emit progress(int(x * 90.0 / w + 10.0));
        for (int y = 0; y < h; ++y) {
            const QRgb p = workRows[std::size_t(y)][x];
            const uint key = p & 0x00FFFFFFu;
            auto found = nearest.constFind(key);
            // Keyed on RGB alone, so each distinct diffused colour costs one palette scan.
            if (found == nearest.constEnd())
                found = nearest.insert(key, nearestColor(p, palette));
            const QRgb q = palette.at(found.value());
            resultRows[std::size_t(y)][x] = q;
            const int er = qRed(p) - qRed(q);
            const int eg = qGreen(p) - qGreen(q);
            const int eb = qBlue(p) - qBlue(q);
            if (x + 1 < w)
                spread(workRows[std::size_t(y)][x + 1], er, eg, eb, 7);
            if (y + 1 < h)
                spread(workRows[std::size_t(y) + 1][x], er, eg, eb, 5);
            if (x + 1 < w && y + 1 < h)
                spread(workRows[std::size_t(y) + 1][x + 1], er, eg, eb, 1);
        }
    }
    return result;
}

QImage ColorReducer::posterize(int levels)
{
    // The clamped count goes into m_colourCount, the field reduce also sets; quantised reads the
    // unconverted source, so alpha passes through.
    m_colourCount = qBound(1, levels, 255);
    return quantised(m_colourCount);
}

} // namespace MGraphX
