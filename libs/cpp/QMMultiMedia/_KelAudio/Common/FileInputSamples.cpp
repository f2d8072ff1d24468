// Reading the file input's audio data as floats: by samples, frames, channel and buffer.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/FileInputShared.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace QMMultiMedia {

namespace {

// Integer values to floats in the file's encoding: bits and format code.
void convertSamples(const unsigned char* bytes, int* values, float* out, int count, int bits, int code)
{
    // The unsigned test matches only the 16-bit unsigned codes and is used for 32-bit data too, as
    // is the little-endian test.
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
        // 24-bit data counts as little-endian unless the code is FormatS24BE, and is always read
        // as signed.
        unpackBytes24(bytes, values, count, code != Settings::FormatS24BE);
        s24ToFloat(values, out, count);
        break;
    // Callers reach here only after bytesPerSample accepted 8, 16, 24 or 32, so this branch
    // handles 32-bit data.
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

// Counts whole samples between the stream position and the data end: 1000 bytes left at 24 bits
// give 333; 0 without a stream or for an unsupported depth.
qint64 FileInput::samplesLeft() const
{
    const int bits = const_cast<FileInput*>(this)->bitsPerSample();
    const qint64 position = streamPosition();
    if (position < 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return 0;
    return std::max<qint64>(0, m_dataEnd - position) / (bits / 8);
}

// 0 marks an unsupported bit depth; read and computePeaks refuse to run on it.
int FileInput::bytesPerSample()
{
    const int bits = bitsPerSample();
    return bits == 8 || bits == 16 || bits == 24 || bits == 32 ? bits / 8 : 0;
}

// Hands out at most the bytes before m_dataEnd and records where the stream stands afterwards,
// even when nothing was read.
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

// Converts in rounds of at most ConvertBlock samples, stops at the first short round, zero-fills
// what was not read and returns the count of samples converted.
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
    const size_t block =
        size_t(std::min<qint64>(std::min<qint64>(count, FileInputShared::ConvertBlock), samplesLeft()));
    std::vector<unsigned char> bytes(block * size_t(width));
    std::vector<int> values(block);
    quint64 done = 0;
    while (block > 0 && done < count) {
        const int n = int(std::min<quint64>(count - done, block));
        // Bytes of a trailing partial sample are dropped by the integer division.
        const int got = readBytes(bytes.data(), n * width) / width;
        convertSamples(bytes.data(), values.data(), destination + done, got, bits, code);
        done += quint64(got);
        if (got < n)
            break;
    }
    // The rest of the destination holds silence rather than stale samples.
    std::fill(destination + done, destination + count, 0.0f);
    // The returned count is capped at INT_MAX.
    return int(std::min<quint64>(done, quint64(INT_MAX)));
}

// Returns -1 for a channel outside the input's range; otherwise reads interleaved frames in rounds
// and copies out the one channel, returning the frames copied.
int FileInput::readChannel(float* destination, int frames, int channel)
{
    const int width = channels();
    if (channel < 0 || channel >= width)
        return -1;
    if (!destination || frames <= 0)
        return 0;
    // At least one frame per round, even when no data is left.
    const int blockFrames =
        int(std::max<qint64>(1, std::min<qint64>(FileInputShared::FrameBlockSamples / width, samplesLeft() / width)));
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

// The channel count comes from the caller and may differ from channels(); the result counts whole
// frames only.
int FileInput::readFrames(float* destination, const int& frames, const int& channels)
{
    if (channels <= 0 || frames <= 0)
        return 0;
    return int(qint64(read(destination, unsigned(qint64(frames) * channels))) / channels);
}

int FileInput::readFramesAt(const int& frame, float* destination, const int& frames, const int& channels)
{
    // The seek's result is not checked; after a failed seek the read starts wherever the stream
    // stands.
    seekFrameChannels(frame, channels);
    return readFrames(destination, frames, channels);
}

// Byte offset within the audio data: frame 10 of 2 channels at 2 bytes per sample is 40.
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
    // The frames read are the samples read divided by the buffer's frame size.
    return read(samples->data(), unsigned(samples->size())) / samples->frameSize();
}

int FileInput::readBufferAt(MTools::SharedHandle<AudioFloatBuffer> buffer, int frame)
{
    if (buffer.isNull() || !buffer.get() || buffer.get()->size() <= 0)
        return 0;
    AudioFloatBuffer* samples = buffer.get();
    // The buffer's own frame count and frame size decide how much is read.
    return readFramesAt(frame, samples->data(), samples->frames(), samples->frameSize());
}

int FileInput::readRaw(MTools::SharedHandle<RawBuffer> buffer)
{
    if (buffer.isNull() || !buffer.get())
        return 0;
    // Raw bytes with no conversion, still bounded by the end of the audio data.
    return readBytes(buffer.get()->data(), buffer.get()->size());
}

} // namespace QMMultiMedia
