/*
 * Holds the shared asset registry and the command-line driver that writes its entries to disk.
 * Other source files add entries during static initialisation, through registry() directly or
 * through registerPicture(); each entry pairs a group, a file name and a function that makes the
 * bytes. png(), jpeg(), font(), canvas() and darkBackdrop() are helpers for those functions.
 * main() picks one group or every group, runs each entry's function in name order, rewrites a file
 * only when its bytes change, and writes a .qrc listing the files for every group except
 * "resources".
 */
#include "Assets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRadialGradient>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <set>

namespace AssetGen {

// A function-local static, so the vector exists before the first static initialiser in any other
// file pushes into it, whatever order the translation units initialise in.
std::vector<Asset>& registry()
{
    static std::vector<Asset> assets;
    return assets;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // The toolkit takes a ratio of 0 to 100 here, not a zlib level: 9 wrote
    // the pixels uncompressed, several MB a picture, which then cost a
    // decompression of the whole file into memory on every load.
    writer.setCompression(100);
    writer.write(image);
    return bytes;
}

QByteArray jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(quality);
    // JPEG has no alpha channel, so the image is flattened to RGB32 before writing; quality goes
    // straight to the writer.
    writer.write(image.convertToFormat(QImage::Format_RGB32));
    return bytes;
}

QFont font(qreal pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Rounded and clamped to at least 1 pixel: a size of 0.4 rounds to 0 and becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    return f;
}

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage darkBackdrop(const QColor& centre, const QColor& edge)
{
    QImage image(480, 640, QImage::Format_RGB32);
    QPainter p(&image);
    QRadialGradient dark(QPointF(240, 300), 460);
    dark.setColorAt(0, centre);
    dark.setColorAt(1, edge);
    p.fillRect(image.rect(), dark);
    return image;
}

void registerPicture(const QString& group, const QString& name, int width, int height,
                     std::function<void(QImage&, qreal)> paint)
{
    const int dot = name.lastIndexOf('.');
    const QString twin = name.left(dot) + "@2x" + name.mid(dot);
    // Two entries per picture: scale 1 under the given name, and scale 2 under the @2x name on a
    // canvas twice as wide and high; paint is told the scale so it can scale its painter to match.
    for (int scale : {1, 2}) {
        registry().push_back({group, scale == 1 ? name : twin, [=] {
                                  QImage image = canvas(width * scale, height * scale);
                                  paint(image, scale);
                                  return png(image);
                              }});
    }
}

} // namespace AssetGen

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates any missing parent folders, so names with subfolders such as pix/ can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true; // unchanged: keep the time stamp, so nothing rebuilds
    existing.close();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

bool generateGroup(const QString& group, const QString& outDir)
{
    std::vector<const AssetGen::Asset*> assets;
    for (const AssetGen::Asset& a : AssetGen::registry())
        if (a.group == group)
            assets.push_back(&a);
    // Sorted by name, so files are made and listed in the .qrc in the same order on every run,
    // keeping the .qrc bytes unchanged.
    std::sort(assets.begin(), assets.end(), [](auto* a, auto* b) { return a->name < b->name; });

    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const AssetGen::Asset* a : assets) {
        const QByteArray bytes = a->make();
        // An empty result counts as a failure; the first failure stops the group, and files
        // already written stay on disk.
        if (bytes.isEmpty() || !writeFile(outDir + "/" + a->name, bytes)) {
            std::fprintf(stderr, "assetgen: cannot make %s\n", qPrintable(a->name));
            return false;
        }
        qrc += "    <file>" + a->name.toUtf8() + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    // The "resources" group gets no .qrc; its files are only written.
    if (group != "resources" && !writeFile(outDir + "/" + group + ".qrc", qrc))
        return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object exists, so no display is needed; the application object is
    // still created because fonts and painting need it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int groupAt = args.indexOf("--group");
    const int outAt = args.indexOf("--out");
    const bool all = args.contains("--all");
    // --out needs a value after it, and so does --group unless --all is given; when both appear,
    // --all wins.
    if (outAt < 0 || outAt + 1 >= args.size() || (!all && (groupAt < 0 || groupAt + 1 >= args.size()))) {
        std::fprintf(stderr, "usage: assetgen (--group NAME | --all) --out DIR\n");
        return 2;
    }
    const QString out = args.at(outAt + 1);
    if (all) {
        // A set gives each group once, in sorted order, and each group is written under
        // out/<group>.
        std::set<QString> groups;
        for (const AssetGen::Asset& a : AssetGen::registry())
            groups.insert(a.group);
        for (const QString& g : groups)
            if (!generateGroup(g, out + "/" + g))
                return 1;
        return 0;
    }
    return generateGroup(args.at(groupAt + 1), out) ? 0 : 1;
}
