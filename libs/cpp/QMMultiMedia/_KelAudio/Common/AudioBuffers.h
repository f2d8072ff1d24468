#pragma once

#include "MTools/SharedHandle.h"
#include "QMMultiMedia/_KelAudio/Common/AudioIO.h"

#include <QtGlobal>

namespace QMMultiMedia {

// Interleaved float samples, full scale -1.0 .. +1.0: frame 0 channel 0,
// frame 0 channel 1, ..., frame 1 channel 0, ... New arrays are zeroed.
class AudioFloatBuffer
{
public:
    // No array when either count is 0 or negative; the counts are kept.
    AudioFloatBuffer(int frames, int channels);
    AudioFloatBuffer(const AudioFloatBuffer& other);
    AudioFloatBuffer& operator=(const AudioFloatBuffer&) = delete;
    virtual ~AudioFloatBuffer();

    int frameSize() const { return m_channels; }
    int frames() const { return m_frames; }
    int size() const { return m_size; }
    float* data() { return m_samples; }
    const float* data() const { return m_samples; }

    // Grows with silent frames at the end or drops frames from the end.
    void resize(int frames);
    void reverse();
    // Moves the content n frames earlier (n > 0) or later (n < 0), filling
    // with silence.
    void shift(int n);
    // Copies frames between buffers, mapping channels: missing destination
    // channels get 0.0, surplus source channels are skipped. A range outside
    // either buffer copies nothing and warns.
    void copyFrames(const MTools::SharedHandle<AudioFloatBuffer>& source, int sourceFrame, int destinationFrame,
                    int frameCount);

private:
    qint32 m_channels;
    qint32 m_frames;
    qint32 m_size;
    float* m_samples;
};

// Floats as 32-bit words holding a signed 16-bit sample in the upper half.
void floatToWords(const float* in, int* out, int frames, int inputChannels, int outputChannels);
MTools::SharedHandle<AudioFloatBuffer> wordsToFloatBuffer(const int* in, int frames, int inputChannels,
                                                         int outputChannels);

// A block of bytes in a file's own sample encoding, with a format record.
template <typename T>
class Buffer : public AudioIO
{
public:
    explicit Buffer(int size);
    // The copy gets the bytes but the default format record.
    Buffer(const Buffer& other);
    // Copies the bytes; the format record stays as it was.
    Buffer& operator=(const Buffer& other);
    ~Buffer() override;

    int size() const { return m_size; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }

private:
    qint32 m_size;
    T* m_data;
};

extern template class Buffer<char>;

class RawBuffer : public Buffer<char>
{
public:
    explicit RawBuffer(int size) : Buffer<char>(size) {}
    RawBuffer(const RawBuffer& other) : Buffer<char>(other) {}
    RawBuffer& operator=(const RawBuffer& other)
    {
        Buffer<char>::operator=(other);
        return *this;
    }
};

} // namespace QMMultiMedia
