/*
 * Reads and writes the Broadcast Wave extension chunk as fixed-width fields, and builds the values
 * a new recording gets. The setters keep texts padded with NULs to their field width; writeTo cuts
 * or pads each text to exactly that many bytes, so the body is FixedSize bytes plus the coding
 * history. readFrom needs chunkSize set first, as load does after reading the 8-byte chunk header.
 * save and load wrap writeTo and readFrom for a file holding just this one chunk.
 */
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"

#include "MTools/Base64.h"
#include "MTools/DateTexts.h"
#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "QMMultiMedia/_KelAudio/Common/ByteFields.h"
#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace QMMultiMedia {

namespace {

// With the two 4-byte time reference halves, the 2-byte version, 64 UMID bytes and 190 reserved
// bytes, these widths add up to FixedSize: 256 + 32 + 32 + 10 + 8 + 8 + 2 + 64 + 190 = 602.
const int DescriptionWidth = 256;
const int NameWidth = 32;
const int DateWidth = 10;
const int TimeWidth = 8;

// Appends NUL characters up to width, so an empty text becomes width NULs; a text already at or
// beyond width comes back unchanged.
QString padded(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QChar(0));
}

// Exactly width bytes of the text, cut or padded with zero bytes.
bool writeField(const QString& text, int width, FILE* stream)
{
    // Latin-1 gives one byte per character, so cutting at width bytes cuts at width characters: a
    // 300-character description loses its last 44.
    QByteArray bytes = text.toLatin1().left(width);
    bytes.append(QByteArray(width - bytes.size(), '\0'));
    return std::fwrite(bytes.constData(), 1, size_t(width), stream) == size_t(width);
}

} // namespace

EBUInfo::EBUInfo()
{
    // Each text field starts as NULs of its full width; the zero-digit date and time are already
    // exactly 10 and 8 characters long.
    setDescription(QString());
    setOriginator(QString());
    setOriginatorReference(QString());
    setOriginationDate(QStringLiteral("0000-00-00"));
    setOriginationTime(QStringLiteral("00:00:00"));
    // The two arrays have no member initializers, so they are zeroed here before writeTo copies
    // them out.
    std::memset(m_umid, 0, sizeof m_umid);
    std::memset(m_reserved, 0, sizeof m_reserved);
}

EBUInfo::EBUInfo(quint32 timeReferenceLow, quint32 timeReferenceHigh, float fps) : EBUInfo()
{
    // 'g' with 6 significant digits drops trailing zeros: 25 gives sSPEED=25 and 29.97 gives
    // sSPEED=29.97.
    setDescription(QStringLiteral("sSPEED=") + QString::number(double(fps), 'g', 6));
    m_timeReferenceLow = timeReferenceLow;
    m_timeReferenceHigh = timeReferenceHigh;
    m_fps = fps;
}

// Members start from their initializers and operator= then overwrites all but m_chunkSize, so a
// copy's chunk size is 0.
EBUInfo::EBUInfo(const EBUInfo& other)
{
    *this = other;
}

EBUInfo& EBUInfo::operator=(const EBUInfo& other)
{
    // Returns early on self-assignment, so the memcpy calls below never copy an array onto itself.
    if (this == &other)
        return *this;
    m_description = other.m_description;
    m_originator = other.m_originator;
    m_originatorReference = other.m_originatorReference;
    m_originationDate = other.m_originationDate;
    m_originationTime = other.m_originationTime;
    m_timeReferenceLow = other.m_timeReferenceLow;
    m_timeReferenceHigh = other.m_timeReferenceHigh;
    m_version = other.m_version;
    std::memcpy(m_umid, other.m_umid, sizeof m_umid);
    std::memcpy(m_reserved, other.m_reserved, sizeof m_reserved);
    m_codingHistory = other.m_codingHistory;
    m_fps = other.m_fps;
    return *this;
}

EBUInfo::~EBUInfo() = default;

void EBUInfo::setDescription(const QString& text)
{
    m_description = padded(text, DescriptionWidth);
}

void EBUInfo::setOriginator(const QString& text)
{
    m_originator = padded(text, NameWidth);
}

void EBUInfo::setOriginatorReference(const QString& text)
{
    m_originatorReference = padded(text, NameWidth);
}

void EBUInfo::setOriginationDate(const QString& text)
{
    m_originationDate = padded(text, DateWidth);
}

void EBUInfo::setOriginationTime(const QString& text)
{
    m_originationTime = padded(text, TimeWidth);
}

void EBUInfo::setTimeReference(const quint64& value)
{
    // The low half keeps bits 0..31 and the high half bits 32..63: 0x100000005 gives low 5 and
    // high 1.
    m_timeReferenceLow = quint32(value);
    m_timeReferenceHigh = quint32(value >> 32);
}

void EBUInfo::setUmidByte(int index, int value)
{
    if (index >= 0 && index < 64)
        m_umid[index] = static_cast<unsigned char>(value);
}

int EBUInfo::umidByte(int index) const
{
    return index >= 0 && index < 64 ? m_umid[index] : 0;
}

