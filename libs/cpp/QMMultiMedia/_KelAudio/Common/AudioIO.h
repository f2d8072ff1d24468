#pragma once

#include <QtGlobal>

#include <cstdio>

namespace QMMultiMedia {

// The sample format of an audio object: rate, channels, format code and bits
// per sample.
class Settings
{
public:
    // Format codes; the names are what print shows.
    enum Format {
        FormatQuery = 0,        // "Query": no format known
        FormatMuLaw = 1,        // "Mu-Law"
        FormatALaw = 2,         // "A-Law"
        FormatImaAdpcm = 4,     // "Ima ADPCM"
        FormatU8 = 8,           // "Unsigned 8", offset 128
        FormatS16LE = 16,       // signed 16 or 32, least significant byte first
        FormatS16BE = 32,       // signed 16 or 32, most significant byte first
        FormatS8 = 64,          // "Signed 8"
        FormatU16LE = 128,      // unsigned 16 or 32, least significant byte first
        FormatU16BE = 256,      // unsigned 16 or 32, most significant byte first
        FormatMpeg = 512,       // "MPEG", named only
        FormatAc3 = 1024,       // "AC3", named only
        FormatS24LE = 2048,     // "Signed 24 Normal": three bytes, least significant first
        FormatS24BE = 4096,     // "Signed 24 Swapped": three bytes, most significant first
    };

    // Channels, format and bits are kept as 16-bit values.
    Settings(int sampleRate = 48000, int channels = 2, int format = FormatMuLaw, int bitsPerSample = 16);
    Settings(const Settings& other);
    Settings& operator=(const Settings& other);
    virtual ~Settings();

    bool operator==(const Settings& other) const;
    bool operator!=(const Settings& other) const;

    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    int format() const { return m_format; }
    int bitsPerSample() const { return m_bitsPerSample; }
    void setSampleRate(int sampleRate) { m_sampleRate = sampleRate; }
    void setChannels(int channels) { m_channels = quint16(channels); }
    void setFormat(int format) { m_format = quint16(format); }
    void setBitsPerSample(int bitsPerSample) { m_bitsPerSample = quint16(bitsPerSample); }

    // The printed name of a format code, "Unknown" outside the table.
    static const char* formatName(int format);
    void print() const;

private:
    qint32 m_sampleRate;
    quint16 m_channels;
    quint16 m_format;
    quint16 m_bitsPerSample;
};

// The root of the audio I/O classes (inputs, outputs, buffers): an object
// with a sample format.
class AudioIO
{
public:
    AudioIO();
    virtual ~AudioIO();
    virtual Settings& settings();
    // Copies the other record into this object's record and returns it.
    virtual Settings& setSettings(const Settings& settings);
    virtual void print();
    virtual const char* className() const;

private:
    Settings m_settings;
};

// Byte-order I/O on C streams; bigEndian false means least significant byte
// first. Readers return 0 when the stream holds too few bytes; writers return
// the number of items written, 1 or 0.
quint8 readUInt8(FILE* stream);
quint16 readUInt16(FILE* stream, bool bigEndian);
quint32 readUInt32(FILE* stream, bool bigEndian);
int writeUInt8(int value, FILE* stream);
int writeUInt16(int value, FILE* stream, bool bigEndian);
int writeUInt32(quint32 value, FILE* stream, bool bigEndian);
quint16 swapBytes16(quint16 value);
quint32 swapBytes32(quint32 value);

} // namespace QMMultiMedia
