#pragma once

// The build-time asset generator: every picture and sound of the suite is
// drawn or synthesized here, deterministically, so that two builds give
// byte-identical files. Each source file registers the assets of a group;
// a group becomes one resource bundle (or, for "resources", the files of
// the Resources/ folder beside the executable).

#include <QByteArray>
#include <QFont>
#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace AssetGen {

struct Asset
{
    QString group;
    QString name; // resource name without the leading ":/", e.g. "pix/x.png"
    std::function<QByteArray()> make;
};

std::vector<Asset>& registry();

struct Registrar
{
    Registrar(const QString& group, const QString& name, std::function<QByteArray()> make)
    {
        registry().push_back({group, name, std::move(make)});
    }
};

// Encodes a picture as PNG with no time stamp or other varying chunk.
QByteArray png(const QImage& image);
// Encodes a picture (without alpha) as JPEG of the given quality.
QByteArray jpeg(const QImage& image, int quality = 88);
// The font every drawn caption uses, at a pixel size.
QFont font(qreal pixelSize, bool bold = true);
// A transparent ARGB canvas of the given size.
QImage canvas(int width, int height);
// The 480 x 640 backdrop of the note finders' side pictures: a radial
// gradient from the centre colour, a little above the middle, to the edge.
QImage darkBackdrop(const QColor& centre, const QColor& edge);

// Registers "name" and its "@2x" twin, drawn by paint at scale 1 and 2.
void registerPicture(const QString& group, const QString& name, int width, int height,
                     std::function<void(QImage&, qreal scale)> paint);

// The suite's logo, drawn to fill the image.
void paintLogo(QImage& image, qreal scale);

// Encodes frames of equal size as a looping GIF89a animation; each frame
// shows for delayCs hundredths of a second. Pixels are mapped to a small
// palette of grey levels; nearly transparent pixels become transparent.
QByteArray gif(const std::vector<QImage>& frames, int delayCs);

} // namespace AssetGen
