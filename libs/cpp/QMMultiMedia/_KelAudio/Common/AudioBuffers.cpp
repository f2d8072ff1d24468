/*
 * Implements the interleaved float buffer, the word-and-float conversions and the byte block
 * Buffer. The mapChannels template is shared by copyFrames, floatToWords and wordsToFloatBuffer.
 * It copies the channels two layouts have in common and fills any extra output channels.
 * AudioFloatBuffer owns a zeroed array whose size is frames × channels, or has no array at all;
 * every method checks for the missing array. Buffer<T> is instantiated here for char only.
 */
#include "QMMultiMedia/_KelAudio/Common/AudioBuffers.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace QMMultiMedia {

namespace {

// Returns a zero-filled array, or null for a count of 0 or less; a null array is how an empty
// buffer is represented.
float* newSamples(qint64 count)
{
    return count > 0 ? new float[size_t(count)]() : nullptr;
}

// Calls convert(in, out) for each sample the two channel layouts share and
// fill(out) for each surplus output sample.
template <typename In, typename Out, typename Convert, typename Fill>
void mapChannels(const In* in, Out* out, int frames, int inputChannels, int outputChannels, Convert convert,
                 Fill fill)
{
    if (frames <= 0 || inputChannels <= 0 || outputChannels <= 0)
        return;
    // With equal layouts, one flat loop over frames × channels does the whole job.
    if (inputChannels == outputChannels) {
        const qint64 count = qint64(frames) * inputChannels;
        for (qint64 i = 0; i < count; ++i)
            convert(in[i], out[i]);
        return;
    }
    // For example, stereo to mono copies channel 0 of each frame; mono to stereo copies channel 0
    // and fills channel 1.
    const int common = std::min(inputChannels, outputChannels);
    for (int f = 0; f < frames; ++f) {
        const In* source = in + qint64(f) * inputChannels;
        Out* destination = out + qint64(f) * outputChannels;
        for (int c = 0; c < common; ++c)
            convert(source[c], destination[c]);
        for (int c = common; c < outputChannels; ++c)
            fill(destination[c]);
    }
}

} // namespace

// A product above INT_MAX gives size 0 and no array, while m_frames and m_channels still hold the
// requested counts.
AudioFloatBuffer::AudioFloatBuffer(int frames, int channels) : m_channels(channels), m_frames(frames)
{
    const qint64 count = frames > 0 && channels > 0 ? qint64(frames) * channels : 0;
    m_size = count > 0 && count <= INT_MAX ? qint32(count) : 0;
    m_samples = newSamples(m_size);
}

// The copy allocates its own array, so the two buffers share no samples.
AudioFloatBuffer::AudioFloatBuffer(const AudioFloatBuffer& other)
    : m_channels(other.m_channels), m_frames(other.m_frames), m_size(other.m_size), m_samples(newSamples(other.m_size))
{
    if (m_size > 0)
        std::memcpy(m_samples, other.m_samples, sizeof(float) * size_t(m_size));
}

AudioFloatBuffer::~AudioFloatBuffer()
{
    delete[] m_samples;
}

// The first min(old, new) samples survive. For stereo going from 100 to 150 frames, 200 samples
// are kept and 100 zeros are added. An overflowing count leaves no array.
void AudioFloatBuffer::resize(int frames)
{
    if (frames == m_frames)
        return;
    const qint64 count = frames > 0 && m_channels > 0 ? qint64(frames) * m_channels : 0;
    const qint32 size = count > 0 && count <= INT_MAX ? qint32(count) : 0;
    float* samples = newSamples(size);
    const qint32 kept = std::min(size, m_size);
    if (kept > 0)
        std::memcpy(samples, m_samples, sizeof(float) * size_t(kept));
    delete[] m_samples;
    m_samples = samples;
    m_frames = frames;
    m_size = size;
}

// Swaps whole frames, so the channel order inside each frame stays the same; for an odd frame
// count, the middle frame stays in place.
void AudioFloatBuffer::reverse()
{
    if (m_frames < 2 || !m_samples)
        return;
    for (int i = 0; i < m_frames / 2; ++i)
        std::swap_ranges(m_samples + qint64(i) * m_channels, m_samples + qint64(i + 1) * m_channels,
                         m_samples + qint64(m_frames - 1 - i) * m_channels);
}

// For 5 stereo frames and n = 2: moved = 4 and kept = 6, so samples 4..9 move to 0..5 and 6..9 are
// zeroed. The distance is computed in 64 bits, so n = INT_MIN does not overflow.
void AudioFloatBuffer::shift(int n)
{
    if (n == 0 || !m_samples)
        return;
    const qint64 distance = n > 0 ? qint64(n) : -qint64(n);
    if (distance >= m_frames) {
        std::fill(m_samples, m_samples + m_size, 0.0f);
        return;
    }
    const qint64 moved = distance * m_channels;
    const qint64 kept = m_size - moved;
    if (n > 0) {
        std::memmove(m_samples, m_samples + moved, sizeof(float) * size_t(kept));
        std::fill(m_samples + kept, m_samples + m_size, 0.0f);
    } else {
        std::memmove(m_samples + moved, m_samples, sizeof(float) * size_t(kept));
        std::fill(m_samples, m_samples + moved, 0.0f);
    }
}

