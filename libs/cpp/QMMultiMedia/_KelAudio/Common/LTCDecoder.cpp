#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace QMMultiMedia {

namespace {

// Bits 64..79 of every frame, in transmission order.
const QLatin1String syncWord("0011111111111101");
const int frameBits = 80;
// Bytes of one frame in the cache file, after the 8-byte header.
const qint64 cacheFrameBytes = 14;
// The channel scan reads one window of every channel at once; a header that
// claims an absurd rate or channel count must not make it allocate gigabytes.
const qint64 maxScanSamples = qint64(1) << 25;
// Recordings often start with a moment of silence before the timecode, so
// the scan goes on window after window until a channel shows timecode, but
// it reads no further than this into the audio: a file without timecode
// still answers quickly.
const qint64 maxScanSeconds = 10;
// Blocks of the whole-channel decode: 8192 frames, fewer for many channels.
const qint64 decodeBlockFrames = 8192;
const qint64 maxDecodeBlockSamples = qint64(1) << 20;

bool hasSyncEndingAt(const QString& bits, int end)
{
    return end >= 15 && bits.at(end) == QLatin1Char('1') && bits.midRef(end - 15, 16) == syncWord;
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

} // namespace

LTCSource::~LTCSource() = default;

LTCDecoder::LTCDecoder(LTCSource* input) : m_input(input), m_noFrame(-1, QString(), 30.0f)
{
    const float recorded = input ? input->broadcastFrameRate() : 0.0f;
    m_frameRate = recorded != 0.0f ? recorded : ProductionParameters::currentFps();

    // Ten frames' worth of samples per channel.
    const double rate = m_frameRate;
    const qint64 wholeRate = rate >= 1.0 && rate < 1.0e6 ? qint64(rate) : 0;
    const qint64 window = wholeRate > 0 && input ? qint64(input->sampleRate()) / wholeRate * 10 : 0;
    const int channels = input ? input->channels() : 0;
    m_window = window > 0 && window <= maxScanSamples ? int(window) : 0;

    if (m_window > 0 && channels >= 1 && qint64(m_window) * channels <= maxScanSamples) {
        const quint64 framesPerChannel = input->numberOfSamples() / quint64(channels);
        const qint64 span = std::min<qint64>(qint64(input->sampleRate()) * maxScanSeconds, INT_MAX);
        std::vector<float> block(size_t(m_window) * size_t(channels));
        std::vector<float> window(size_t(m_window), 0.0f);
        // Whole windows only, each starting where the one before ended
        // (calibrating rewinds the input, so every window seeks first).
        for (qint64 start = 0; m_channel < 0 && start < span && quint64(start + m_window) < framesPerChannel;
             start += m_window) {
            input->seekFrame(int(start));
            if (input->read(block.data(), unsigned(block.size())) != int(block.size()))
                break;
            for (int channel = channels - 1; channel >= 0; --channel) {
                for (int i = 0; i < m_window; ++i)
                    window[size_t(i)] = block[size_t(i) * size_t(channels) + size_t(channel)];
                if (testChannel(window.data(), m_window)) {
                    m_channel = channel;
                    break;
                }
            }
        }
    }
    m_heldLevel = 0.0f;
}

LTCDecoder::~LTCDecoder() = default;

void LTCDecoder::measureThreshold(const float* window, int count)
{
    float peak = 0.0f;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(window[i]));
    m_threshold = peak / 7.0f;
}

float LTCDecoder::slice(float sample)
{
    if (sample > -m_threshold && sample < m_threshold)
        return m_heldLevel;
    if (sample > 0.0f)
        m_heldLevel = 1.0f;
    else if (sample < 0.0f)
        m_heldLevel = -1.0f;
    else
        return 0.0f; // exactly 0 with a threshold of 0 (or not a number)
    return m_heldLevel;
}

void LTCDecoder::slice(float* samples, int count)
{
    for (int i = 0; i < count; ++i)
        samples[i] = slice(samples[i]);
}

void LTCDecoder::calibrate(float* window, int count)
{
    measureThreshold(window, count);
    slice(window, count);

    // The shortest run between transitions is half a bit. The first short
    // run is not trusted: it may be cut by the window's start.
    int shortest = 100;
    bool firstShortRun = true;
    int lastTransition = 0;
    for (int i = 0; i < count; ++i) {
        const float level = window[i];
        if (level == 0.0f)
            continue;
        if (m_lastLevel == 0.0f)
            m_lastLevel = level;
        if (level == m_lastLevel)
            continue;
        m_lastLevel = level;
        if (lastTransition == 0) {
            lastTransition = i;
            continue;
        }
        const int distance = i - lastTransition;
        if (distance >= shortest) {
            lastTransition = i;
        } else if (firstShortRun) {
            firstShortRun = false;
        } else {
            shortest = distance;
            lastTransition = i;
        }
    }
    m_bitLength = 2 * shortest;

    if (m_input)
        m_input->seekFrame(0);
    m_heldLevel = 0.0f;
}

