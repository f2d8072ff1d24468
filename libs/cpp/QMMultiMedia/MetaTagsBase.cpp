/*
 * Holds a media file's tag values and turns them into an ID3v2.4 tag. tagBytes builds the tag from
 * frames with syncsafe sizes; writeTags puts it in front of the file's contents after dropping any
 * ID3v2 tags already at the start, and buildId3v2Tag hands the same bytes out in a malloc'd
 * buffer. Pictures read from tags go through imageFromTagData, which may undo unsynchronisation
 * before decoding through MTools::readBoundedPicture. clear, hasTags and print each list the text
 * fields by hand, so a new field has to be added to each list.
 */
#include "QMMultiMedia/MetaTagsBase.h"
#include "QMMultiMedia/MediaLogging.h"

#include "MTools/PictureGuard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include <cstdlib>
#include <cstring>

namespace QMMultiMedia {

namespace {

const char* const id3Genres[] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal",
    "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
    "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal",
    "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip",
    "Gospel", "Noise", "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop",
    "Instrumental Rock", "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk",
    "Eurodance", "Dream", "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk",
    "Jungle", "Native American", "Cabaret", "New Wave", "Psychedelic", "Rave", "Showtunes", "Trailer", "Lo-Fi",
    "Tribal", "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock", "Folk",
    "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic", "Bluegrass",
    "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock", "Slow Rock",
    "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera",
    "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club",
    "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock",
    "Drum Solo", "A Capella", "Euro-House", "Dance Hall",
};
// Checks the list length at compile time: adding or dropping a name breaks the build.
static_assert(sizeof id3Genres / sizeof id3Genres[0] == 126, "the ID3v1 genre list has 126 names");

const char* const videoGenres[] = {
    "Drama", "Animation", "Action & Adventure", "Classic", "Kids", "Nonfiction", "Reality TV",
    "Sci-Fi & Fantasy", "Sports", "Teens", "Latino TV",
};

// The largest 28-bit value, since four syncsafe bytes carry seven bits each.
constexpr quint32 maxSyncsafe = 0x0FFFFFFF;

// Seven bits per byte, high bit always clear, most significant first. Example: 300 becomes 00 00
// 02 2C (300 >> 7 = 2, 300 & 0x7F = 44).
void appendSyncsafe(QByteArray& out, quint32 value)
{
    out.append(char((value >> 21) & 0x7F));
    out.append(char((value >> 14) & 0x7F));
    out.append(char((value >> 7) & 0x7F));
    out.append(char(value & 0x7F));
}

bool appendFrame(QByteArray& tag, const char* id, const QByteArray& payload)
{
    // A payload too large for a syncsafe size is refused, which makes tagBytes fail as a whole.
    if (quint64(payload.size()) > maxSyncsafe)
        return false;
    // Frame header: four-letter id, syncsafe size of the payload alone, then two zero flag bytes.
    tag.append(id, 4);
    appendSyncsafe(tag, quint32(payload.size()));
    tag.append('\0');
    tag.append('\0');
    tag.append(payload);
    return true;
}

bool appendText(QByteArray& tag, const char* id, const QString& text)
{
    // An empty field writes no frame and still counts as success.
    if (text.isEmpty())
        return true;
    // The leading encoding byte 3 marks UTF-8 text in ID3v2.4.
    return appendFrame(tag, id, QByteArray(1, '\x03') + text.toUtf8());
}

QImage decodeBounded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // The format is taken from the bytes, since tag data carries no file name.
    reader.setDecideFormatFromContent(true);
    return MTools::readBoundedPicture(reader);
}

} // namespace

MetaTagsBase::MetaTagsBase(QObject* parent)
    : QObject(parent)
{
    // m_listGenres is the list tagBytes checks a genre name against.
    for (const char* name : id3Genres)
        m_listGenres.append(QString::fromLatin1(name));
    for (const char* name : videoGenres)
        m_listVideoGenres.append(QString::fromLatin1(name));
}

MetaTagsBase::~MetaTagsBase() = default;