void AudioFloatBuffer::copyFrames(const MTools::SharedHandle<AudioFloatBuffer>& source, int sourceFrame,
                                  int destinationFrame, int frameCount)
{
    const AudioFloatBuffer* from = source.isNull() ? nullptr : source.get();
    // A zero count returns before the checks, so it never warns.
    if (frameCount == 0)
        return;
    // The ends are summed in 64 bits so that a large frame index plus a count cannot wrap past the
    // bounds checks.
    if (!from || frameCount < 0 || sourceFrame < 0 || destinationFrame < 0 || !from->m_samples || !m_samples
        || qint64(sourceFrame) + frameCount > from->m_frames || qint64(destinationFrame) + frameCount > m_frames) {
        qCWarning(lcAudioFiles, "AudioFloatBuffer::copyFrames: frames outside the buffers");
        return;
    }
    const float* in = from->m_samples + qint64(sourceFrame) * from->m_channels;
    float* out = m_samples + qint64(destinationFrame) * m_channels;
    // memcpy is used only between distinct buffers; within the same buffer the ranges may overlap,
    // so memmove is used instead.
    if (from->m_channels == m_channels && from != this) {
        std::memcpy(out, in, sizeof(float) * size_t(qint64(frameCount) * m_channels));
        return;
    }
    if (from->m_channels == m_channels) {
        std::memmove(out, in, sizeof(float) * size_t(qint64(frameCount) * m_channels));
        return;
    }
    // Reached only when the channel counts differ, which cannot happen within one buffer, so the
    // ranges never overlap.
    mapChannels(in, out, frameCount, from->m_channels, m_channels, [](float a, float& b) { b = a; },
                [](float& b) { b = 0.0f; });
}

// Scales by 32768 and clamps to ±32767, so -1.0 gives -32767. NaN fails both comparisons and
// becomes 0. 0.5 gives 16384, stored as 0x40000000.
void floatToWords(const float* in, int* out, int frames, int inputChannels, int outputChannels)
{
    auto convert = [](float sample, int& word) {
        const float scaled = sample * 32768.0f;
        if (scaled > 32767.0f)
            word = 0x7FFF0000;
        else if (scaled < -32767.0f)
            word = int(0x80010000u);
        else if (std::isnan(scaled))
            word = 0;
        else
            word = int(quint32(qint32(scaled)) << 16);
    };
    mapChannels(in, out, frames, inputChannels, outputChannels, convert, [](int& word) { word = 0; });
}

// The upper 16 bits are read as signed and scaled by 1/32768: 0x40000000 gives 0.5. If frames or
// output channels are 0 or less, the buffer has no array and is returned empty.
MTools::SharedHandle<AudioFloatBuffer> wordsToFloatBuffer(const int* in, int frames, int inputChannels,
                                                         int outputChannels)
{
    MTools::SharedHandle<AudioFloatBuffer> buffer(new AudioFloatBuffer(frames, outputChannels));
    float* out = buffer.get()->data();
    if (out)
        mapChannels(in, out, frames, inputChannels, outputChannels,
                    [](int word, float& sample) { sample = float(qint16(quint32(word) >> 16)) * 0.000030517578125f; },
                    [](float& sample) { sample = 0.0f; });
    return buffer;
}

// A negative size counts as 0; the bytes start zeroed.
template <typename T>
Buffer<T>::Buffer(int size) : m_size(std::max(size, 0)), m_data(new T[size_t(std::max(size, 0))]())
{
}

template <typename T>
Buffer<T>::Buffer(const Buffer& other) : AudioIO(), m_size(other.m_size), m_data(new T[size_t(other.m_size)])
{
    std::copy(other.m_data, other.m_data + m_size, m_data);
}

// The array is reallocated only when the sizes differ; otherwise the bytes are copied into the
// existing array.
template <typename T>
Buffer<T>& Buffer<T>::operator=(const Buffer& other)
{
    if (this == &other)
        return *this;
    if (m_size != other.m_size) {
        delete[] m_data;
        m_data = new T[size_t(other.m_size)];
        m_size = other.m_size;
    }
    std::copy(other.m_data, other.m_data + m_size, m_data);
    return *this;
}

template <typename T>
Buffer<T>::~Buffer()
{
    delete[] m_data;
}

// Pairs with the extern declaration in the header, so Buffer<char> is compiled only here.
template class Buffer<char>;

} // namespace QMMultiMedia
