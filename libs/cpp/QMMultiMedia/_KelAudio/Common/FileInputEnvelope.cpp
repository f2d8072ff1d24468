// The file input's envelope: the levl chunk of the file, envelope files kept
// in the temporary folder, and their checks against the audio.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/ChunkReader.h"
#include "QMMultiMedia/_KelAudio/Common/FileInputShared.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace QMMultiMedia {

namespace {

// Flushes right after writing so the message reaches stderr even if the process stops soon after.
void reportError(const char* text)
{
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
}

} // namespace

// Hands out the shared handle itself, so callers share one envelope object with this input; it may
// be null before any load or build.
MTools::SharedHandle<EBUEnvelope> FileInput::ebuEnvelope()
{
    return m_envelope;
}

// Accepts an envelope only in format 1 or 2, with this input's block size and channel count, and a
// frame count from either of two roundings. Example: 1000 frames at 256 per peak give scanned
// (1000+255)/256 = 4 and written 1000/256+1 = 4; 1024 frames give 4 and 5, and either count
// passes.
bool FileInput::envelopeFits(const EBUEnvelope& envelope)
{
    const int width = channels();
    if (width <= 0 || (envelope.format() != 1 && envelope.format() != 2)
        || envelope.blockSize() != m_samplesPerPeak || envelope.peakChannels() != width)
        return false;
    // numberOfSamples counts samples over all channels, so dividing by the channel count gives
    // frames.
    const qint64 frames = qint64(m_fileInfo.numberOfSamples() / quint64(width));
    const qint64 scanned = (frames + m_samplesPerPeak - 1) / m_samplesPerPeak;
    const qint64 written = frames / m_samplesPerPeak + 1;
    return envelope.numPeakFrames() == scanned || envelope.numPeakFrames() == written;
}

// Reads the peak values at position into a new PeakVector, which replaces the contents of
// m_peakVector only when every value was read; any failure leaves the old peaks in place.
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
    // k and n come from the envelope header and are range-checked before any size is derived from
    // them.
    const qint64 k = envelope->peakChannels();
    const qint64 n = envelope->numPeakFrames();
    const int width = EBUEnvelope::valueBytes(format);
    // A file holds at most 65535 channels.
    if (k < 0 || k > 65535 || n < 0 || position < 0 || fseeko(stream, off_t(position), SEEK_SET) != 0)
        return false;
    // The header's counts are believed only as far as the file goes.
    const qint64 bytes = 2 * k * n * width;
    // Comparing against the bytes really left in the stream refuses a header that claims more than
    // the file holds, before any buffer is sized from it.
    if (bytes > ChunkReader::bytesLeft(stream)) {
        qCWarning(lcAudioFiles, "FileInput::buildPeakVector() Error: the peak data end before the envelope does");
        return false;
    }
    PeakVector result(static_cast<int>(k));
    // Format 2 values are divided by 65535 and format 1 values by 255.
    const float scale = format == 2 ? 65535.0f : 255.0f;
    // At least 2 even with zero channels; total is then 0, so the loop never runs and pair % k is
    // never reached.
    const int valuesPerFrame = 2 * int(std::max<qint64>(k, 1));
    const qint64 total = 2 * k * n;
    // Each round holds whole frames, as many as fit in ConvertBlock values, at least one frame and
    // never more than the whole total. Example: 2 channels give 4 values per frame, 4096/4 = 1024
    // frames, so 4096 values per round.
    const int valuesPerRound =
        int(std::min<qint64>(valuesPerFrame * std::max(1, FileInputShared::ConvertBlock / valuesPerFrame), total));
    std::vector<unsigned char> raw(size_t(valuesPerRound) * size_t(width));
    std::vector<int> values(static_cast<size_t>(valuesPerRound));
    qint64 valueIndex = 0;
    while (valueIndex < total) {
        const int count = int(std::min<qint64>(total - valueIndex, valuesPerRound));
        // A short read ends the whole build without touching m_peakVector.
        if (std::fread(raw.data(), size_t(width), size_t(count), stream) != size_t(count))
            return false;
        if (format == 2)
            unpackBytes16(raw.data(), values.data(), count, true);
        else
            unpackBytes8(raw.data(), values.data(), count);
        // Values come in pairs, the first kept as the maximum and the second negated as the
        // minimum; pairs run channel by channel within a frame, so the pair index modulo k gives
        // the channel.
        for (int v = 0; v + 1 < count; v += 2) {
            const qint64 pair = (valueIndex + v) / 2;
            result.append(float(values[size_t(v)]) / scale, -float(values[size_t(v) + 1]) / scale, int(pair % k));
        }
        valueIndex += count;
    }
    *m_peakVector.get() = result;
    return true;
}