int EBUInfo::size() const
{
    // QString size counts characters, which equals the Latin-1 bytes writeTo emits: a 40-character
    // coding history gives 642.
    return FixedSize + m_codingHistory.size();
}

bool EBUInfo::writeTo(FILE* stream) const
{
    if (!stream)
        return false;
    const QByteArray history = m_codingHistory.toLatin1();
    // The && chain stops at the first write that falls short and returns false; the version is
    // masked to its low 16 bits, and an empty history writes nothing.
    return std::fwrite("bext", 1, 4, stream) == 4 && writeUInt32(quint32(size()), stream, false)
           && writeField(m_description, DescriptionWidth, stream) && writeField(m_originator, NameWidth, stream)
           && writeField(m_originatorReference, NameWidth, stream)
           && writeField(m_originationDate, DateWidth, stream) && writeField(m_originationTime, TimeWidth, stream)
           && writeUInt32(m_timeReferenceLow, stream, false) && writeUInt32(m_timeReferenceHigh, stream, false)
           && writeUInt16(m_version & 0xFFFF, stream, false)
           && std::fwrite(m_umid, 1, sizeof m_umid, stream) == sizeof m_umid
           && std::fwrite(m_reserved, 1, sizeof m_reserved, stream) == sizeof m_reserved
           && (history.isEmpty() || std::fwrite(history.constData(), 1, size_t(history.size()), stream)
                                        == size_t(history.size()));
}

void EBUInfo::readFrom(FILE* stream)
{
    if (!stream)
        return;
    // The reader bounds every take by m_chunkSize, so the caller must set it before this call, as
    // load does.
    ChunkReader body(stream, m_chunkSize);
    QByteArray field;
    if (body.take(DescriptionWidth, field))
        setDescription(MTools::stringFromBytes(field.constData(), field.size()));
    if (body.take(NameWidth, field))
        setOriginator(MTools::stringFromBytes(field.constData(), field.size()));
    if (body.take(NameWidth, field))
        setOriginatorReference(MTools::stringFromBytes(field.constData(), field.size()));
    if (body.take(DateWidth, field))
        setOriginationDate(MTools::stringFromBytes(field.constData(), field.size()));
    if (body.take(TimeWidth, field))
        setOriginationTime(MTools::stringFromBytes(field.constData(), field.size()));
    if (body.take(4, field))
        m_timeReferenceLow = ByteFields::read(reinterpret_cast<const unsigned char*>(field.constData()), 4, true);
    if (body.take(4, field))
        m_timeReferenceHigh = ByteFields::read(reinterpret_cast<const unsigned char*>(field.constData()), 4, true);
    // The two version bytes are joined low byte first: bytes 01 00 give version 1.
    if (body.take(2, field))
        m_version = int(quint8(field[0])) | (int(quint8(field[1])) << 8);
    if (body.take(sizeof m_umid, field))
        std::memcpy(m_umid, field.constData(), sizeof m_umid);
    if (body.take(sizeof m_reserved, field))
        std::memcpy(m_reserved, field.constData(), sizeof m_reserved);
    // Bytes past the fixed 602 are the coding history; a chunk of exactly FixedSize leaves the
    // held history as it was.
    if (m_chunkSize > FixedSize && body.takeRest(field))
        setCodingHistory(MTools::stringFromBytes(field.constData(), field.size()));
    // Skipping what the fields did not consume leaves the stream after the chunk, even when the
    // chunk is longer than the fields read.
    body.skipRest();
}

void EBUInfo::save(const QString& path) const
{
    // QFile::encodeName gives the path in the local 8-bit encoding that fopen takes.
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!stream) {
        qCDebug(lcAudioFiles) << "EBUInfo::save: file create error";
        return;
    }
    writeTo(stream);
    std::fclose(stream);
}

void EBUInfo::load(const QString& path)
{
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!stream) {
        qCDebug(lcAudioFiles) << "EBUInfo::load: file open error";
        return;
    }
    char identifier[4];
    // The identifier is read only to step past it; its bytes are not compared, and a file shorter
    // than 4 bytes leaves every field unchanged.
    if (std::fread(identifier, 1, 4, stream) == 4) {
        // The size is set before readFrom, which bounds the body by it.
        setChunkSize(int(readUInt32(stream, false)));
        readFrom(stream);
    }
    std::fclose(stream);
}

void EBUInfo::setNewRecordingDefaults(const QString& path, int sampleRate, int bitsPerSample, int channels)
{
    setOriginator(QStringLiteral("TOBRINE"));
    setOriginatorReference(QCoreApplication::applicationName() + ":");
    m_version = 1;
    const QDateTime now = QDateTime::currentDateTime();
    // The fields are built as yyyy-mm-dd and hh:mm:ss; left() holds them to 10 and 8 characters
    // even if a year had more than four digits.
    setOriginationDate(QString::asprintf("%04d-%02d-%02d", now.date().year(), now.date().month(), now.date().day())
                           .left(DateWidth));
    setOriginationTime(
        QString::asprintf("%02d:%02d:%02d", now.time().hour(), now.time().minute(), now.time().second())
            .left(TimeWidth));
    // Runs after the date and time are set; the coding history is appended to, so calling this
    // twice adds a second history line.
    buildDescription(path);
    appendCodingHistory(sampleRate, bitsPerSample, channels);
}