void LTCDecoder::sliceIntoBits(float level, qint64 index, Runs& runs)
{
    if (level == 0.0f)
        return;
    if (runs.level == 0.0f) {
        runs.level = level;
        runs.start = index;
        return;
    }
    if (level == runs.level)
        return;
    runs.level = level;
    if (runs.skipping) {
        // The second half of a 1 ends here; the next bit starts.
        runs.skipping = false;
        runs.start = index;
        return;
    }
    const qint64 length = index - runs.start;
    if (std::llabs(m_bitLength - length) <= m_bitLength / 4) {
        m_bits.append(QLatin1Char('0'));
        m_bitStarts.push_back(runs.start);
        runs.start = index;
    } else {
        // A half-bit run: a 1, whose second half is skipped.
        m_bits.append(QLatin1Char('1'));
        m_bitStarts.push_back(runs.start);
        runs.skipping = true;
    }
}

bool LTCDecoder::testChannel(float* window, int count)
{
    calibrate(window, count);
    if (m_bitLength < 4) {
        m_bits.clear();
        m_bitStarts.clear();
        m_bitLength = 0;
        return false;
    }
    const int first = m_bits.size();
    Runs runs;
    for (int i = 0; i < count; ++i)
        sliceIntoBits(window[i], i, runs);

    // Timecode shows as two sync words exactly one frame apart.
    bool found = false;
    for (int end = first + 15; end + frameBits < m_bits.size() && !found; ++end)
        found = hasSyncEndingAt(m_bits, end) && hasSyncEndingAt(m_bits, end + frameBits);
    m_bits.clear();
    m_bitStarts.clear();
    return found;
}

void LTCDecoder::assembleFrames()
{
    for (int end = frameBits - 1; end < m_bits.size(); ++end) {
        if (!hasSyncEndingAt(m_bits, end))
            continue;
        const int first = end - (frameBits - 1);
        const LTCData frame(m_bitStarts[size_t(first)], m_bits.mid(first, frameBits), m_frameRate);
        if (frame.valid() && (m_frames.empty() || frame.audioFrame() > m_frames.back().audioFrame()))
            m_frames.push_back(frame);
    }
    // Only the last 79 bits can still begin a frame.
    const int consumed = m_bits.size() - (frameBits - 1);
    if (consumed > 0) {
        m_bits.remove(0, consumed);
        m_bitStarts.erase(m_bitStarts.begin(), m_bitStarts.begin() + consumed);
    }
}

void LTCDecoder::decodeChannel(int channel)
{
    if (m_bitLength == 0) {
        std::fprintf(stderr, "The LTC decoder is not calibrated\n");
        return;
    }
    const int channels = m_input ? m_input->channels() : 0;
    if (channel < 0 || channel >= channels)
        return;

    m_input->seekFrame(0);
    m_heldLevel = 0.0f;
    const qint64 blockFrames = std::max<qint64>(1, std::min(decodeBlockFrames, maxDecodeBlockSamples / channels));
    std::vector<float> block(size_t(blockFrames * channels));
    Runs runs;
    qint64 index = 0;
    for (;;) {
        const int read = m_input->read(block.data(), unsigned(block.size()));
        if (read <= 0)
            break;
        const qint64 framesRead = std::min<qint64>(read, qint64(block.size())) / channels;
        for (qint64 f = 0; f < framesRead; ++f)
            sliceIntoBits(slice(block[size_t(f * channels + channel)]), index++, runs);
        assembleFrames();
    }
    m_input->seekFrame(0);
    m_heldLevel = 0.0f;
}

void LTCDecoder::ensureFrames()
{
    if (m_decoded || m_channel < 0 || !m_frames.empty())
        return;
    m_decoded = true;
    decodeChannel(m_channel);
}

bool LTCDecoder::hasLtc()
{
    ensureFrames();
    return !m_frames.empty();
}

const std::vector<LTCData>& LTCDecoder::frames()
{
    ensureFrames();
    return m_frames;
}

const LTCData& LTCDecoder::getLTC(qint32 position)
{
    ensureFrames();
    if (m_frames.empty())
        return m_noFrame;
    const qint64 p = position;
    if (p > m_frames.back().audioFrame()) {
        std::fprintf(stderr, "LTCDecoder::getLTC() : Error LTC for this frame does not exists\n");
        return m_noFrame;
    }
    if (p <= m_frames.front().audioFrame())
        return m_frames.front();
    // From here on the list holds at least two frames.
    const qint64 last = qint64(m_frames.size()) - 1;

    // Start where evenly spaced frames would put the position, then walk to
    // the pair of neighbours around it.
    const qint64 first = m_frames[0].audioFrame();
    const qint64 spacing = m_frames[1].audioFrame() - first;
    qint64 i = spacing != 0 ? (p - first) / spacing : 0;
    i = std::max<qint64>(0, std::min(i, last - 1));
    while (i > 0 && m_frames[size_t(i)].audioFrame() > p)
        --i;
    while (i < last - 1 && m_frames[size_t(i + 1)].audioFrame() < p)
        ++i;
    return m_frames[size_t(i)].audioFrame() >= p ? m_frames[size_t(i)] : m_frames[size_t(i + 1)];
}

