/*
 * Writes integer PCM WAVE files, with an optional bext record, a LIST/INFO comment and a levl peak
 * envelope. BaseOutput's buffer calls check lengths and pass on to write() or writeBytes().
 * FileOutput measures every float written into per-channel block peaks and a peak of peaks, shared
 * across channels. WaveOutput::open writes the header with zero placeholder sizes and records
 * where they sit. write() converts floats in rounds and hands bytes to writeBytes, which keeps the
 * final RIFF size within 32 bits. close() appends the pad and envelope and then patches both
 * sizes, so writes must come between one open and one close.
 */
#include "QMMultiMedia/_KelAudio/Output/WaveOutput.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <vector>

namespace QMMultiMedia {

namespace {

// The largest RIFF size a 32-bit field holds.
const quint64 MaxRiffSize = 0xFFFFFFFFull;
// Samples converted per round, so large writes need no large scratch.
const unsigned ConvertBlock = 16384;
// The stdio buffer of an open file.
const size_t WriteBufferBytes = 64 * 1024;

// open() refuses any other size, so the width table in write() only has to cover these four.
bool supportedBits(int bits)
{
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

// ---- BaseOutput -----------------------------------------------------------

BaseOutput::BaseOutput() = default;
BaseOutput::~BaseOutput() = default;

int BaseOutput::writeBuffer(const MTools::SharedHandle<AudioFloatBuffer>& buffer, int frames)
{
    const AudioFloatBuffer* samples = buffer.isNull() ? nullptr : buffer.get();
    // The check multiplies in 64 bits: for 100 frames of 2 samples, 200 floats are needed, so a
    // buffer of 150 warns and writes nothing.
    if (!samples || frames < 0 || qint64(frames) * samples->frameSize() > samples->size()) {
        qCWarning(lcAudioFiles, "%s::writeBuffer: the buffer holds fewer frames than asked", className());
        return 0;
    }
    return write(samples->data(), unsigned(frames * samples->frameSize()));
}

bool BaseOutput::writeBuffer(const MTools::SharedHandle<RawBuffer>& buffer, int bytes)
{
    const RawBuffer* raw = buffer.isNull() ? nullptr : buffer.get();
    if (!raw || bytes < 0 || bytes > raw->size()) {
        qCWarning(lcAudioFiles, "%s::writeBuffer: the buffer holds fewer bytes than asked", className());
        return false;
    }
    return writeBytes(raw->data(), unsigned(bytes));
}

bool BaseOutput::setIndex(int index)
{
    m_index = index;
    return true;
}

int BaseOutput::index()
{
    return m_index;
}

bool BaseOutput::test()
{
    qCDebug(lcAudioFiles) << "Test";
    return true;
}

// ---- FileOutput -----------------------------------------------------------

FileOutput::FileOutput(const char* path, const Settings& format, const QString& comment,
                       const MTools::SharedHandle<EBUInfo>& record)
    : m_ebuInfo(record), m_envelope(new EBUEnvelope)
{
    // The envelope's block size is set to the same 256 frames that accumulatePeaks counts, so the
    // pairs it writes match its header.
    m_envelope.get()->setBlockSize(m_samplesPerPeak);
    setSettings(format);
    m_fileInfo.setComment(comment);
    m_fileInfo.setUrl(QUrl::fromLocalFile(QFile::decodeName(path ? path : "")));
    // One running block per channel; a channel count of zero or less leaves none, and
    // accumulatePeaks then measures nothing.
    m_channelPeaks.resize(std::max(0, format.channels()));
}

FileOutput::~FileOutput() = default;

MTools::SharedHandle<EBUInfo> FileOutput::ebuInfo()
{
    return m_ebuInfo;
}

void FileOutput::accumulatePeaks(const float* samples, unsigned count)
{
    const int channels = m_channelPeaks.size();
    if (channels <= 0 || !samples)
        return;
    // A trailing partial frame is not measured: 1001 samples over 2 channels give 500 frames.
    const qint64 frames = qint64(count) / channels;
    float peakOfPeaks = m_peakOfPeaks;
    const qint32 blockLength = m_samplesPerPeak;
    for (int c = 0; c < channels; ++c) {
        ChannelPeak peak = m_channelPeaks.at(c);
        qint32 peakPosition = -1;
        // A stretch runs to the end of the current block: its extremes
        // first, and only when they beat the peak of peaks, the sample
        // that does (the last one to set a new record).
        for (qint64 f = 0; f < frames;) {
            // A stretch never crosses a block boundary: with 200 of 256 frames already in the
            // block and 1000 to go, n is 56.
            const qint64 n = std::min<qint64>(frames - f, blockLength - peak.blockCount);
            const float* x = samples + f * channels + c;
            // Both start at zero, so a block's minimum is never above 0 and its maximum never
            // below 0.
            float low = 0.0f, high = 0.0f;
            for (qint64 i = 0; i < n; ++i) {
                const float v = x[i * channels];
                low = v < low ? v : low;
                high = v > high ? v : high;
            }
            if (-low > peakOfPeaks || high > peakOfPeaks) {
                for (qint64 i = 0; i < n; ++i) {
                    const float magnitude = std::fabs(x[i * channels]);
                    if (magnitude > peakOfPeaks) {
                        peakOfPeaks = magnitude;
                        // The position counts this channel's frames since the first write, not
                        // interleaved samples.
                        peakPosition = peak.frameIndex + qint32(i);
                    }
                }
            }
            peak.minimum = std::min(peak.minimum, low);
            peak.maximum = std::max(peak.maximum, high);
            peak.frameIndex += qint32(n);
            peak.blockCount += qint32(n);
            f += n;
            // A full block is appended at once, so within one call all of channel 0's blocks go in
            // before channel 1's.
            if (peak.blockCount == blockLength) {
                m_peaks.append(peak.maximum, peak.minimum, c);
                peak.blockCount = 0;
                peak.maximum = 0.0f;
                peak.minimum = 0.0f;
            }
        }
        if (peakPosition >= 0)
            m_envelope.get()->setPosPeakOfPeaks(peakPosition);
        // peak is a copy; storing it back carries a part-filled block into the next call.
        m_channelPeaks[c] = peak;
    }
    m_peakOfPeaks = peakOfPeaks;
}

void FileOutput::flushPeaks()
{
    // close() calls this before writing the envelope; the open blocks are not reset here.
    for (int c = 0; c < m_channelPeaks.size(); ++c)
        m_peaks.append(m_channelPeaks[c].maximum, m_channelPeaks[c].minimum, c);
}

// ---- WaveOutput -----------------------------------------------------------

WaveOutput::WaveOutput(const char* path, const Settings& format, const QString& comment,
                       MTools::SharedHandle<EBUInfo> record, bool makeBext)
    : FileOutput(path, format, comment, record)
{
    if (makeBext) {
        if (m_ebuInfo.isNull())
            m_ebuInfo = MTools::SharedHandle<EBUInfo>(new EBUInfo);
        // The record gets its defaults before open(), so the header written there already carries
        // the bext chunk.
        m_ebuInfo.get()->setNewRecordingDefaults(m_fileInfo.url().toLocalFile(), format.sampleRate(),
                                                 format.bitsPerSample(), format.channels());
    }
    const int bits = settings().bitsPerSample();
    // 16 and 32 bits both get FormatS16LE, 24 bits FormatS24LE, anything else FormatU8; write()
    // reads this pairing back, so 32 bits with FormatS16LE means 4-byte samples.
    settings().setFormat(bits == 32 || bits == 16 ? Settings::FormatS16LE
                         : bits == 24             ? Settings::FormatS24LE
                                                  : Settings::FormatU8);
    // A failed open is only logged; isOpen() tells the caller.
    if (!open(path))
        qCDebug(lcAudioFiles).noquote() << "Can not create the ouput file: " + QFile::decodeName(path ? path : "");
}

WaveOutput::~WaveOutput()
{
    // Closing here still patches the sizes when the caller never called close().
    if (m_stream)
        close();
}

const char* WaveOutput::className() const
{
    return "WaveOutput";
}

void WaveOutput::print()
{
    qCDebug(lcAudioFiles) << "==== Wave Info Begin ====";
    qCDebug(lcAudioFiles) << "Name = " << className();
    qCDebug(lcAudioFiles) << "File Descriptor = " << static_cast<void*>(m_stream);
    qCDebug(lcAudioFiles) << "Wave Version = " << waveVersion();
    settings().print();
    m_fileInfo.print();
    qCDebug(lcAudioFiles) << "==== Wave Info End ====";
}

void WaveOutput::reportUnsupported()
{
    std::fprintf(stderr, "WaveOutput::write() Error: the following settings are not supported;\n");
    std::fflush(stderr);
    settings().print();
}

bool WaveOutput::open(const char* path)
{
    // Reset before the checks, so a refused open leaves a data size of zero.
    m_fileInfo.setDataSize(0);
    if (!supportedBits(settings().bitsPerSample()) || settings().channels() <= 0) {
        reportUnsupported();
        return false;
    }
    const QByteArray name = QFile::encodeName(QFile::decodeName(path ? path : ""));
    // A stream already open is closed as it stands, its placeholder sizes never patched.
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    m_stream = std::fopen(name.constData(), "wb");
    if (!m_stream) {
        std::fprintf(stderr, "WaveOutput: create error of the %s\n", name.constData());
        std::fflush(stderr);
        return false;
    }
    // Audio arrives in blocks of tens of kilobytes; a buffer of that order
    // keeps the number of system calls per second of audio small.
    std::setvbuf(m_stream, nullptr, _IOFBF, WriteBufferBytes);
    // writeHeader carries on from here with the RIFF size field.
    if (std::fwrite("RIFF", 1, 4, m_stream) != 4) {
        std::fprintf(stderr, "WaveOutput: write error of the %s\n", name.constData());
        std::fflush(stderr);
        std::fclose(m_stream);
        m_stream = nullptr;
        return false;
    }
    if (!writeHeader()) {
        std::fclose(m_stream);
        m_stream = nullptr;
        return false;
    }
    return true;
}

bool WaveOutput::writeHeader()
{
    FILE* s = m_stream;
    // The RIFF size is written as 0 and this offset is kept so close() can seek back and fill it
    // in.
    m_fileInfo.setSizeOffset(quint64(ftello(s)));
    if (!writeUInt32(0, s, false) || std::fwrite("WAVE", 1, 4, s) != 4)
        return false;
    // size counts every byte after the RIFF size field, starting with "WAVE".
    quint64 size = 4;
    if (!m_ebuInfo.isNull() && m_ebuInfo.get()) {
        const EBUInfo* bext = m_ebuInfo.get();
        if (!bext->writeTo(s))
            return false;
        // Chunks start on even offsets; readers refuse an unpadded body.
        if ((bext->size() & 1) && !writeUInt8(0, s))
            return false;
        // A chunk costs its 8-byte header plus its body rounded up to even, so a 603-byte bext
        // adds 612.
        size += 8 + evenUp(bext->size());
    }
    const QByteArray comment = m_fileInfo.comment().toLatin1();
    if (!comment.isEmpty()) {
        const quint32 length = quint32(comment.size());
        // The body is "INFO", "ICMT", the sub-size and the text with its NUL, padded to even. For
        // "abc": 4 bytes of text plus NUL gives 16. For "abcd": 5 bytes plus a pad byte gives 18.
        const quint32 listSize = ((length + 2) & ~1u) + 12;
        const bool written = std::fwrite("LIST", 1, 4, s) == 4 && writeUInt32(listSize, s, false)
                             && std::fwrite("INFOICMT", 1, 8, s) == 8 && writeUInt32(length + 1, s, false)
                             && std::fwrite(comment.constData(), 1, length + 1, s) == length + 1
                             && (((length + 1) & 1) == 0 || writeUInt8(0, s));
        if (!written)
            return false;
        size += listSize + 8;
    }
    const int channels = settings().channels();
    // Two channels of 24 bits give a block align of 6 and, at 48000 Hz, a byte rate of 288000.
    const int blockAlign = channels * (settings().bitsPerSample() / 8);
    const bool fmt = std::fwrite("fmt ", 1, 4, s) == 4 && writeUInt32(16, s, false) && writeUInt16(1, s, false)
                     && writeUInt16(channels, s, false) && writeUInt32(quint32(settings().sampleRate()), s, false)
                     && writeUInt32(quint32(settings().sampleRate()) * quint32(blockAlign), s, false)
                     && writeUInt16(blockAlign, s, false) && writeUInt16(settings().bitsPerSample(), s, false);
    if (!fmt)
        return false;
    // An 8-byte chunk header plus the 16-byte PCM format body.
    size += 24;
    if (std::fwrite("data", 1, 4, s) != 4)
        return false;
    // Like the RIFF size, the data size starts as 0 and is patched at close.
    m_fileInfo.setDataOffset(quint64(ftello(s)));
    if (!writeUInt32(0, s, false))
        return false;
    // fileSize is the RIFF size before any audio: everything after the RIFF size field up to and
    // including the data chunk's header.
    m_fileInfo.setFileSize(size + 8);
    return true;
}

bool WaveOutput::writeBytes(const void* bytes, unsigned length)
{
    if (!m_stream)
        return false;
    // The RIFF size at close must fit its field: the data so far, these
    // bytes and an envelope one block longer than now.
    const quint64 envelopeBlocks = quint64(m_peaks.numberOfPeaks()) + 2 + length / 256;
    // For 2 channels, 1000 peaks so far and 65536 bytes, that is 1000 + 2 + 256 = 1258 blocks. The
    // envelope estimate is then 128 + 8 × 1258 = 10192 bytes. A write that would pass the limit
    // puts no bytes at all in the file.
    const quint64 envelope = 128 + 4 * quint64(std::max(1, settings().channels())) * envelopeBlocks;
    if (m_fileInfo.fileSize() + evenUp(m_fileInfo.dataSize() + length) + envelope > MaxRiffSize) {
        std::fprintf(stderr, "WaveOutput: error writing\n");
        std::fflush(stderr);
        return false;
    }
    const size_t written = std::fwrite(bytes, 1, length, m_stream);
    // Only the bytes that actually reached the stream are counted, so close() patches the size of
    // what is in the file.
    m_fileInfo.setDataSize(m_fileInfo.dataSize() + written);
    if (written != length) {
        std::fprintf(stderr, "WaveOutput: error writing\n");
        std::fflush(stderr);
        return false;
    }
    return true;
}

int WaveOutput::write(const float* samples, unsigned count)
{
    const int code = settings().format();
    const int bits = settings().bitsPerSample();
    int width = 0;
    if (code == Settings::FormatU8 && bits == 8)
        width = 1;
    else if (code == Settings::FormatS16LE && bits == 16)
        width = 2;
    else if (code == Settings::FormatS24LE && bits == 24)
        width = 3;
    else if (code == Settings::FormatS16LE && bits == 32)
        width = 4;
    if (width == 0) {
        reportUnsupported();
        return 0;
    }
    if (!m_stream || !samples)
        return 0;
    // Peaks are measured once for the whole call, ahead of the conversion rounds.
    accumulatePeaks(samples, count);
    // Scratch is capped at one round. For 40000 samples at 24 bits, that is 16384 ints and 49152
    // bytes, used for rounds of 16384, 16384 and 7232 samples.
    std::vector<int> values(std::min(count, ConvertBlock));
    std::vector<unsigned char> bytes(values.size() * size_t(width));
    for (unsigned done = 0; done < count;) {
        const int n = int(std::min(count - done, ConvertBlock));
        const float* in = samples + done;
        switch (width) {
        case 1:
            floatToU8(in, values.data(), n);
            packBytes8(values.data(), bytes.data(), n);
            break;
        case 2:
            floatToS16(in, values.data(), n);
            // The pack routines take a count of bytes, not samples.
            packBytes16(values.data(), bytes.data(), n * 2, true);
            break;
        case 3:
            floatToS24(in, values.data(), n);
            packBytes24(values.data(), bytes.data(), n * 3);
            break;
        default:
            floatToS32(in, values.data(), n);
            packBytes32(values.data(), bytes.data(), n * 4, true);
            break;
        }
        // The first refused round ends the call; the rounds before it stay in the file.
        if (!writeBytes(bytes.data(), unsigned(n * width)))
            break;
        done += unsigned(n);
    }
    return 0;
}

bool WaveOutput::close()
{
    if (!m_stream)
        return false;
    FILE* s = m_stream;
    const quint64 dataSize = m_fileInfo.dataSize();
    // The pad byte keeps the next chunk on an even offset; it is not counted in the data size
    // patched below.
    if (dataSize & 1)
        writeUInt8(0, s);
    flushPeaks();
    EBUEnvelope* envelope = m_envelope.get();
    envelope->writeTo(s, m_peaks, m_levlFormat);
    const quint64 levl = quint64(quint32(envelope->chunkSize()));
    // The RIFF size is held at the 32-bit maximum rather than wrapping.
    const quint64 riff = std::min(m_fileInfo.fileSize() + 8 + levl + evenUp(dataSize), MaxRiffSize);
    // The placeholders are patched only after the pad and the envelope, which follow the data in
    // the file.
    fseeko(s, off_t(m_fileInfo.sizeOffset()), SEEK_SET);
    writeUInt32(quint32(riff), s, false);
    fseeko(s, off_t(m_fileInfo.dataOffset()), SEEK_SET);
    writeUInt32(quint32(dataSize), s, false);
    // The stream is cleared before fclose, so a later close() or the destructor does nothing even
    // when fclose fails.
    m_stream = nullptr;
    if (std::fclose(s) != 0) {
        std::fprintf(stderr, "WaveOutput: error closing\n");
        std::fflush(stderr);
        return false;
    }
    return true;
}

int WaveOutput::waveVersion()
{
    return 0;
}

quint64 WaveOutput::samplesWritten() const
{
    // Samples are counted over all channels: 600 bytes at 24 bits are 200 samples.
    const int bytes = const_cast<WaveOutput*>(this)->settings().bitsPerSample() / 8;
    return bytes > 0 ? m_fileInfo.dataSize() / quint64(bytes) : 0;
}

float WaveOutput::frameRate()
{
    // Without a record the frame rate is 0.
    return m_ebuInfo.isNull() || !m_ebuInfo.get() ? 0.0f : m_ebuInfo.get()->fps();
}

QString WaveOutput::timecodeOf(double samples)
{
    return ProductionParameters::timecodeTextAt(samples, frameRate(), settings().sampleRate());
}

QString WaveOutput::durationTimecode()
{
    const int channels = std::max(1, settings().channels());
    // Samples are divided by channels to give frames: 96000 stereo samples at 48000 Hz make one
    // second.
    return timecodeOf(double(qint64(float(samplesWritten()) / channels)));
}

QString WaveOutput::timecodeAt(int samplePosition)
{
    return timecodeOf(samplePosition);
}

QString WaveOutput::startTimecode()
{
    // The start comes from the bext time reference, or 0 when no record is held.
    const double reference = m_ebuInfo.isNull() || !m_ebuInfo.get() ? 0.0 : double(m_ebuInfo.get()->timeReference());
    return timecodeOf(reference);
}

void WaveOutput::saveEnvelope(const QString& path)
{
    // Saves the peaks gathered so far to a file of its own, using the same levl format that
    // close() writes.
    m_envelope.get()->save(path, m_peaks, m_levlFormat);
}

} // namespace QMMultiMedia