void MetaTagsBase::clear()
{
    m_strInputFile.clear();
    // The input file name is cleared above and the picture type below, outside this list.
    for (QString* field : {&m_strArtist, &m_strAlbum, &m_strAlbumArtist, &m_strKeySignature, &m_strCreator,
                           &m_strTimeSignature, &m_strTrackNumber, &m_strDiscNumber, &m_strYear, &m_strComposer,
                           &m_strLyricist, &m_strGenre, &m_strGrouping, &m_strTitle, &m_strRecordedDate,
                           &m_strComments, &m_strCopyright, &m_strSourceEncoder, &m_strEncodingApplication,
                           &m_strNominalBitRate, &m_strChannelLayout, &m_strApproximateDurationInSeconds,
                           &m_strSourceBitDepth, &m_strISRC, &m_strSubTitle})
        *field = QString();
    // -1 means no tempo; hasTags treats any value from 0 up as set.
    m_nTempo = -1;
    m_imgCover = QImage();
    m_strPicType.clear();
}

bool MetaTagsBase::hasTags() const
{
    for (const QString* field : {&m_strArtist, &m_strAlbum, &m_strAlbumArtist, &m_strKeySignature, &m_strCreator,
                                 &m_strTimeSignature, &m_strTrackNumber, &m_strDiscNumber, &m_strYear,
                                 &m_strComposer, &m_strLyricist, &m_strGenre, &m_strGrouping, &m_strTitle,
                                 &m_strRecordedDate, &m_strComments, &m_strCopyright, &m_strSourceEncoder,
                                 &m_strEncodingApplication, &m_strNominalBitRate, &m_strChannelLayout,
                                 &m_strApproximateDurationInSeconds, &m_strSourceBitDepth, &m_strISRC,
                                 &m_strSubTitle}) {
        if (!field->isEmpty())
            return true;
    }
    // The input file name and the picture type alone do not count as tags.
    return m_nTempo >= 0 || !m_imgCover.isNull();
}

void MetaTagsBase::print() const
{
    qCDebug(lcMedia).noquote() << "m_strInputFile:" << m_strInputFile;
    const QList<QPair<const char*, const QString*>> lines = {
        {"m_strTitle: ", &m_strTitle},
        {"m_strCreator: ", &m_strCreator},
        {"m_strArtist: ", &m_strArtist},
        {"m_strAlbum: ", &m_strAlbum},
        {"m_strAlbumArtist: ", &m_strAlbumArtist},
    };
    for (const auto& line : lines)
        qCDebug(lcMedia).noquote().nospace() << line.first << *line.second;
    qCDebug(lcMedia).noquote().nospace() << "m_nTempo: " << m_nTempo;
    const QList<QPair<const char*, const QString*>> rest = {
        {"m_strKeySignature: ", &m_strKeySignature},
        {"m_strTimeSignature: ", &m_strTimeSignature},
        {"m_strTrackNumber: ", &m_strTrackNumber},
        {"m_strDiscNumber: ", &m_strDiscNumber},
        {"m_strYear: ", &m_strYear},
        {"m_strComposer: ", &m_strComposer},
        {"m_strLyricist: ", &m_strLyricist},
        {"m_strGenre: ", &m_strGenre},
        {"m_strGrouping: ", &m_strGrouping},
        {"m_strRecordedDate: ", &m_strRecordedDate},
        {"m_strComments: ", &m_strComments},
        {"m_strCopyright: ", &m_strCopyright},
        {"m_strSourceEncoder: ", &m_strSourceEncoder},
        {"m_strEncodingApplication: ", &m_strEncodingApplication},
        {"m_strNominalBitRate: ", &m_strNominalBitRate},
        {"m_strChannelLayout: ", &m_strChannelLayout},
        {"m_strApproximateDurationInSeconds: ", &m_strApproximateDurationInSeconds},
        {"m_strSourceBitDepth: ", &m_strSourceBitDepth},
        {"m_strISRC: ", &m_strISRC},
        {"m_strPicType: ", &m_strPicType},
        {"m_strSubTitle: ", &m_strSubTitle},
    };
    for (const auto& line : rest)
        qCDebug(lcMedia).noquote().nospace() << line.first << *line.second;
}

