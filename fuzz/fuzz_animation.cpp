// Animation files from outside must be read without reading or allocating
// past the file; the reader accepts only files whose layout holds. Names
// from outside must be written into a description that an XML reader takes
// back unchanged.
// Seed corpus: corpus/animation (files of our writer).
#include "graphics/Xani.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdint>
#include <cstdlib>

namespace {

const QTemporaryDir& scratch()
{
    static const QTemporaryDir dir;
    return dir;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The bytes as a name: written and read back through the description.
void nameRoundTrip(const QByteArray& bytes)
{
    const QString name = QString::fromUtf8(bytes);
    MGraphX::Xani xani;
    MGraphX::XaniFrame frame; // a null picture encodes to no bytes
    frame.setName(name);
    frame.setFormat(name);
    xani.addFrame(frame);
    const QString path = scratch().filePath("named.xani");
    if (!xani.save(path))
        std::abort();
    const QByteArray file = readFile(path);
    QXmlStreamReader xml(file.mid(60));
    bool found = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Image")) {
            found = true;
            // Lone surrogates and characters XML cannot hold come back as "?".
            const QString read = xml.attributes().value(QLatin1String("name")).toString();
            if (read.size() > name.size() || (read != name && !read.contains(QLatin1Char('?'))))
                std::abort();
        }
    }
    if (xml.hasError() || !found)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tempovisor.graphics.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString path = scratch().filePath("input.xani");
    if (!writeFile(path, bytes))
        std::abort();
    MGraphX::Xani xani;
    if (xani.load(path)) {
        if (size < 60 || !bytes.startsWith("XANI") || bytes.mid(20, 4) != "BIND" || bytes.indexOf("XMLD", 40) < 0)
            std::abort();
    }
    if (xani.frameCount() != 0)
        std::abort();
    if (size <= 256)
        nameRoundTrip(bytes);
    return 0;
}