// An envelope file counts only when it is a regular file no older than the audio; when the audio
// has no local file to look at, its age is not checked.
bool FileInput::envelopeFileUsable(const QString& path)
{
    const QFileInfo envelopeFile(path);
    if (!envelopeFile.isFile())
        return false;
    const QFileInfo audio(m_fileInfo.url().toLocalFile());
    return !audio.exists() || envelopeFile.lastModified() >= audio.lastModified();
}

// m_envelope is replaced first, so even a failed load leaves an empty envelope rather than the
// previous one.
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
            qCDebug(lcAudioFiles) << "It is not a valid EBUEnvelope file";
        } else if (!std::feof(stream)) {
            EBUEnvelope* envelope = m_envelope.get();
            // The chunk size is rounded up to an even count before it is stored.
            envelope->setChunkSize(int(evenUp(qint64(size))));
            envelope->readFrom(stream);
            // With checkFit false the fit test is skipped, so a load through loadEnvelope takes
            // any block size or channel count.
            if (!checkFit || envelopeFits(*envelope))
                loaded = buildPeakVector(stream, envelope->offsetToPeaks());
        }
    }
    std::fclose(stream);
    return loaded;
}

void FileInput::loadEnvelope(const char* path)
{
    // A null path is passed on as an empty name; whether the load worked is not reported.
    loadEnvelopeFile(QFile::decodeName(path ? path : ""), false);
}

// Returns -1 for a null path or a format other than 1 or 2; builds the peaks first when there are
// none, and returns 0 only when the file exists after saving.
int FileInput::saveEnvelope(const char* path, const int& format)
{
    if (!path || (format != 1 && format != 2))
        return -1;
    if (m_peakVector.get()->isEmpty())
        buildEnvelope();
    if (m_envelope.isNull())
        m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    const QString name = QFile::decodeName(path);
    // Removing the old file first means a save that writes nothing reports -1 instead of finding
    // the stale file.
    QFile::remove(name);
    m_envelope.get()->save(name, *m_peakVector.get(), format);
    return QFileInfo(name).isFile() ? 0 : -1;
}

// Tries, in order, the file's own levl chunk, a kept envelope file and a full scan; every path
// that goes on to read ends with seekByte(0), so the stream is back at the first audio byte.
void FileInput::buildEnvelope()
{
    // Without a file there is nothing to measure, and no name to keep it by.
    if (!m_stream)
        return;
    // The file's own levl chunk, when it fits the audio.
    if (!m_envelope.isNull() && m_envelopeChunkStart >= 0 && m_stream) {
        EBUEnvelope* envelope = m_envelope.get();
        // The peaks lie offsetToPeaks bytes into the chunk, so both offsets are added.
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
    // The path is worked out even when nothing is kept, but is only used when keep is true.
    const QString path = envelopePath();
    if (keep && envelopeFileUsable(path) && loadEnvelopeFile(path, true)) {
        seekByte(0);
        return;
    }
    // A fresh envelope gives the scan no header values left from a failed load.
    m_envelope = MTools::SharedHandle<EBUEnvelope>(new EBUEnvelope);
    computePeaks();
    seekByte(0);
    if (keep && FileInputShared::makePrivateFolder(QFileInfo(path).path()))
        saveEnvelope(QFile::encodeName(path).constData(), 1);
}

// Flattens the URL path into one file name by turning ':', '.' and '/' into '_'. Example:
// "/a/b.wav" becomes tempDir + "/" + m_envelopeFolder + "/_a_b_wav.bef".
QString FileInput::envelopePath()
{
    QString location = fileInfo()->url().path(QUrl::FullyDecoded);
    location.replace(':', '_').replace('.', '_').replace('/', '_');
    return tempDir() + "/" + m_envelopeFolder + "/" + location + ".bef";
}

} // namespace QMMultiMedia
