#pragma once

#include "MTools/SharedHandle.h"
#include "QMMultiMedia/_KelAudio/Common/AudioBuffers.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"
#include "QMMultiMedia/_KelAudio/Common/FileInfo.h"
#include "QMMultiMedia/_KelAudio/Common/LTCData.h"
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"
#include "QMMultiMedia/_KelAudio/Common/PeakVector.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace QMMultiMedia {

// A source of samples with a format record.
class BaseInput : public AudioIO
{
public:
    BaseInput();
    ~BaseInput() override;

    const char* className() const override;
    void print() override;

    // The format code of the samples as the file stores them; here the
    // record's code.
    virtual quint16 fileSampleFormat();

    int sampleRate() { return settings().sampleRate(); }
    int channels() { return settings().channels(); }
    int bitsPerSample() { return settings().bitsPerSample(); }
};

// What every file reader shares. A reader only parses its container in
// open: it fills the format record and the file facts and leaves the stream
// at the first audio byte. Reading, converting and seeking the audio data,
// the peak envelope (from the file's levl chunk, an envelope file in the
// per-user cache folder, or a scan), peak queries for waveform displays and
// timecode questions are answered here.
//
// Data positions count from the first audio byte. Results follow the C
// stream style: -1 when no file is open, counts otherwise; messages go to the
// standard error stream; nothing throws.
class FileInput : public BaseInput
{
public:
    // Samples per block of the envelope.
    static constexpr int SamplesPerPeak = 256;
    // Peak pairs the display cache holds for one scale.
    static constexpr int PeakCacheCapacity = 6000;

    FileInput();
    ~FileInput() override;
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    const char* className() const override;
    void print() override;
    quint16 fileSampleFormat() override;

    // Reads an identifier and a 32-bit size; swap reverses the size bytes
    // (a big-endian size becomes little-endian). 1 when read, 0 at the end
    // of the file, -1 without a stream.
    virtual int readChunkHeader(char header[8], bool swap);
    // Parses the container of the file at path (local 8-bit encoding).
    virtual bool open(const char* path) = 0;
    // Makes the peak vector hold the file's envelope.
    virtual void buildEnvelope();
    // The peaks of display point `point` at samplesPerPoint samples per
    // point: the pair is the envelope's (samplesPerPoint >= 256), a cached
    // (minimum, maximum) of the samples, or (sample, 0) for one sample. The
    // pointer stays valid until the next call.
    virtual const PeakPair* peakAt(int point, int channel, float samplesPerPoint);
    // Opens the file: its ending must be one of extensions() unless skipped,
    // and it must be a regular file of at least 40 bytes.
    virtual bool openFile(const char* path, bool skipExtensionCheck = false);
    // Reads up to length bytes of audio data; returns those that lie before
    // the data end, 0 at the end or without a stream.
    virtual int readBytes(void* destination, int length);
    virtual int readRaw(MTools::SharedHandle<RawBuffer> buffer);
    // Frames read into the buffer.
    virtual int readBuffer(MTools::SharedHandle<AudioFloatBuffer> buffer);
    virtual int readBufferAt(MTools::SharedHandle<AudioFloatBuffer> buffer, int frame);
    // Reads count samples (of all channels) as floats; returns the whole
    // samples read, 0 for sample sizes other than 8, 16, 24 or 32 bits.
    virtual int read(float* destination, unsigned count);
    // Reads frames and keeps one channel; -1 for a channel not present.
    virtual int readChannel(float* destination, int frames, int channel);
    virtual int seekByte(int position);
    virtual int tellByte();
    virtual int flush();
    virtual int rewind();
    // The stream position; -1 without a stream.
    virtual int position();
    virtual int seekFrameChannels(const int& frame, const int& channels);
    virtual int seekFrame(const int& frame);
    virtual int readFramesAt(const int& frame, float* destination, const int& frames, const int& channels);
    virtual int readFrames(float* destination, const int& frames, const int& channels);
    // Writes the envelope (format 1: 8-bit, 2: 16-bit values), building it
    // first when needed; 0, or -1 when nothing was written.
    virtual int saveEnvelope(const char* path, const int& format);
    virtual void loadEnvelope(const char* path);
    virtual void saveEbuInfo(const char* path);
    virtual void loadEbuInfo(const char* path);
    virtual MTools::SharedHandle<EBUInfo> ebuInfo();
    virtual MTools::SharedHandle<EBUEnvelope> ebuEnvelope();
    virtual FileInfo* fileInfo();
    // Blank-separated file-name endings the reader accepts.
    virtual const char* extensions();
    virtual MTools::SharedHandle<PeakVector> peakVector();
    virtual FILE* file();
    virtual int close();