QByteArray MetaTagsBase::tagBytes(bool* ok) const
{
    // Ten-byte header: "ID3", version 4, revision 0, no flags, then a size patched in at offset 6
    // once the body is known.
    QByteArray tag("ID3\x04\x00\x00", 6);
    tag.append(4, '\0'); // the size, filled in last
    // The encoder frame is written always, also for an empty name.
    bool fits = appendFrame(tag, "TENC", QByteArray(1, '\x03') + QCoreApplication::applicationName().toUtf8());
    // Each later step runs only while fits is true, so the first refused frame skips the rest. The
    // genre frame uses encoding byte 0, Latin-1, hence toLatin1.
    fits = fits && appendText(tag, "TCOM", m_strComposer);
    // The genre's name, written only for a name of the ID3v1 list.
    if (fits && m_listGenres.contains(m_strGenre))
        fits = appendFrame(tag, "TCON", QByteArray(1, '\0') + m_strGenre.toLatin1());
    fits = fits && appendText(tag, "TPOS", m_strDiscNumber);
    // Comment frame: UTF-8 encoding, language "eng", an empty description ended by a zero byte,
    // then the text.
    if (fits && !m_strComments.isEmpty())
        fits = appendFrame(tag, "COMM", QByteArray("\x03" "eng", 4) + '\0' + m_strComments.toUtf8());
    // The year goes into TDRC, the recording time: version 2.4 has no TYER.
    fits = fits && appendText(tag, "TPE1", m_strArtist) && appendText(tag, "TIT2", m_strTitle)
           && appendText(tag, "TEXT", m_strLyricist) && appendText(tag, "TIT3", m_strSubTitle)
           && appendText(tag, "TCOP", m_strCopyright) && appendText(tag, "TRCK", m_strTrackNumber)
           && appendText(tag, "TDRC", m_strYear) && appendText(tag, "TALB", m_strAlbum);
    if (fits && !m_imgCover.isNull()) {
        // The MIME type must say what the bytes are: JPEG when asked for,
        // PNG for every other format name.
        const bool jpeg = m_strPicType == QLatin1String("JPEG");
        QByteArray picture;
        QBuffer buffer(&picture);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, jpeg ? "jpeg" : "png");
        writer.setQuality(jpeg ? -1 : 0);
        // If the image cannot be encoded, no picture frame is written and the tag is still built.
        if (writer.write(m_imgCover) && !picture.isEmpty()) {
            // Picture frame: encoding 0, MIME type ended by a zero byte, picture type, empty
            // description ended by a zero byte, then the image bytes.
            QByteArray payload(1, '\0');
            payload.append(jpeg ? "image/jpeg" : "image/png");
            payload.append('\0');
            payload.append('\x03'); // front cover
            payload.append('\0');
            payload.append(picture);
            fits = appendFrame(tag, "APIC", payload);
        }
    }
    // The size field counts everything after the ten-byte header.
    const qint64 body = tag.size() - 10;
    if (!fits || quint64(body) > maxSyncsafe) {
        *ok = false;
        return QByteArray();
    }
    QByteArray size;
    appendSyncsafe(size, quint32(body));
    // Overwrites the four zero bytes placed after the header's first six.
    tag.replace(6, 4, size);
    *ok = true;
    return tag;
}

unsigned char* MetaTagsBase::buildId3v2Tag(unsigned* size) const
{
    bool ok = false;
    const QByteArray tag = tagBytes(&ok);
    // The size is 0 on every failure; a null size pointer is allowed.
    if (size)
        *size = 0;
    if (!ok)
        return nullptr;
    // The caller owns the buffer and releases it with std::free. The tag is never empty here,
    // since the header is always present.
    auto* buffer = static_cast<unsigned char*>(std::malloc(size_t(tag.size())));
    if (!buffer)
        return nullptr;
    std::memcpy(buffer, tag.constData(), size_t(tag.size()));
    if (size)
        *size = unsigned(tag.size());
    return buffer;
}

