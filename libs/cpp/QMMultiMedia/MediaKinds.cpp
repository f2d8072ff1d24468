/*
 * Sorts file names into media kinds by their extension and formats millisecond durations as clock
 * text. mediaKind lowercases the name and walks the fixed extension lists in kKinds order,
 * returning the first kind whose extension ends the name; the is...File helpers only compare its
 * result.
 */
#include "QMMultiMedia/MediaKinds.h"

#include <QTime>

namespace QMMultiMedia {

namespace {

struct KindList
{
    int kind;
    // Null-terminated: the scan in mediaKind stops at the nullptr entry, so every list must end
    // with one.
    const char* const* extensions;
};

const char* const kVideo[] = {".avi", ".mp4", ".mov", ".wmv", ".3gp", ".3g2", ".m4v", ".mpg",
                              ".flv", ".swf", ".mkv", ".asf", ".vob", ".ts", nullptr};
const char* const kAudio[] = {".wav", ".mp3", ".mp2", ".mp1", ".m4a", ".m4b", ".m4r",
                              ".wma", ".ac3", ".aac", ".ogg", ".3ga", ".aiff", ".aif",
                              ".caf", ".bwf", ".amr", ".awb", ".flac", nullptr};
const char* const kImage[] = {".jpg", ".png", ".bmp", ".tif", ".tiff", ".jpeg", ".ppm", ".xpm", ".gif", nullptr};
const char* const kText[] = {".doc", ".txt", ".rtf", ".html", ".htm", ".xml", ".docx", nullptr};

// In the order the kinds are tried.
const KindList kKinds[] = {{VideoKind, kVideo}, {AudioKind, kAudio}, {ImageKind, kImage}, {TextKind, kText}};

} // namespace

int mediaKind(const QString& fileName)
{
    // Lowercased once so "Song.MP3" matches ".mp3"; the lists hold only lowercase entries.
    const QString name = fileName.toLower();
    for (const KindList& list : kKinds) {
        for (const char* const* ext = list.extensions; *ext; ++ext) {
            if (name.endsWith(QLatin1String(*ext)))
                return list.kind;
        }
    }
    // No extension matched, which includes names without any dot.
    return OtherKind;
}

bool isAudioFile(const QString& fileName)
{
    return mediaKind(fileName) == AudioKind;
}

bool isVideoFile(const QString& fileName)
{
    return mediaKind(fileName) == VideoKind;
}

bool isImageFile(const QString& fileName)
{
    return mediaKind(fileName) == ImageKind;
}

bool isTextFile(const QString& fileName)
{
    return mediaKind(fileName) == TextKind;
}

QString durationText(qint64 ms)
{
    // Also the first second before zero: no time of day at all.
    if (ms < 0)
        return QString();
    // Example: 3725000 ms gives 1 hour, 2 minutes and 5 seconds, "01:02:05"; leftover milliseconds
    // are dropped.
    const qint64 hours = ms / 3600000;
    const qint64 minutes = (ms % 3600000) / 60000;
    const qint64 seconds = (ms % 60000) / 1000;
    // QTime holds only a time of day, so 24 hours (86400000 ms) or more yields an empty string.
    if (hours > 23)
        return QString();
    return QTime(int(hours), int(minutes), int(seconds), 0).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace QMMultiMedia
