#pragma once

#include <QImage>
#include <QString>

namespace MGraphX {

// "data:image/" + format + ";base64," + the encoded picture. A text without
// ":image/" followed by ";base64,", with a payload that is not a picture in
// the named format, or whose picture declares more than 64 megapixels or
// would take more than 48 MiB gives a null picture.
QImage imageFromDataUri(const QString& text);
QString imageToDataUri(const QImage& p, const QString& format, const int& quality);
// The picture encoded and decoded again: the encoder's losses.
QImage recompress(const QImage& p, const QString& format, const int& quality);

} // namespace MGraphX