qint64 LTCDecoder::frameOfTimecode(int hours, int minutes, int seconds, int frames)
{
    ensureFrames();
    for (const LTCData& frame : m_frames) {
        if (frame.hours() == hours && frame.minutes() == minutes && frame.seconds() == seconds
            && frame.frameDigit() == frames)
            return qint64(qint32(quint32(frame.audioFrame())));
    }
    return -1;
}

float LTCDecoder::ltcFrameRate()
{
    ensureFrames();
    if (m_frames.empty())
        return 0.0f;
    if (m_maxFrameDigit == 0.0f) {
        const size_t count = std::min<size_t>(60, m_frames.size());
        for (size_t i = 0; i < count; ++i)
            m_maxFrameDigit = std::max(m_maxFrameDigit, float(m_frames[i].frameDigit()));
    }
    return m_maxFrameDigit + 1.0f;
}

bool LTCDecoder::save(const QString& path)
{
    ensureFrames();
    if (m_frames.empty())
        return false;
    const QByteArray name = nativePath(path);
    FILE* file = std::fopen(name.constData(), "wb");
    if (!file) {
        std::fprintf(stderr, "LTCDecoder::save: file creation error\n");
        return false;
    }
    bool ok = std::fwrite("LTCC", 4, 1, file) == 1 && writeUInt32(quint32(m_frames.size()), file, false) == 1;
    for (size_t i = 0; ok && i < m_frames.size(); ++i) {
        const LTCData& frame = m_frames[i];
        ok = writeUInt8(frame.valid() ? 1 : 0, file) == 1
             && writeUInt32(quint32(frame.audioFrame()), file, false) == 1
             && writeUInt8(frame.hours(), file) == 1 && writeUInt8(frame.minutes(), file) == 1
             && writeUInt8(frame.seconds(), file) == 1 && writeUInt8(frame.frameDigit(), file) == 1
             && writeUInt8(frame.dropFrame() ? 1 : 0, file) == 1 && writeUInt8(frame.userByte(0), file) == 1
             && writeUInt8(frame.userByte(1), file) == 1 && writeUInt8(frame.userByte(2), file) == 1
             && writeUInt8(frame.userByte(3), file) == 1;
    }
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        // A cut cache would be taken for a shorter list: leave none.
        std::remove(name.constData());
        return false;
    }
    return true;
}

bool LTCDecoder::load(const QString& path)
{
    FILE* file = std::fopen(nativePath(path).constData(), "rb");
    if (!file) {
        std::fprintf(stderr, "LTCDecoder::load: file read error\n");
        return false;
    }
    char magic[4] = {0, 0, 0, 0};
    if (std::fread(magic, 1, 4, file) != 4 || std::memcmp(magic, "LTCC", 4) != 0) {
        std::fprintf(stderr, "LTCDecoder::load error: not ltc file\n");
        std::fclose(file);
        return false;
    }

    // The count must fit the file, and the frames must ascend, by themselves
    // and after those already held; otherwise nothing is taken.
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = ok && size >= 8 && std::fseek(file, 4, SEEK_SET) == 0;
    const quint32 count = ok ? readUInt32(file, false) : 0;
    ok = ok && qint64(count) <= (qint64(size) - 8) / cacheFrameBytes;

    std::vector<LTCData> loaded;
    if (ok)
        loaded.reserve(count);
    qint64 previous = m_frames.empty() ? std::numeric_limits<qint64>::min() : m_frames.back().audioFrame();
    for (quint32 k = 0; ok && k < count; ++k) {
        const bool valid = readUInt8(file) != 0;
        const qint64 audioFrame = qint32(readUInt32(file, false));
        const int hours = readUInt8(file);
        const int minutes = readUInt8(file);
        const int seconds = readUInt8(file);
        const int frameDigit = readUInt8(file);
        const bool drop = readUInt8(file) != 0;
        const int u1 = readUInt8(file);
        const int u2 = readUInt8(file);
        const int u3 = readUInt8(file);
        const int u4 = readUInt8(file);
        ok = !std::feof(file) && !std::ferror(file) && audioFrame >= previous;
        previous = audioFrame;
        loaded.emplace_back(valid, audioFrame, hours, minutes, seconds, frameDigit, drop, u1, u2, u3, u4);
    }
    std::fclose(file);
    if (!ok) {
        std::fprintf(stderr, "LTCDecoder::load: file read error\n");
        return false;
    }
    m_frames.insert(m_frames.end(), loaded.begin(), loaded.end());
    return true;
}

void LTCDecoder::print() const
{
    qCDebug(lcAudioFiles) << "----- LTC Decoder Begin ------";
    qCDebug(lcAudioFiles) << "Calibrated Samples Per Bit =" << m_bitLength;
    qCDebug(lcAudioFiles) << "----- LTC Decoder End ------";
}

} // namespace QMMultiMedia
