#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace QMMultiMedia {

namespace {

// Samples converted per round, so a large read needs no large scratch.
const int ConvertBlock = 4096;
// Samples per round when frames are split into channels.
const int FrameBlockSamples = 16384;
// A file shorter than this holds no audio worth opening.
const qint64 MinimumFileSize = 40;

qint64 evenUp(qint64 value)
{
    return value + (value & 1);
}

QString& tempFolder()
{
    static QString folder;
    return folder;
}

QList<FileInput*>& registry()
{
    static QList<FileInput*> inputs;
    return inputs;
}

// Creates the folder (and its parents) when missing; the folders made here
// are readable by their owner only, since envelope and scratch files are
// read back without question.
bool makePrivateFolder(const QString& path)
{
    QDir dir(path);
    if (dir.exists())
        return true;
    if (!QDir().mkpath(path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return true;
}

void reportError(const char* text)
{
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
}

// Integer values to floats in the file's encoding: bits and format code.
void convertSamples(const unsigned char* bytes, int* values, float* out, int count, int bits, int code)
{
    const bool unsignedWide = code == Settings::FormatU16LE || code == Settings::FormatU16BE;
    const bool littleWide = code == Settings::FormatS16LE || code == Settings::FormatU16LE;
    switch (bits) {
    case 8:
        unpackBytes8(bytes, values, count);
        if (code == Settings::FormatU8)
            u8ToFloat(values, out, count);
        else
            s8ToFloat(values, out, count);
        break;
    case 16:
        unpackBytes16(bytes, values, count, littleWide);
        if (unsignedWide)
            u16ToFloat(values, out, count);
        else
            s16ToFloat(values, out, count);
        break;
    case 24:
        unpackBytes24(bytes, values, count, code != Settings::FormatS24BE);
        s24ToFloat(values, out, count);
        break;
    default:
        unpackBytes32(bytes, values, count, littleWide);
        if (unsignedWide)
            u32ToFloat(values, out, count);
        else
            s32ToFloat(values, out, count);
        break;
    }
}

} // namespace

// ---- BaseInput --------------------------------------------------------------

BaseInput::BaseInput() = default;
BaseInput::~BaseInput() = default;

const char* BaseInput::className() const
{
    return "BaseInput";
}

void BaseInput::print()
{
    qDebug() << "Name = " << className();
    settings().print();
}

quint16 BaseInput::fileSampleFormat()
{
    return quint16(settings().format());
}

// ---- FileInput: construction ----------------------------------------------------

FileInput::FileInput() : m_peakVector(new PeakVector)
{
    registry().append(this);
}

FileInput::~FileInput()
{
    close();
    registry().removeAll(this);
}

const QList<FileInput*>& FileInput::openInputs()
{
    return registry();
}

const char* FileInput::className() const
{
    return "FileInput";
}

quint16 FileInput::fileSampleFormat()
{
    return BaseInput::fileSampleFormat();
}

const char* FileInput::extensions()
{
    return "";
}

// ---- Opening --------------------------------------------------------------------

bool FileInput::hasValidExtension(const char* path)
{
    const QByteArray name(path ? path : "");
    const QList<QByteArray> endings = QByteArray(extensions()).toLower().split(' ');
    for (const QByteArray& ending : endings) {
        if (name.endsWith(ending))
            return true;
    }
    return false;
}

bool FileInput::openFile(const char* path, bool skipExtensionCheck)
{
    if (!path || (!skipExtensionCheck && !hasValidExtension(path)))
        return false;
    const QFileInfo info(QFile::decodeName(path));
    if (!info.isFile() || info.size() < MinimumFileSize)
        return false;
    close();
    forgetFile();
    if (!open(path))
        return false;
    m_dataEnd = qint64(dataOffset()) + 4 + qint64(dataSize());
    m_fileInfo.setUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

void FileInput::forgetFile()
{
    // What was learnt about the previous file does not describe the next.
    m_ebuInfo.release();
    m_envelope.release();
    m_ltcDecoder.release();
    m_peakVector.get()->clear();
    m_peakCache.clear();
    m_envelopeChunkStart = -1;
    m_dataEnd = 0;
    m_lastReadEnd = 0;
}

void FileInput::dropStream()
{
    if (m_stream)
        std::fclose(m_stream);
    m_stream = nullptr;
}

// ---- Raw stream access ----------------------------------------------------------

int FileInput::readChunkHeader(char header[8], bool swap)
{
    if (!m_stream)
        return -1;
    if (std::fread(header, 1, 8, m_stream) != 8)
        return 0;
    if (swap) {
        std::swap(header[4], header[7]);
        std::swap(header[5], header[6]);
    }
    return 1;
}

int FileInput::readWord(char destination[4])
{
    if (!m_stream)
        return -1;
    return std::fread(destination, 1, 4, m_stream) == 4 ? 1 : 0;
}

qint64 FileInput::streamPosition() const
{
    return m_stream ? qint64(ftello(m_stream)) : -1;
}

qint64 FileInput::streamLength() const
{
    if (!m_stream)
        return -1;
    const qint64 here = ftello(m_stream);
    if (here < 0 || fseeko(m_stream, 0, SEEK_END) != 0)
        return -1;
    const qint64 length = ftello(m_stream);
    fseeko(m_stream, here, SEEK_SET);
    return length;
}

int FileInput::seekByte(int position)
{
    if (!m_stream)
        return -1;
    return seekData(position);
}

int FileInput::seekData(qint64 position)
{
    if (!m_stream)
        return -1;
    // Before the first audio byte lie the container's own fields.
    if (position < 0)
        return -1;
    return fseeko(m_stream, off_t(qint64(dataOffset()) + 4 + position), SEEK_SET);
}

int FileInput::rewind()
{
    return seekByte(0);
}

int FileInput::tellByte()
{
    if (!m_stream)
        return -1;
    return int(qint64(ftello(m_stream)) - 4 - qint64(dataOffset()));
}

int FileInput::position()
{
    return m_stream ? int(ftello(m_stream)) : -1;
}

int FileInput::flush()
{
    return m_stream ? std::fflush(m_stream) : -1;
}

int FileInput::close()
{
    if (!m_stream)
        return 0;
    FILE* stream = m_stream;
    m_stream = nullptr;
    return std::fclose(stream);
}

FILE* FileInput::file()
{
    return m_stream;
}

FileInfo* FileInput::fileInfo()
{
    return &m_fileInfo;
}

// ---- Reading samples ------------------------------------------------------------

qint64 FileInput::samplesLeft() const
{
    const int bits = const_cast<FileInput*>(this)->bitsPerSample();
    const qint64 position = streamPosition();
    if (position < 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return 0;
    return std::max<qint64>(0, m_dataEnd - position) / (bits / 8);
}

int FileInput::bytesPerSample()
{
    const int bits = bitsPerSample();
    return bits == 8 || bits == 16 || bits == 24 || bits == 32 ? bits / 8 : 0;
}

int FileInput::readBytes(void* destination, int length)
{
    if (!m_stream)
        return 0;
    const qint64 start = ftello(m_stream);
    int result = 0;
    if (destination && length > 0 && start >= 0 && start < m_dataEnd) {
        // Only audio bytes are handed out; what follows the data belongs
        // to other chunks.
        const size_t wanted = size_t(std::min<qint64>(length, m_dataEnd - start));
        result = int(std::fread(destination, 1, wanted, m_stream));
    }
    m_lastReadEnd = ftello(m_stream);
    return result;
}

int FileInput::read(float* destination, unsigned count)
{
    const int bits = bitsPerSample();
    const int width = bytesPerSample();
    if (width == 0) {
        std::fprintf(stderr, "FileInput::read() Error: %d bits data format is not supported\n", bits);
        std::fflush(stderr);
        return 0;
    }
    if (!destination || count == 0)
        return 0;
    const int code = settings().format();
    // Scratch for what the data still holds, not for what is asked.
    const size_t block = size_t(std::min<qint64>(std::min<qint64>(count, ConvertBlock), samplesLeft()));
    std::vector<unsigned char> bytes(block * size_t(width));
    std::vector<int> values(block);
    quint64 done = 0;
    while (block > 0 && done < count) {
        const int n = int(std::min<quint64>(count - done, block));
        const int got = readBytes(bytes.data(), n * width) / width;
        convertSamples(bytes.data(), values.data(), destination + done, got, bits, code);
        done += quint64(got);
        if (got < n)
            break;
    }
    // The rest of the destination holds silence rather than stale samples.
    std::fill(destination + done, destination + count, 0.0f);
    return int(std::min<quint64>(done, quint64(INT_MAX)));
}

int FileInput::readChannel(float* destination, int frames, int channel)
{
    const int width = channels();
    if (channel < 0 || channel >= width)
        return -1;
    if (!destination || frames <= 0)
        return 0;
    const int blockFrames =
        int(std::max<qint64>(1, std::min<qint64>(FrameBlockSamples / width, samplesLeft() / width)));
    std::vector<float> samples(size_t(std::min(frames, blockFrames)) * size_t(width));
    int total = 0;
    while (total < frames) {
        const int n = std::min(frames - total, blockFrames);
        const int got = read(samples.data(), unsigned(n * width)) / width;
        for (int f = 0; f < got; ++f)
            destination[total + f] = samples[size_t(f) * size_t(width) + size_t(channel)];
        total += got;
        if (got < n)
            break;
    }
    return total;
}

int FileInput::readFrames(float* destination, const int& frames, const int& channels)
{
    if (channels <= 0 || frames <= 0)
        return 0;
    return int(qint64(read(destination, unsigned(qint64(frames) * channels))) / channels);
}

int FileInput::readFramesAt(const int& frame, float* destination, const int& frames, const int& channels)
{
    seekFrameChannels(frame, channels);
    return readFrames(destination, frames, channels);
}

int FileInput::seekFrameChannels(const int& frame, const int& channels)
{
    return seekData(qint64(frame) * channels * bytesPerSample());
}

int FileInput::seekFrame(const int& frame)
{
    return seekFrameChannels(frame, channels());
}

int FileInput::readBuffer(MTools::SharedHandle<AudioFloatBuffer> buffer)
{
    if (buffer.isNull() || !buffer.get() || buffer.get()->frameSize() <= 0 || buffer.get()->size() <= 0)
        return 0;
    AudioFloatBuffer* samples = buffer.get();
    return read(samples->data(), unsigned(samples->size())) / samples->frameSize();
}

int FileInput::readBufferAt(MTools::SharedHandle<AudioFloatBuffer> buffer, int frame)
{
    if (buffer.isNull() || !buffer.get() || buffer.get()->size() <= 0)
        return 0;
    AudioFloatBuffer* samples = buffer.get();
    return readFramesAt(frame, samples->data(), samples->frames(), samples->frameSize());
}

int FileInput::readRaw(MTools::SharedHandle<RawBuffer> buffer)
{
    if (buffer.isNull() || !buffer.get())
        return 0;
    return readBytes(buffer.get()->data(), buffer.get()->size());
}

// ---- Peaks --------------------------------------------------------------------

MTools::SharedHandle<PeakVector> FileInput::peakVector()
{
    return m_peakVector;
}

MTools::SharedHandle<EBUEnvelope> FileInput::ebuEnvelope()
{
    return m_envelope;
}

MTools::SharedHandle<EBUInfo> FileInput::ebuInfo()
{
    return m_ebuInfo;
}

void FileInput::readSingleSample(qint64 frame, int channel)
{
    float sample = 0.0f;
    m_peakResult = PeakPair(0.0f, 0.0f);
    if (frame < 0 || frame > INT_MAX || seekFrame(int(frame)) != 0)
        return;
    if (readChannel(&sample, 1, channel) == 1)
        m_peakResult = PeakPair(sample, 0.0f);
}

const PeakPair* FileInput::peakAt(int point, int channel, float samplesPerPoint)
{
    PeakVector* peaks = m_peakVector.get();
    if (peaks->isEmpty())
        buildEnvelope();
    const float block = float(m_samplesPerPeak);
    if (std::isnan(samplesPerPoint) || samplesPerPoint >= block) {
        double index = double(point);
        if (!std::isnan(samplesPerPoint) && samplesPerPoint != block)
            index = std::trunc(double(point) * (double(samplesPerPoint) / double(block)));
        const int position = std::fabs(index) < 2147483647.0 ? int(index) : -1;
        return &peaks->safePeakAt(position, channel);
    }
    if (samplesPerPoint < 1.0f) {
        readSingleSample(qint64(std::trunc(double(point) * double(samplesPerPoint))), channel);
        return &m_peakResult;
    }
    if (samplesPerPoint == 1.0f) {
        m_peakResult = PeakPair(0.0f, 0.0f);
        float sample = 0.0f;
        if (seekFrameChannels(point, channels()) == 0 && readChannel(&sample, 1, channel) == 1)
            m_peakResult = PeakPair(sample, 0.0f);
        return &m_peakResult;
    }
    if (const PeakPair* cached = m_peakCache.get(point, channel, samplesPerPoint)) {
        m_peakResult = *cached;
        return &m_peakResult;
    }
    m_peakResult = PeakPair(0.0f, 0.0f);
    const qint64 first = qint64(std::trunc(double(point) * double(samplesPerPoint)));
    const int count = int(samplesPerPoint);
    float samples[SamplesPerPeak];
    if (first >= 0 && first <= INT_MAX && seekFrame(int(first)) == 0) {
        const int got = readChannel(samples, count, channel);
        float minimum = 0.0f;
        float maximum = 0.0f;
        for (int i = 0; i < got; ++i) {
            minimum = std::min(minimum, samples[i]);
            maximum = std::max(maximum, samples[i]);
        }
        m_peakResult = PeakPair(minimum, maximum);
    }
    m_peakCache.put(point, channel, samplesPerPoint, m_peakResult);
    return &m_peakResult;
}

float FileInput::displayPoints(float samplesPerPoint)
{
    const int width = channels();
    if (width <= 0)
        return 0.0f;
    return float(fileInfo()->numberOfSamples()) / float(width) / samplesPerPoint;
}

bool FileInput::envelopeFits(const EBUEnvelope& envelope)
{
    const int width = channels();
    if (width <= 0 || (envelope.format() != 1 && envelope.format() != 2)
        || envelope.blockSize() != m_samplesPerPeak || envelope.peakChannels() != width)
        return false;
    const qint64 frames = qint64(m_fileInfo.numberOfSamples() / quint64(width));
    const qint64 scanned = (frames + m_samplesPerPeak - 1) / m_samplesPerPeak;
    const qint64 written = frames / m_samplesPerPeak + 1;
    return envelope.numPeakFrames() == scanned || envelope.numPeakFrames() == written;
}

bool FileInput::buildPeakVector(FILE* stream, qint64 position)
{
    EBUEnvelope* envelope = m_envelope.isNull() ? nullptr : m_envelope.get();
    if (!envelope || !stream)
        return false;
    const int format = envelope->format();
    if (format != 1 && format != 2) {
        reportError("FileInput::buildPeakVector() Error: Unknown EBU Envelope format");
        return false;
    }
    const qint64 k = envelope->peakChannels();
    const qint64 n = envelope->numPeakFrames();
    const int width = EBUEnvelope::valueBytes(format);
    // A file holds at most 65535 channels.
    if (k < 0 || k > 65535 || n < 0 || position < 0 || fseeko(stream, off_t(position), SEEK_SET) != 0)
        return false;
    // The header's counts are believed only as far as the file goes.
    const qint64 bytes = 2 * k * n * width;
    if (bytes > ChunkReader::bytesLeft(stream)) {
        reportError("FileInput::buildPeakVector() Error: the peak data end before the envelope does");
        return false;
    }
    PeakVector result(static_cast<int>(k));
    const float scale = format == 2 ? 65535.0f : 255.0f;
    const int valuesPerFrame = 2 * int(std::max<qint64>(k, 1));
    const qint64 total = 2 * k * n;
    const int valuesPerRound =
        int(std::min<qint64>(valuesPerFrame * std::max(1, ConvertBlock / valuesPerFrame), total));
    std::vector<unsigned char> raw(size_t(valuesPerRound) * size_t(width));
    std::vector<int> values(static_cast<size_t>(valuesPerRound));
    qint64 valueIndex = 0;
    while (valueIndex < total) {
        const int count = int(std::min<qint64>(total - valueIndex, valuesPerRound));
        if (std::fread(raw.data(), size_t(width), size_t(count), stream) != size_t(count))
            return false;
        if (format == 2)
            unpackBytes16(raw.data(), values.data(), count, true);
        else
            unpackBytes8(raw.data(), values.data(), count);
        for (int v = 0; v + 1 < count; v += 2) {
            const qint64 pair = (valueIndex + v) / 2;
            result.append(float(values[size_t(v)]) / scale, -float(values[size_t(v) + 1]) / scale, int(pair % k));
        }
        valueIndex += count;
    }
    *m_peakVector.get() = result;
    return true;
}

void FileInput::computePeaks()
{
    PeakVector* peaks = m_peakVector.get();
    const int width = channels();
    *peaks = PeakVector(std::max(0, width));
    if (m_envelope.isNull())
        m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    EBUEnvelope* envelope = m_envelope.get();
    envelope->setBlockSize(m_samplesPerPeak);
    if (width <= 0 || bytesPerSample() == 0)
        return;

    // One pass over the data; each channel keeps its open block and its
    // largest magnitude with the frame where it first occurs.
    struct Channel
    {
        float maximum = 0.0f;
        float minimum = 0.0f;
        float loudest = 0.0f;
        qint64 loudestFrame = 0;
    };
    seekByte(0);
    const qint64 framesInData = samplesLeft() / width;
    if (framesInData == 0)
        return;
    std::vector<Channel> state(static_cast<size_t>(width));
    const int blockFrames = int(std::min<qint64>(std::max(1, FrameBlockSamples / width), framesInData));
    std::vector<float> samples(size_t(blockFrames) * size_t(width));
    qint64 frame = 0;
    for (;;) {
        const int got = read(samples.data(), unsigned(blockFrames * width)) / width;
        for (int f = 0; f < got; ++f, ++frame) {
            const float* row = samples.data() + size_t(f) * size_t(width);
            for (int c = 0; c < width; ++c) {
                Channel& channel = state[size_t(c)];
                const float x = row[c];
                channel.maximum = std::max(channel.maximum, x);
                channel.minimum = std::min(channel.minimum, x);
                if (std::fabs(x) > channel.loudest) {
                    channel.loudest = std::fabs(x);
                    channel.loudestFrame = frame;
                }
            }
            if ((frame + 1) % m_samplesPerPeak == 0) {
                for (int c = 0; c < width; ++c) {
                    peaks->append(state[size_t(c)].maximum, state[size_t(c)].minimum, c);
                    state[size_t(c)].maximum = 0.0f;
                    state[size_t(c)].minimum = 0.0f;
                }
            }
        }
        if (got < blockFrames)
            break;
    }
    if (frame % m_samplesPerPeak != 0) {
        for (int c = 0; c < width; ++c)
            peaks->append(state[size_t(c)].maximum, state[size_t(c)].minimum, c);
    }
    // Channel by channel, a later channel takes over only with a strictly
    // larger magnitude.
    float peakOfPeaks = 0.0f;
    for (const Channel& channel : state) {
        if (channel.loudest > peakOfPeaks) {
            peakOfPeaks = channel.loudest;
            envelope->setPosPeakOfPeaks(int(channel.loudestFrame));
        }
    }
}

bool FileInput::envelopeFileUsable(const QString& path)
{
    const QFileInfo envelopeFile(path);
    if (!envelopeFile.isFile())
        return false;
    const QFileInfo audio(m_fileInfo.url().toLocalFile());
    return !audio.exists() || envelopeFile.lastModified() >= audio.lastModified();
}

bool FileInput::loadEnvelopeFile(const QString& path, bool checkFit)
{
    m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    FILE* stream = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!stream) {
        reportError("EBUEnvelope:load: file open error");
        return false;
    }
    bool loaded = false;
    char identifier[4];
    if (std::fread(identifier, 1, 4, stream) == 4) {
        const quint32 size = readUInt32(stream, false);
        if (std::memcmp(identifier, "levl", 4) != 0) {
            qDebug() << "It is not a valid EBUEnvelope file";
        } else if (!std::feof(stream)) {
            EBUEnvelope* envelope = m_envelope.get();
            envelope->setChunkSize(int(evenUp(qint64(size))));
            envelope->readFrom(stream);
            if (!checkFit || envelopeFits(*envelope))
                loaded = buildPeakVector(stream, envelope->offsetToPeaks());
        }
    }
    std::fclose(stream);
    return loaded;
}

void FileInput::loadEnvelope(const char* path)
{
    loadEnvelopeFile(QFile::decodeName(path ? path : ""), false);
}

int FileInput::saveEnvelope(const char* path, const int& format)
{
    if (!path || (format != 1 && format != 2))
        return -1;
    if (m_peakVector.get()->isEmpty())
        buildEnvelope();
    if (m_envelope.isNull())
        m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    const QString name = QFile::decodeName(path);
    QFile::remove(name);
    m_envelope.get()->save(name, *m_peakVector.get(), format);
    return QFileInfo(name).isFile() ? 0 : -1;
}

void FileInput::buildEnvelope()
{
    // Without a file there is nothing to measure, and no name to keep it by.
    if (!m_stream)
        return;
    // The file's own levl chunk, when it fits the audio.
    if (!m_envelope.isNull() && m_envelopeChunkStart >= 0 && m_stream) {
        EBUEnvelope* envelope = m_envelope.get();
        const bool read = envelopeFits(*envelope)
                          && buildPeakVector(m_stream, m_envelopeChunkStart + envelope->offsetToPeaks());
        seekByte(0);
        if (read)
            return;
    }
    // An envelope file of an earlier input, else a scan that leaves one
    // for the next.
    // Without a folder of the user's own, envelopes are not kept.
    const bool keep = !tempDir().isEmpty();
    const QString path = envelopePath();
    if (keep && envelopeFileUsable(path) && loadEnvelopeFile(path, true)) {
        seekByte(0);
        return;
    }
    m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    computePeaks();
    seekByte(0);
    if (keep && makePrivateFolder(QFileInfo(path).path()))
        saveEnvelope(QFile::encodeName(path).constData(), 1);
}

QString FileInput::envelopePath()
{
    QString location = fileInfo()->url().path(QUrl::FullyDecoded);
    location.replace(':', '_').replace('.', '_').replace('/', '_');
    return tempDir() + "/" + m_envelopeFolder + "/" + location + ".bef";
}

// ---- Broadcast Wave record ------------------------------------------------------

void FileInput::saveEbuInfo(const char* path)
{
    if (!m_ebuInfo.isNull() && m_ebuInfo.get() && path)
        m_ebuInfo.get()->save(QFile::decodeName(path));
}

void FileInput::loadEbuInfo(const char* path)
{
    if (m_ebuInfo.isNull() || !m_ebuInfo.get())
        m_ebuInfo = MTools::SharedHandle<EBUInfo>(new EBUInfo);
    if (path)
        m_ebuInfo.get()->load(QFile::decodeName(path));
}

// These and the timecode texts ask the virtual fileInfo and ebuInfo, which a
// wrapping input hands on to the reader it wraps.
float FileInput::frameRate()
{
    MTools::SharedHandle<EBUInfo> record = ebuInfo();
    return record.isNull() || !record.get() ? 0.0f : record.get()->fps();
}

QString FileInput::scene()
{
    MTools::SharedHandle<EBUInfo> record = ebuInfo();
    return record.isNull() || !record.get() ? QString() : record.get()->scene();
}

QString FileInput::take()
{
    MTools::SharedHandle<EBUInfo> record = ebuInfo();
    return record.isNull() || !record.get() ? QString() : record.get()->take();
}

// ---- Timecode texts -------------------------------------------------------------

namespace {

double timeReferenceOf(MTools::SharedHandle<EBUInfo> record)
{
    return record.isNull() || !record.get() ? 0.0 : double(record.get()->timeReference());
}

} // namespace

QString FileInput::durationTimecode()
{
    const int width = std::max(1, channels());
    const double frames = std::trunc(double(float(fileInfo()->numberOfSamples()) / float(width)));
    return ProductionParameters::timecodeTextAt(frames, frameRate(), sampleRate());
}

QString FileInput::startTimecode()
{
    return ProductionParameters::timecodeTextAt(timeReferenceOf(ebuInfo()), frameRate(), sampleRate());
}

QString FileInput::endTimecode()
{
    const int width = std::max(1, channels());
    const double frames = std::trunc(double(float(fileInfo()->numberOfSamples()) / float(width)));
    return ProductionParameters::timecodeTextAt(timeReferenceOf(ebuInfo()) + frames, frameRate(), sampleRate());
}

QString FileInput::absoluteTimecodeAt(qint64 samplePosition)
{
    return ProductionParameters::timecodeTextAt(timeReferenceOf(ebuInfo()) + double(samplePosition), frameRate(),
                                                sampleRate());
}

QString FileInput::timecodeAt(qint64 samplePosition)
{
    return ProductionParameters::timecodeTextAt(double(samplePosition), frameRate(), sampleRate());
}

// ---- Temporary folder -----------------------------------------------------------

void FileInput::setTempDir(const QString& folder)
{
    tempFolder() = folder;
}

QString FileInput::tempDir()
{
    if (tempFolder().isEmpty()) {
        // Per user: the files kept here are trusted when read back.
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        if (!cache.isEmpty() && makePrivateFolder(cache))
            tempFolder() = cache;
        return cache;
    }
    return tempFolder();
}

QString FileInput::audioTempDir()
{
    return tempDir() + "/AudioTemp/";
}

QString FileInput::tempFilePath()
{
    const QString folder = audioTempDir();
    makePrivateFolder(folder);
    QString location = fileInfo()->url().path(QUrl::FullyDecoded);
    location.replace('/', '_').replace(':', '_');
    return folder + location;
}

// ---- Debug output ---------------------------------------------------------------

void FileInput::print()
{
    qDebug() << "========== Input Info Begin =========";
    qDebug() << "File Pointer = " << static_cast<void*>(m_stream);
    BaseInput::print();
    m_fileInfo.print();
    if (!m_ebuInfo.isNull() && m_ebuInfo.get())
        m_ebuInfo.get()->print();
    if (!m_envelope.isNull() && m_envelope.get())
        m_envelope.get()->print();
    if (!m_ltcDecoder.isNull() && m_ltcDecoder.get())
        m_ltcDecoder.get()->print();
    qDebug() << "----------- TimeCode Begin ----------";
    qDebug() << "FPS=" << frameRate();
    qDebug().noquote() << "START=" + startTimecode();
    qDebug().noquote() << "END=" + endTimecode();
    qDebug().noquote() << "DURATION=" + durationTimecode();
    qDebug() << "----------- TimeCode End ----------";
    qDebug() << "========== Input Info End =========";
}

} // namespace QMMultiMedia
