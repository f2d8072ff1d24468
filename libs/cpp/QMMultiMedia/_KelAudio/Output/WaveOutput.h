#pragma once

#include "MTools/SharedHandle.h"
#include "QMMultiMedia/_KelAudio/Common/AudioBuffers.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"
#include "QMMultiMedia/_KelAudio/Common/FileInfo.h"
#include "QMMultiMedia/_KelAudio/Common/PeakVector.h"

#include <QString>
#include <QVector>

#include <cstdio>

namespace QMMultiMedia {

// A sink of interleaved float samples (full scale -1.0 .. +1.0) or of
// ready-made bytes.
class BaseOutput : public AudioIO
{
public:
    BaseOutput();
    ~BaseOutput() override;

    virtual bool writeBytes(const void* bytes, unsigned length) = 0;
    // count samples of all channels; returns 0.
    virtual int write(const float* samples, unsigned count) = 0;
    // A buffer shorter than asked writes nothing, warns and returns 0.
    virtual int writeBuffer(const MTools::SharedHandle<AudioFloatBuffer>& buffer, int frames);
    // Likewise returns false.
    virtual bool writeBuffer(const MTools::SharedHandle<RawBuffer>& buffer, int bytes);
    virtual bool setIndex(int index);
    virtual int index();
    virtual bool test();

private:
    qint32 m_index = -1;
};

// An output to a file, keeping the file facts, the Broadcast Wave record
// and the peak envelope of what is written (one pair per channel and block
// of 256 samples).
class FileOutput : public BaseOutput
{
public:
    FileOutput(const char* path, const Settings& format, const QString& comment,
               const MTools::SharedHandle<EBUInfo>& record);
    ~FileOutput() override;

    virtual MTools::SharedHandle<EBUInfo> ebuInfo();
    FileInfo& fileInfo() { return m_fileInfo; }
    PeakVector& peaks() { return m_peaks; }
    MTools::SharedHandle<EBUEnvelope> envelope() { return m_envelope; }

protected:
    // Measures count interleaved samples into the block peaks.
    void accumulatePeaks(const float* samples, unsigned count);
    // Appends every channel's open block, empty or not.
    void flushPeaks();

    struct ChannelPeak
    {
        float maximum = 0.0f;
        float minimum = 0.0f;
        qint32 blockCount = 0;
        qint32 frameIndex = 0;
    };

    MTools::SharedHandle<EBUInfo> m_ebuInfo;
    MTools::SharedHandle<EBUEnvelope> m_envelope;
    PeakVector m_peaks;
    FileInfo m_fileInfo;
    FILE* m_stream = nullptr;
    qint32 m_samplesPerPeak = 256;
    float m_peakOfPeaks = 0.0f;
    QVector<ChannelPeak> m_channelPeaks;
};

// Writes RIFF/WAVE files of 8, 16, 24 or 32-bit integer PCM, Broadcast Wave
// when a bext record is held: header at open, samples, and at close a levl
// envelope and the patched sizes. Chunks are word-aligned.
class WaveOutput : public FileOutput
{
public:
    // makeBext: hold a record (a new one when none is given) with the
    // defaults of a new recording. Opens the file.
    WaveOutput(const char* path, const Settings& format, const QString& comment, MTools::SharedHandle<EBUInfo> record,
               bool makeBext);
    ~WaveOutput() override;

    void print() override;
    const char* className() const override;

    bool writeBytes(const void* bytes, unsigned length) override;
    int write(const float* samples, unsigned count) override;
    // Creates the file and writes the header; false for sample sizes other
    // than 8, 16, 24 or 32 bits, creating nothing.
    virtual bool open(const char* path);
    virtual bool close();
    virtual int waveVersion();
    virtual QString durationTimecode();
    virtual QString timecodeAt(int samplePosition);
    virtual QString startTimecode();

    bool isOpen() const { return m_stream != nullptr; }
    quint64 samplesWritten() const;
    float frameRate();
    void saveEnvelope(const QString& path);

private:
    bool writeHeader();
    QString timecodeOf(double samples);
    void reportUnsupported();

    qint32 m_levlFormat = 2;
};

} // namespace QMMultiMedia