    // Linear timecode, answered by the input's own decoder.
    // A negative channel: -1 when no channel carries timecode, else 0.
    virtual int checkLtcChannel(const int& channel);
    // The frame at or after an audio frame (the first frame for a position
    // before it); an invalid frame at -1 without a decoder or after the last.
    virtual LTCData ltcAt(qint64 frame);
    virtual qint64 frameOfTimecode(int hours, int minutes, int seconds, int frames);
    // "hh:mm:ss:ff"; -1 for fewer than four parts.
    virtual qint64 frameOfTimecodeText(const QString& text);
    virtual bool hasLtc();
    virtual int ltcChannel();
    virtual QString ltcTimecodeText(qint64 frame, bool userBits);
    virtual float ltcFrameRate();

    // Whether the path ends with one of extensions(), compared
    // case-sensitively.
    bool hasValidExtension(const char* path);
    // Reads 4 raw bytes: 1, 0 at the end of the file, -1 without a stream.
    int readWord(char destination[4]);
    // Where this file's envelope is kept: <temp>/Envelopes/<location path
    // with ':', '.' and '/' as '_'>.bef
    QString envelopePath();
    float displayPoints(float samplesPerPoint);

    // From the Broadcast Wave record; 0 or empty without one.
    float frameRate();
    QString scene();
    QString take();

    // Timecode texts at the record's frame rate (the production's when it
    // has none).
    QString durationTimecode();
    QString startTimecode();
    QString endTimecode();
    QString absoluteTimecodeAt(qint64 samplePosition);
    QString timecodeAt(qint64 samplePosition);

    // The folder of envelope files and audio scratch files, the per-user
    // cache folder until set.
    static void setTempDir(const QString& folder);
    static QString tempDir();
    static QString audioTempDir();
    QString tempFilePath();

    // Every input that exists, in order of construction.
    static const QList<FileInput*>& openInputs();

protected:
    // The file facts the reader fills.
    quint64 dataOffset() const { return m_fileInfo.dataOffset(); }
    quint64 dataSize() const { return m_fileInfo.dataSize(); }
    // Where the audio starts. The data offset is where the data chunk's
    // 32-bit size field lies (the writer fills that field in at the end, and
    // the AIFF reader sets the offset 4 bytes before the first sound byte
    // alike), so the audio follows 4 bytes later.
    qint64 firstAudioByte() const { return qint64(dataOffset()) + 4; }
    // Bytes per sample of the record, 0 when the size is not whole bytes.
    int bytesPerSample();
    // Samples of the data from the stream's position to the data end.
    qint64 samplesLeft() const;
    // The stream's position and length, 64-bit; -1 on failure.
    qint64 streamPosition() const;
    qint64 streamLength() const;
    // Closes the stream a failed open leaves behind.
    void dropStream();
    // Lets go of the records, envelope, peaks and decoder of the file
    // opened before.
    void forgetFile();
    // Seeks to a data position (64-bit); -1 for a negative one or without a
    // stream, else the seek's result.
    int seekData(qint64 position);

    // Scans the audio data into the peak vector.
    void computePeaks();
    // Reads the held envelope's peak values at position; false (and the peak
    // vector unchanged) when the format is unknown or the values do not lie
    // inside the file.
    bool buildPeakVector(FILE* stream, qint64 position);
    // Whether an envelope header fits this file: format, block size,
    // channels and block count.
    bool envelopeFits(const EBUEnvelope& envelope);

    FileInfo m_fileInfo;
    MTools::SharedHandle<EBUInfo> m_ebuInfo;
    MTools::SharedHandle<EBUEnvelope> m_envelope;
    // The decoder reads this input through m_ltcSource; both are made on
    // first use.
    MTools::SharedHandle<LTCSource> m_ltcSource;
    MTools::SharedHandle<LTCDecoder> m_ltcDecoder;
    FILE* m_stream = nullptr;
    // Byte position just after the last audio byte.
    qint64 m_dataEnd = 0;
    qint32 m_samplesPerPeak = SamplesPerPeak;
    MTools::SharedHandle<PeakVector> m_peakVector;
    PeakPair m_peakResult{0.0f, 0.0f};
    PeakCache m_peakCache{PeakCacheCapacity};
    qint64 m_lastReadEnd = 0;
    QString m_envelopeFolder = QStringLiteral("Envelopes");
    // Where the file's levl chunk starts, -1 when the reader found none;
    // the envelope's peak values lie offsetToPeaks bytes further.
    qint64 m_envelopeChunkStart = -1;

private:
    void readSingleSample(qint64 frame, int channel);
    bool envelopeFileUsable(const QString& path);
    // Loads an envelope file; checkFit refuses one that does not fit this
    // file. True when the peak vector was filled.
    bool loadEnvelopeFile(const QString& path, bool checkFit);
};

} // namespace QMMultiMedia
