#pragma once

// Audio files for the reader tests: RIFF files assembled chunk by chunk (so
// a test can make any size field lie), files made by our own writer, a
// capture of the standard error stream and a watch on heap growth.
#include "ChunkBytes.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"
#include "QMMultiMedia/_KelAudio/Output/WaveOutput.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define WAVE_FIXTURES_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WAVE_FIXTURES_ASAN 1
#endif
#endif

#ifdef WAVE_FIXTURES_ASAN
// The allocator's hooks, declared here since not every compiler ships the
// sanitizer headers.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                              void (*freeHook)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

namespace WaveFixtures {

inline QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

inline QByteArray le16(quint32 value)
{
    return le32(value).left(2);
}

// One chunk: identifier, size (the body's length unless given), body and,
// after an odd body, a pad byte unless left out.
inline QByteArray chunk(const char* id, const QByteArray& body, qint64 size = -1, bool pad = true)
{
    QByteArray bytes(id, 4);
    bytes += le32(quint32(size < 0 ? body.size() : size));
    bytes += body;
    if (pad && (body.size() & 1))
        bytes += '\0';
    return bytes;
}

inline QByteArray fmtBody(int tag, int channels, int rate, int bits, const QByteArray& extra = QByteArray())
{
    const int align = channels * (bits / 8);
    return le16(quint32(tag)) + le16(quint32(channels)) + le32(quint32(rate)) + le32(quint32(rate * align))
           + le16(quint32(align)) + le16(quint32(bits)) + extra;
}

inline QByteArray fmtChunk(int tag, int channels, int rate, int bits)
{
    return chunk("fmt ", fmtBody(tag, channels, rate, bits));
}

// "RIFF", the size (the true one unless given), "WAVE" and the chunks.
inline QByteArray riff(const QByteArray& chunks, qint64 size = -1)
{
    return QByteArray("RIFF") + le32(quint32(size < 0 ? chunks.size() + 4 : size)) + "WAVE" + chunks;
}

inline QByteArray infoList(const QByteArray& subChunks)
{
    return chunk("LIST", QByteArray("INFO") + subChunks);
}

// A new file each time: rewriting one in place makes some file systems
// flush it on close, which the mutation tests would pay ten thousand times.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Interleaved samples of a sweep that visits every region of the range, the
// same for every run.
inline QVector<float> testSignal(int frames, int channels)
{
    QVector<float> samples(frames * channels);
    quint32 state = 12345u;
    for (int i = 0; i < samples.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        samples[i] = float(qint32(state)) / 2147483648.0f * (0.2f + 0.8f * float(i % 977) / 977.0f);
    }
    return samples;
}

// A file written by our writer: Broadcast Wave when bext holds.
inline bool writeOurWave(const QString& path, int channels, int rate, int bits, const QVector<float>& samples,
                         const QString& comment = QString(), bool bext = false)
{
    QMMultiMedia::WaveOutput out(QFile::encodeName(path).constData(),
                                 QMMultiMedia::Settings(rate, channels, 1, bits), comment,
                                 MTools::SharedHandle<QMMultiMedia::EBUInfo>(), bext);
    if (!out.isOpen())
        return false;
    out.write(samples.constData(), unsigned(samples.size()));
    return out.close();
}

// Collects what is written to the standard error stream while it exists.
class StderrCapture
{
public:
    StderrCapture() : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        m_saved = dup(fileno(stderr));
        dup2(fileno(m_file), fileno(stderr));
    }
    ~StderrCapture()
    {
        restore();
        std::fclose(m_file);
    }
    QString text()
    {
        restore();
        return QString::fromLocal8Bit(ChunkBytes::allOf(m_file));
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, fileno(stderr));
        ::close(m_saved);
        m_saved = -1;
    }

    FILE* m_file;
    int m_saved = -1;
};

// The largest growth of the heap while it watches. Only the address
// sanitizer build can see allocations; elsewhere it reports 0 and
// `active` is false.
class HeapWatch
{
public:
    HeapWatch()
    {
#ifdef WAVE_FIXTURES_ASAN
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
        Q_UNUSED(installed);
        current() = 0;
        peak() = 0;
        watching() = true;
#endif
    }
    ~HeapWatch() { watching() = false; }

    static bool active()
    {
#ifdef WAVE_FIXTURES_ASAN
        return true;
#else
        return false;
#endif
    }
    qint64 peakGrowth() const { return peak(); }

private:
    static std::atomic<qint64>& current()
    {
        static std::atomic<qint64> value{0};
        return value;
    }
    static std::atomic<qint64>& peak()
    {
        static std::atomic<qint64> value{0};
        return value;
    }
    static std::atomic<bool>& watching()
    {
        static std::atomic<bool> value{false};
        return value;
    }
#ifdef WAVE_FIXTURES_ASAN
    static void onMalloc(const volatile void*, size_t size)
    {
        if (!watching())
            return;
        const qint64 now = current() += qint64(size);
        if (now > peak())
            peak() = now;
    }
    static void onFree(const volatile void* pointer)
    {
        if (watching() && pointer)
            current() -= qint64(__sanitizer_get_allocated_size(pointer));
    }
#endif
};

// Opens the file, reads it all, builds its envelope and asks for peaks at
// several scales; records whether it opened and what it found.
struct WaveOutcome
{
    bool opened = false;
    quint64 dataSize = 0;
    QString comment;
    QString originator;
    int channels = 0;
    int bytesPerSample = 0;
    quint64 numberOfSamples = 0;
    quint64 samplesRead = 0;
    int peakChannels = 0;
    qint64 heapGrowth = 0;
};

inline WaveOutcome exerciseWave(const QString& path)
{
    WaveOutcome outcome;
    HeapWatch heap;
    {
        QMMultiMedia::WaveInput input;
        outcome.opened = input.openFile(QFile::encodeName(path).constData(), true);
        if (outcome.opened) {
            outcome.dataSize = input.fileInfo()->dataSize();
            outcome.comment = input.fileInfo()->comment();
            if (!input.ebuInfo().isNull())
                outcome.originator = input.ebuInfo().get()->originator().remove(QChar(0));
            outcome.channels = input.channels();
            outcome.bytesPerSample = input.bitsPerSample() / 8;
            outcome.numberOfSamples = input.fileInfo()->numberOfSamples();
            std::vector<float> block(4096);
            int got;
            while ((got = input.read(block.data(), unsigned(block.size()))) > 0)
                outcome.samplesRead += quint64(got);
            input.buildEnvelope();
            for (float scale : {1.0f, 100.0f, 512.0f})
                input.peakAt(1, 0, scale);
            outcome.peakChannels = input.peakVector().get()->numberOfChannels();
        }
    }
    outcome.heapGrowth = heap.peakGrowth();
    return outcome;
}

} // namespace WaveFixtures
