#pragma once

#include <QString>

namespace QMMultiMedia {

// Kinds of media files, judged by the end of the file name.
enum MediaKindCode { AudioKind = 0, VideoKind = 1, ImageKind = 2, TextKind = 4, OtherKind = 5 };

int mediaKind(const QString& fileName);
bool isAudioFile(const QString& fileName);
bool isVideoFile(const QString& fileName);
bool isImageFile(const QString& fileName);
bool isTextFile(const QString& fileName);

// "hh:mm:ss" of a duration in milliseconds; empty for negative durations
// and for 24 hours or more.
QString durationText(qint64 ms);

} // namespace QMMultiMedia
