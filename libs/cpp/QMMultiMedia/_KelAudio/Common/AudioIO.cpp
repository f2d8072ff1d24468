/*
 * Implements Settings, a plain value type that holds rate, channels, format and bits, and AudioIO,
 * the base class that owns one Settings record. Also implements byte-order helpers on C streams.
 * The helpers pack and unpack through ByteFields, whose littleEndian flag is the negation of the
 * bigEndian argument used here. Readers turn a short read into 0, and writers return the fwrite
 * item count.
 */
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/ByteFields.h"

namespace QMMultiMedia {

// The 16-bit members wrap: 70000 channels are stored as 4464.
Settings::Settings(int sampleRate, int channels, int format, int bitsPerSample)
    : m_sampleRate(sampleRate),
      m_channels(quint16(channels)),
      m_format(quint16(format)),
      m_bitsPerSample(quint16(bitsPerSample))
{
}

Settings::Settings(const Settings& other) = default;

// All four fields are copied, guarded against self-assignment.
Settings& Settings::operator=(const Settings& other)
{
    if (this != &other) {
        m_sampleRate = other.m_sampleRate;
        m_channels = other.m_channels;
        m_format = other.m_format;
        m_bitsPerSample = other.m_bitsPerSample;
    }
    return *this;
}

Settings::~Settings() = default;

bool Settings::operator==(const Settings& other) const
{
    return m_sampleRate == other.m_sampleRate && m_channels == other.m_channels && m_format == other.m_format
           && m_bitsPerSample == other.m_bitsPerSample;
}

bool Settings::operator!=(const Settings& other) const
{
    return !(*this == other);
}

// Each code is a single value from the enum, so a combination such as 48 gives "Unknown".
const char* Settings::formatName(int format)
{
    switch (format) {
    case FormatQuery: return "Query";
    case FormatMuLaw: return "Mu-Law";
    case FormatALaw: return "A-Law";
    case FormatImaAdpcm: return "Ima ADPCM";
    case FormatU8: return "Unsigned 8";
    case FormatS16LE: return "Little endian signed 16 or 32";
    case FormatS16BE: return "Big endian signed 16 or 32";
    case FormatS8: return "Signed 8";
    case FormatU16LE: return "Little endian unsigned 16 or 32";
    case FormatU16BE: return "Big endian unsigned 16 or 32";
    case FormatMpeg: return "MPEG";
    case FormatAc3: return "AC3";
    case FormatS24LE: return "Signed 24 Normal";
    case FormatS24BE: return "Signed 24 Swapped";
    default: return "Unknown";
    }
}

// Output goes to lcAudioFiles at debug level and appears only when that level is enabled for the
// category.
void Settings::print() const
{
    qCDebug(lcAudioFiles) << "---- Settings Info Begin -----";
    qCDebug(lcAudioFiles) << "Channels = " << m_channels;
    qCDebug(lcAudioFiles) << "Bits Per Sample = " << m_bitsPerSample;
    qCDebug(lcAudioFiles) << "Sample Rate = " << m_sampleRate;
    qCDebug(lcAudioFiles) << "Format = " << m_format << " (" << formatName(m_format) << ")";
    qCDebug(lcAudioFiles) << "---- Settings Info End-----";
}

AudioIO::AudioIO() = default;

AudioIO::~AudioIO() = default;

Settings& AudioIO::settings()
{
    return m_settings;
}

// Returns this object's record, not the argument, so the caller can go on editing it.
Settings& AudioIO::setSettings(const Settings& settings)
{
    m_settings = settings;
    return m_settings;
}

void AudioIO::print()
{
    qCDebug(lcAudioFiles) << "AudioIO";
}

const char* AudioIO::className() const
{
    return "AudioIO";
}

namespace {

// Reads one item of width bytes; false when the stream holds fewer.
bool readItem(FILE* stream, unsigned char* bytes, size_t width)
{
    // A null stream counts as a short read.
    return stream && std::fread(bytes, width, 1, stream) == 1;
}

// Only the low width bytes of value are written: writing 0x12345 as 16 bits writes 0x2345.
int writeItem(quint32 value, int width, FILE* stream, bool bigEndian)
{
    unsigned char bytes[4];
    ByteFields::write(value, bytes, width, !bigEndian);
    return stream ? int(std::fwrite(bytes, size_t(width), 1, stream)) : 0;
}

} // namespace

// A failed read returns 0, which cannot be told apart from a stored zero.
quint8 readUInt8(FILE* stream)
{
    unsigned char byte;
    return readItem(stream, &byte, 1) ? byte : 0;
}

// The bytes 0x12 0x34 read as 0x1234 big-endian and 0x3412 little-endian.
quint16 readUInt16(FILE* stream, bool bigEndian)
{
    unsigned char bytes[2];
    return readItem(stream, bytes, 2) ? quint16(ByteFields::read(bytes, 2, !bigEndian)) : 0;
}

quint32 readUInt32(FILE* stream, bool bigEndian)
{
    unsigned char bytes[4];
    return readItem(stream, bytes, 4) ? ByteFields::read(bytes, 4, !bigEndian) : 0;
}

int writeUInt8(int value, FILE* stream)
{
    return writeItem(quint32(value), 1, stream, false);
}

int writeUInt16(int value, FILE* stream, bool bigEndian)
{
    return writeItem(quint32(value), 2, stream, bigEndian);
}

int writeUInt32(quint32 value, FILE* stream, bool bigEndian)
{
    return writeItem(value, 4, stream, bigEndian);
}

// 0x1234 becomes 0x3412; the shift is done in int and the cast drops the upper bits.
quint16 swapBytes16(quint16 value)
{
    return quint16((value >> 8) | (value << 8));
}

// 0x11223344 becomes 0x44332211.
quint32 swapBytes32(quint32 value)
{
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

} // namespace QMMultiMedia