void EBUInfo::buildDescription(const QString& path)
{
    const QString crlf = QStringLiteral("\r\n");
    const QDate today = QDate::currentDate();
    // With empty user bits the text is day, month and four-digit year (2 + 2 + 4 digits), which
    // already fills the 8 characters, so the trailing 00 is cut.
    const QString bits = userBits().isEmpty()
                             ? QString::asprintf("%02d%02d%02d%02d", today.day(), today.month(), today.year(), 0).left(8)
                             : userBits();
    // A whole-number part of m_fps at or below 0, as with the default -1 or any value below 1,
    // falls back to the production frame rate.
    const float rate = int(m_fps) <= 0 ? ProductionParameters::currentFps() : m_fps;
    QString text = QStringLiteral("sUBITS=$") + bits + crlf;
    // %6.3f gives 25.000 for 25 and 29.970 for 29.97; left(6) cuts 100 fps to 100.00.
    text += QStringLiteral("sSPEED=") + QString::asprintf("%6.3f", double(rate)).left(6) + QStringLiteral("-ND");
    // The take and scene lines appear only when non-empty, and the accessors shown return empty
    // texts.
    if (!take().isEmpty())
        text += crlf + QStringLiteral("sTAKE=") + take();
    if (!scene().isEmpty())
        text += crlf + QStringLiteral("sSCENE=") + scene();
    text += crlf + QStringLiteral("sSWVER=") + QCoreApplication::applicationVersion() + "."
            + MTools::buildDateStringFrom(QStringLiteral(__DATE__));
    QString fileName = QFileInfo(path).fileName();
    // Spaces become underscores in the file name and, below, in the whole project line.
    text += crlf + QStringLiteral("sFILENAME=") + fileName.replace(' ', '_');
    QString project = QStringLiteral("sPROJECTNAME=") + ProductionParameters::currentProjectName();
    text += crlf + project.replace(' ', '_');
    // The description ends with empty track and note lines and a CR LF; setDescription pads it
    // with NULs to 256, and a longer one is cut to 256 bytes only when written.
    text += crlf + QStringLiteral("sTRK=") + crlf + QStringLiteral("sNOTE=") + crlf;
    setDescription(text);
}

void EBUInfo::appendCodingHistory(int sampleRate, int bitsPerSample, int channels)
{
    // 1 channel gives mono, 2 stereo, others the count with CH, such as 6CH; 48000 Hz, 24 bits and
    // 2 channels append A=PCM,F=48000,W=24,M=stereo,T= and CR LF.
    const QString mode = channels == 1   ? QStringLiteral("mono")
                         : channels == 2 ? QStringLiteral("stereo")
                                         : QString::number(channels) + QStringLiteral("CH");
    m_codingHistory += QStringLiteral("A=PCM,F=%1,W=%2,M=%3,T=\r\n").arg(sampleRate).arg(bitsPerSample).arg(mode);
}

QString EBUInfo::umidText() const
{
    QString text;
    // The 64 UMID bytes print as 8 lines of 8 lowercase hex pairs.
    for (int line = 0; line < 8; ++line) {
        const unsigned char* b = m_umid + 8 * line;
        text += QString::asprintf("%02x %02x %02x %02x %02x %02x %02x %02x\n", b[0], b[1], b[2], b[3], b[4], b[5],
                                  b[6], b[7]);
    }
    return text;
}

void EBUInfo::print() const
{
    // Also logs the computed size and the fps, which stays -1 unless the time reference
    // constructor set it.
    qCDebug(lcAudioFiles) << "----- EBU Info Begin ------";
    qCDebug(lcAudioFiles).noquote() << "Description = " << m_description;
    qCDebug(lcAudioFiles).noquote() << "Originator = " << m_originator;
    qCDebug(lcAudioFiles).noquote() << "OriginationRef = " << m_originatorReference;
    qCDebug(lcAudioFiles).noquote() << "OriginationDate = " << m_originationDate;
    qCDebug(lcAudioFiles).noquote() << "OriginationTime = " << m_originationTime;
    qCDebug(lcAudioFiles) << "TimeReferenceLow = " << m_timeReferenceLow;
    qCDebug(lcAudioFiles) << "TimeReferenceHigh = " << m_timeReferenceHigh;
    qCDebug(lcAudioFiles) << "Version = " << m_version;
    qCDebug(lcAudioFiles).noquote() << "UMIDS = " << umidText();
    qCDebug(lcAudioFiles).noquote() << "CodingHistory = " << m_codingHistory;
    qCDebug(lcAudioFiles) << "Size = " << size();
    qCDebug(lcAudioFiles) << "Fps = " << m_fps;
    qCDebug(lcAudioFiles).noquote() << "Scene = " << scene();
    qCDebug(lcAudioFiles).noquote() << "Take = " << take();
    qCDebug(lcAudioFiles).noquote() << "UserBits = " << userBits();
    qCDebug(lcAudioFiles) << "----- EBU Info End ------";
}

} // namespace QMMultiMedia
