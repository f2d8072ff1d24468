#pragma once

#include <QImage>

class QImageReader;

namespace MTools {

// Pictures from outside (cover art in tags, files the user opens) are
// decoded only up to this many pixels on each side.
constexpr int maxPictureSide = 8192;

// Decodes the reader's picture unless it is larger than maxPictureSide on a
// side; a null image then, and for whatever does not decode. The size is
// checked before any decoder runs, twice: as the picture's own header
// declares it (the logical screen of a GIF, the IHDR of a PNG, the frame
// header of a JPEG; a cut header of these is refused), since some decoders
// allocate that whole canvas however small the frames they report, and as
// the reader reports it. The reader's device is opened for reading when it
// is not open yet and must allow seeking: on a sequential device nothing is
// decoded.
QImage readBoundedPicture(QImageReader& reader);

} // namespace MTools
