// Data URIs from outside (pasted text, documents) must give a picture or
// a null one without reading past any buffer, and without the decoder
// allocating for a size that a forged header declares.
// An input that starts with "data:" is the text itself; any other is a
// format chosen by its first byte and the picture's bytes, made into a
// data URI here, so that mutations reach the decoders' fields directly.
// Seed corpus: corpus/data_uri (pictures of ours in several formats, in
// both forms).
#include "MTools/Base64.h"
#include "graphics/DataUri.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

const char* const formats[] = {"png", "bmp", "ppm", "pgm", "pbm", "jpg", "xpm", "xbm", "ico", "gif", "svg"};

QString textOf(const QByteArray& bytes)
{
    if (bytes.startsWith("data:") || bytes.isEmpty())
        return QString::fromUtf8(bytes);
    const char* format = formats[uchar(bytes.at(0)) % (sizeof(formats) / sizeof(formats[0]))];
    return QStringLiteral("data:image/") + QLatin1String(format) + QStringLiteral(";base64,")
        + MTools::toBase64(bytes.mid(1));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = textOf(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    const QImage image = MGraphX::imageFromDataUri(text);
    if (image.isNull())
        return 0;
    const int at = text.indexOf(QLatin1String(":image/"));
    if (at < 0 || text.indexOf(QLatin1String(";base64,"), at + 7) < 0)
        std::abort();
    if (qint64(image.width()) * image.height() > 64 * 1000 * 1000)
        std::abort();
    return 0;
}
