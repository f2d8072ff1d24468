#include "MTools/PictureGuard.h"

#include <QIODevice>
#include <QImageReader>

namespace MTools {

namespace {

// Reads from a seekable device at offsets from where the picture starts.
class HeaderBytes
{
public:
    HeaderBytes(QIODevice* device, qint64 start)
        : m_device(device)
        , m_start(start)
    {
    }

    // count bytes at offset; fewer when the data ends first.
    QByteArray at(qint64 offset, int count) const
    {
        if (m_start + offset >= m_device->size() || !m_device->seek(m_start + offset))
            return QByteArray();
        return m_device->read(count);
    }

private:
    QIODevice* m_device;
    qint64 m_start;
};

quint32 bigEndian(const QByteArray& bytes, int at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | uchar(bytes.at(at + i));
    return value;
}

bool fits(quint32 width, quint32 height)
{
    return width <= quint32(maxPictureSide) && height <= quint32(maxPictureSide);
}

// Markers of the JPEG frame headers that carry the picture size: C0 to CF
// except C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
bool isFrameHeader(uchar marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments from just after the start-of-image marker to
// the first frame header.
bool jpegFits(const HeaderBytes& bytes)
{
    qint64 at = 2;
    for (;;) {
        QByteArray marker = bytes.at(at, 2);
        if (marker.size() < 2 || uchar(marker.at(0)) != 0xFF)
            return false;
        // Any number of fill bytes may stand before a marker.
        while (uchar(marker.at(1)) == 0xFF) {
            ++at;
            marker = bytes.at(at, 2);
            if (marker.size() < 2)
                return false;
        }
        const uchar code = uchar(marker.at(1));
        at += 2;
        // Restart markers and TEM stand alone; the start of the scan, the end
        // of the image or another start before any frame header leave the
        // picture without a size.
        if ((code >= 0xD0 && code <= 0xD7) || code == 0x01)
            continue;
        if (code == 0x00 || code == 0xD8 || code == 0xD9 || code == 0xDA)
            return false;
        const QByteArray length = bytes.at(at, 2);
        if (length.size() < 2 || bigEndian(length, 0, 2) < 2)
            return false;
        if (isFrameHeader(code)) {
            // Length, sample precision, height, width.
            const QByteArray frame = bytes.at(at, 7);
            return frame.size() == 7 && fits(bigEndian(frame, 5, 2), bigEndian(frame, 3, 2));
        }
        at += bigEndian(length, 0, 2);
    }
}

// Whether the size the picture's own header declares fits: true for kinds
// whose header is not read here.
bool declaredSizeFits(QIODevice* device)
{
    const HeaderBytes bytes(device, device->pos());
    const QByteArray head = bytes.at(0, 24);
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        // The logical screen, 16-bit little-endian width and height.
        if (head.size() < 10)
            return false;
        return fits(uchar(head.at(6)) | (uchar(head.at(7)) << 8), uchar(head.at(8)) | (uchar(head.at(9)) << 8));
    }
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        // The first chunk is IHDR: 32-bit big-endian width and height.
        if (head.size() < 24 || head.mid(12, 4) != "IHDR")
            return false;
        return fits(bigEndian(head, 16, 4), bigEndian(head, 20, 4));
    }
    if (head.startsWith("\xFF\xD8"))
        return jpegFits(bytes);
    return true;
}

bool fits(const QSize& size)
{
    return size.isValid() && fits(quint32(size.width()), quint32(size.height()));
}

} // namespace

QImage readBoundedPicture(QImageReader& reader)
{
    QIODevice* device = reader.device();
    if (!device || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return QImage();
    if (device->isSequential())
        return QImage();
    const qint64 start = device->pos();
    const bool declaredFits = declaredSizeFits(device);
    if (!device->seek(start) || !declaredFits || !fits(reader.size()))
        return QImage();
    const QImage image = reader.read();
    return fits(image.size()) ? image : QImage();
}

} // namespace MTools
