#pragma once

#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

namespace QMMultiMedia {

// The input to use when a file's format is not known: openFile tries the
// WAV reader, then the AIFF reader, and the first that opens the file is
// wrapped; every file-input operation is then answered by it. Without a
// wrapped reader the operations give neutral answers (0, null, empty,
// -1 for the timecode lookups). The input's own stream is never opened.
class GeneralFileInput : public FileInput
{
public:
    GeneralFileInput();
    ~GeneralFileInput() override;

    // A failed open leaves the input as it was, with its previous file.
    bool openFile(const char* path, bool skipExtensionCheck = false) override;
    // Always false: the input opens files only through openFile.
    bool open(const char* path) override;

    // "BWF" (a WAV file with a bext chunk), "WAVE", "AIFF" or "UNKNOWN".
    QString typeName();
    // 0 BWF, 1 WAVE, 2 AIFF, 3 unknown.
    int typeCode();
    // The wrapped reader's format, 0 without one.
    int bitsPerSample();
    int sampleRate();
    int channels();

    void print() override;
    const char* className() const override;
    quint16 fileSampleFormat() override;
    void buildEnvelope() override;
    const PeakPair* peakAt(int point, int channel, float samplesPerPoint) override;
    int readBytes(void* destination, int length) override;
    int readRaw(MTools::SharedHandle<RawBuffer> buffer) override;
    int readBuffer(MTools::SharedHandle<AudioFloatBuffer> buffer) override;
    int readBufferAt(MTools::SharedHandle<AudioFloatBuffer> buffer, int frame) override;
    int read(float* destination, unsigned count) override;
    int seekByte(int position) override;
    int tellByte() override;
    int flush() override;
    int rewind() override;
    int position() override;
    int seekFrameChannels(const int& frame, const int& channels) override;
    int seekFrame(const int& frame) override;
    int readFramesAt(const int& frame, float* destination, const int& frames, const int& channels) override;
    int readFrames(float* destination, const int& frames, const int& channels) override;
    int saveEnvelope(const char* path, const int& format) override;
    void loadEnvelope(const char* path) override;
    void saveEbuInfo(const char* path) override;
    void loadEbuInfo(const char* path) override;
    MTools::SharedHandle<EBUInfo> ebuInfo() override;
    MTools::SharedHandle<EBUEnvelope> ebuEnvelope() override;
    FileInfo* fileInfo() override;
    MTools::SharedHandle<PeakVector> peakVector() override;
    FILE* file() override;
    int close() override;
    int checkLtcChannel(const int& channel) override;
    LTCData ltcAt(qint64 frame) override;
    qint64 frameOfTimecode(int hours, int minutes, int seconds, int frames) override;
    qint64 frameOfTimecodeText(const QString& text) override;
    bool hasLtc() override;
    int ltcChannel() override;
    float ltcFrameRate() override;

private:
    // Opens path with a new reader of type Reader; the reader when it opened.
    template <typename Reader>
    MTools::SharedHandle<FileInput> tryReader(const char* path, bool skipExtensionCheck);
    FileInput* reader();

    MTools::SharedHandle<FileInput> m_reader;
};

} // namespace QMMultiMedia
