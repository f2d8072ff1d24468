// A small GIF89a writer (Qt reads GIF but cannot write it): one global
// palette of grey levels with a transparent entry, LZW-compressed frames and
// the looping extension.
#include "Assets.h"

#include <QColor>

#include <unordered_map>

namespace AssetGen {

namespace {

// Four bits of index give the 16-entry palette: index 0 for transparency and 15 grey levels.
constexpr int paletteBits = 4;
constexpr int paletteSize = 1 << paletteBits;

// Writes low byte first, the byte order of every GIF size and delay field.
void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// Writes codes of varying width, least significant bit first.
struct BitWriter
{
    QByteArray bytes;
    quint32 buffer = 0;
    int count = 0;

    void write(int code, int width)
    {
        buffer |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            bytes.append(char(buffer & 0xff));
            buffer >>= 8;
            count -= 8;
        }
    }
    void flush()
    {
        if (count > 0)
            bytes.append(char(buffer & 0xff));
        buffer = 0;
        count = 0;
    }
};

// Keys pack the prefix code above the 8-bit index, so each (prefix, index) pair has its own key.
// With minCodeSize 4, clear is 16 and end is 17, codes start 5 bits wide and the first new entry
// is 18. Needs at least one index.
QByteArray lzw(const QByteArray& indices, int minCodeSize)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    BitWriter bits;
    std::unordered_map<int, int> table;
    int codeSize = minCodeSize + 1;
    int maxCode = end;
    bits.write(clear, codeSize);
    int prefix = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int k = quint8(indices.at(i));
        const int key = (prefix << 8) | k;
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        bits.write(prefix, codeSize);
        table[key] = ++maxCode;
        // An entry that reaches 1 << codeSize widens later codes by one bit. For example, entry 32
        // moves codes from 5 to 6 bits. At entry 4095 a clear is sent and the table starts over.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        if (maxCode == 4095) {
            bits.write(clear, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            maxCode = end;
        }
        prefix = k;
    }
    bits.write(prefix, codeSize);
    bits.write(end, codeSize);
    bits.flush();
    return bits.bytes;
}

// Index 0 is transparent; 1..15 run from dark grey to white.
int paletteIndex(QRgb pixel)
{
    // Pixels under a quarter opacity take the transparent index.
    if (qAlpha(pixel) < 64)
        return 0;
    const QColor c = QColor::fromRgba(pixel);
    // The weights 11, 16 and 5 sum to 32, so grey stays in 0..255. Grey 0 maps to index 1, grey
    // 128 to index 8 and grey 255 to index 15.
    const int grey = (c.red() * 11 + c.green() * 16 + c.blue() * 5) / 32;
    return 1 + grey * (paletteSize - 2) / 255;
}

} // namespace

QByteArray gif(const std::vector<QImage>& frames, int delayCs)
{
    // Every frame is encoded at the first frame's size, so the list must not be empty and each
    // frame must be at least that large.
    const int w = frames.front().width();
    const int h = frames.front().height();
    QByteArray out("GIF89a");
    put16(out, w);
    put16(out, h);
    // Sets the global-table flag and colour resolution 7, with a table of 2^paletteBits entries.
    // The next two bytes are background index 0 and no aspect ratio.
    out.append(char(0x80 | (7 << 4) | (paletteBits - 1)));
    out.append(char(0));
    out.append(char(0));
    for (int i = 0; i < paletteSize; ++i) {
        // Index 0 is black, but its pixels are transparent. Indices 1..15 spread from 0x40 to
        // 0xff; for example, 8 gives 159.
        const int level = i == 0 ? 0 : 0x40 + (i - 1) * (0xff - 0x40) / (paletteSize - 2);
        out.append(char(level)).append(char(level)).append(char(level));
    }
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    out.append(char(0)).append(char(0)).append(char(0));

    for (const QImage& frame : frames) {
        const QImage image = frame.convertToFormat(QImage::Format_ARGB32);
        // Graphic control: clear to transparent after each frame.
        out.append("\x21\xf9\x04", 3);
        // Disposal method 2 sits in bits 2-4 and the transparency flag in bit 0. After the delay
        // come transparent index 0 and the block terminator.
        out.append(char((2 << 2) | 1));
        put16(out, delayCs);
        out.append(char(0)).append(char(0));
        out.append(char(0x2c));
        put16(out, 0);
        put16(out, 0);
        put16(out, w);
        put16(out, h);
        out.append(char(0));
        QByteArray indices;
        indices.reserve(w * h);
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                indices.append(char(paletteIndex(line[x])));
        }
        out.append(char(paletteBits));
        const QByteArray data = lzw(indices, paletteBits);
        // Data goes in sub-blocks of at most 255 bytes, each led by its length. The zero byte
        // after them ends the frame.
        for (int at = 0; at < data.size(); at += 255) {
            const QByteArray block = data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    return out;
}

} // namespace AssetGen