qint64 MetaTagsBase::leadingTagsLength(const QByteArray& bytes)
{
    qint64 pos = 0;
    const qint64 total = bytes.size();
    // Each pass needs a full ten-byte header; back-to-back tags are walked and the bytes they span
    // returned.
    while (total - pos >= 10) {
        const auto* h = reinterpret_cast<const unsigned char*>(bytes.constData() + pos);
        // Stops at anything that is not a version 2 to 4 header, or that has a revision byte of
        // 0xFF.
        if (h[0] != 'I' || h[1] != 'D' || h[2] != '3' || h[3] < 2 || h[3] > 4 || h[4] == 0xFF)
            break;
        // A size byte with its high bit set is not syncsafe, so this is not taken as a tag.
        if ((h[6] | h[7] | h[8] | h[9]) & 0x80)
            break;
        // Example: size bytes 00 00 02 01 give (2 << 7) | 1 = 257, so the tag spans 267 bytes.
        qint64 length = 10 + ((qint64(h[6]) << 21) | (qint64(h[7]) << 14) | (qint64(h[8]) << 7) | qint64(h[9]));
        // In version 2.4, flag bit 0x10 announces a ten-byte footer after the tag.
        if (h[3] == 4 && (h[5] & 0x10))
            length += 10; // footer
        // A tag claiming more bytes than remain is left in place and ends the scan.
        if (length > total - pos)
            break;
        pos += length;
    }
    return pos;
}

int MetaTagsBase::writeTags(const QString& path)
{
    QByteArray content;
    {
        // Scoped so the input file is closed before QSaveFile replaces it.
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return 0;
        content = in.readAll();
        // A read error part way counts as failure, so a partial copy is never written back.
        if (in.error() != QFileDevice::NoError)
            return 0;
    }
    bool ok = false;
    const QByteArray tag = tagBytes(&ok);
    if (!ok)
        return 0;
    // Earlier tags at the start are replaced, not stacked.
    const qint64 skip = leadingTagsLength(content);
    // QSaveFile writes a temporary file and replaces the original only in commit(), so a failure
    // leaves the file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return 0;
    // Example: a file starting with a 267-byte tag keeps its content from byte 267 on, behind the
    // new tag.
    const qint64 rest = content.size() - skip;
    // A failed flush (a full disk, a file size limit) does not stop commit()
    // on its own, so it is checked here before the file is replaced.
    if (out.write(tag) != tag.size() || out.write(content.constData() + skip, rest) != rest || !out.flush()
        || out.size() != tag.size() + rest) {
        // After cancelWriting, commit() discards the temporary file instead of replacing the
        // original.
        out.cancelWriting();
        out.commit();
        return 0;
    }
    // 1 on success, 0 on every failure.
    return out.commit() ? 1 : 0;
}

QByteArray MetaTagsBase::undoUnsynchronisation(const QByteArray& data)
{
    if (data.isEmpty())
        return QByteArray();
    QByteArray out;
    out.reserve(data.size());
    // The first byte is always kept; a zero is dropped only right after 0xFF.
    out.append(data.at(0));
    for (int i = 1; i < data.size(); ++i) {
        // Example: FF 00 E0 becomes FF E0, while FF 01 stays as it is.
        if (data.at(i) == '\0' && uchar(data.at(i - 1)) == 0xFF)
            continue;
        out.append(data.at(i));
    }
    return out;
}

QImage MetaTagsBase::imageFromTagData(const QByteArray& data, bool unsynchronised)
{
    if (!unsynchronised)
        return decodeBounded(data);
    const QByteArray plain = undoUnsynchronisation(data);
    // Nothing was removed, so the data is decoded as it came.
    if (plain.size() >= data.size())
        return decodeBounded(data);
    const QImage image = decodeBounded(plain);
    // When the cleaned bytes do not decode, the raw bytes are tried as well.
    return image.isNull() ? decodeBounded(data) : image;
}

} // namespace QMMultiMedia
