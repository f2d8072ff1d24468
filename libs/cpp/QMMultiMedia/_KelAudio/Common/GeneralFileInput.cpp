/*
 * Wraps whichever concrete reader can open a file and answers every file-input call through it.
 * openFile builds a WaveInput, then an AiffInput, keeps the first that opens the path in m_reader,
 * and copies its settings, file info, envelope and bext record into the input's own fields. Every
 * other method checks reader() and forwards, or gives a fixed neutral answer when no file is open.
 * The no-file answers that must be pointers come from the two static defaults below.
 */
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"

#include "QMMultiMedia/_KelAudio/Common/AiffInput.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"

#include <cstring>

namespace QMMultiMedia {

namespace {

// What the input answers without a file: a shared pair of zero peaks and
// file facts at their defaults. Callers get pointers; they must not write.
PeakPair& noPeaks()
{
    // The shared pair is reset on every call, so anything written through an earlier pointer is
    // gone before the next caller reads it.
    static PeakPair pair{0.0f, 0.0f};
    pair = PeakPair{0.0f, 0.0f};
    return pair;
}

FileInfo& noFileInfo()
{
    // Reset on each call for the same reason as the peaks; every holder of an earlier pointer sees
    // the reset too.
    static FileInfo info;
    info = FileInfo();
    return info;
}

// These values index the names table in typeName, so the order here and there must match.
enum Type { Bwf = 0, Wave = 1, Aiff = 2, Unknown = 3 };

} // namespace

GeneralFileInput::GeneralFileInput() = default;

// The wrapped reader goes with its last holder, before the file-input part.
GeneralFileInput::~GeneralFileInput() = default;

FileInput* GeneralFileInput::reader()
{
    return m_reader.isNull() ? nullptr : m_reader.get();
}

template <typename Reader>
MTools::SharedHandle<FileInput> GeneralFileInput::tryReader(const char* path, bool skipExtensionCheck)
{
    // openFile tells success only by isNull, so a reader that fails to open is released before the
    // handle is returned.
    MTools::SharedHandle<FileInput> candidate(new Reader);
    if (!candidate.get()->openFile(path, skipExtensionCheck))
        candidate.release();
    return candidate;
}

bool GeneralFileInput::openFile(const char* path, bool skipExtensionCheck)
{
    // WAV is tried first: a file both readers would accept goes to WaveInput.
    MTools::SharedHandle<FileInput> opened = tryReader<WaveInput>(path, skipExtensionCheck);
    if (opened.isNull())
        opened = tryReader<AiffInput>(path, skipExtensionCheck);
    if (opened.isNull())
        return false;
    // m_reader changes only after a reader has opened the file, so a failed open keeps the
    // previous reader.
    m_reader = opened;
    FileInput* wrapped = m_reader.get();
    // The copies are snapshots taken at open time; later changes inside the reader are not seen by
    // code that reads these fields directly rather than through the forwarding methods.
    setSettings(wrapped->settings());
    // The counts and the comment; the location stays with the reader.
    m_fileInfo = *wrapped->fileInfo();
    m_envelope = wrapped->ebuEnvelope();
    m_ebuInfo = wrapped->ebuInfo();
    return true;
}

bool GeneralFileInput::open(const char*)
{
    return false;
}

int GeneralFileInput::typeCode()
{
    FileInput* wrapped = reader();
    if (!wrapped)
        return Unknown;
    // The format is told from the reader's class name. A WAV file is BWF only when the reader
    // holds a bext record.
    const char* name = wrapped->className();
    if (name && std::strcmp(name, "WaveInput") == 0)
        return wrapped->ebuInfo().isNull() ? Wave : Bwf;
    if (name && std::strcmp(name, "AiffInput") == 0)
        return Aiff;
    return Unknown;
}

QString GeneralFileInput::typeName()
{
    static const char* const names[] = {"BWF", "WAVE", "AIFF", "UNKNOWN"};
    // typeCode returns only 0 to 3, so the index always falls inside the four names.
    return QString::fromLatin1(names[typeCode()]);
}

int GeneralFileInput::bitsPerSample()
{
    return reader() ? reader()->bitsPerSample() : 0;
}

int GeneralFileInput::sampleRate()
{
    return reader() ? reader()->sampleRate() : 0;
}

int GeneralFileInput::channels()
{
    return reader() ? reader()->channels() : 0;
}

void GeneralFileInput::print()
{
    if (reader())
        reader()->print();
}

const char* GeneralFileInput::className() const
{
    // The wrapped reader's name, not this class's, so typeCode on a wrapper that itself wraps
    // reads through to the innermost reader.
    return m_reader.isNull() ? nullptr : m_reader.get()->className();
}

quint16 GeneralFileInput::fileSampleFormat()
{
    return reader() ? reader()->fileSampleFormat() : 0;
}

void GeneralFileInput::buildEnvelope()
{
    if (reader())
        reader()->buildEnvelope();
}

const PeakPair* GeneralFileInput::peakAt(int point, int channel, float samplesPerPoint)
{
    // Without a file every point answers the shared zero pair.
    return reader() ? reader()->peakAt(point, channel, samplesPerPoint) : &noPeaks();
}

int GeneralFileInput::readBytes(void* destination, int length)
{
    return reader() ? reader()->readBytes(destination, length) : 0;
}

int GeneralFileInput::readRaw(MTools::SharedHandle<RawBuffer> buffer)
{
    return reader() ? reader()->readRaw(buffer) : 0;
}

int GeneralFileInput::readBuffer(MTools::SharedHandle<AudioFloatBuffer> buffer)
{
    return reader() ? reader()->readBuffer(buffer) : 0;
}

int GeneralFileInput::readBufferAt(MTools::SharedHandle<AudioFloatBuffer> buffer, int frame)
{
    return reader() ? reader()->readBufferAt(buffer, frame) : 0;
}

int GeneralFileInput::read(float* destination, unsigned count)
{
    return reader() ? reader()->read(destination, count) : 0;
}

int GeneralFileInput::seekByte(int position)
{
    return reader() ? reader()->seekByte(position) : 0;
}

int GeneralFileInput::tellByte()
{
    return reader() ? reader()->tellByte() : 0;
}

int GeneralFileInput::flush()
{
    return reader() ? reader()->flush() : 0;
}

int GeneralFileInput::rewind()
{
    return reader() ? reader()->rewind() : 0;
}

int GeneralFileInput::position()
{
    return reader() ? reader()->position() : 0;
}

int GeneralFileInput::seekFrameChannels(const int& frame, const int& channels)
{
    return reader() ? reader()->seekFrameChannels(frame, channels) : 0;
}

int GeneralFileInput::seekFrame(const int& frame)
{
    return reader() ? reader()->seekFrame(frame) : 0;
}

int GeneralFileInput::readFramesAt(const int& frame, float* destination, const int& frames, const int& channels)
{
    return reader() ? reader()->readFramesAt(frame, destination, frames, channels) : 0;
}

int GeneralFileInput::readFrames(float* destination, const int& frames, const int& channels)
{
    return reader() ? reader()->readFrames(destination, frames, channels) : 0;
}

int GeneralFileInput::saveEnvelope(const char* path, const int& format)
{
    return reader() ? reader()->saveEnvelope(path, format) : 0;
}

void GeneralFileInput::loadEnvelope(const char* path)
{
    if (reader())
        reader()->loadEnvelope(path);
}

void GeneralFileInput::saveEbuInfo(const char* path)
{
    if (reader())
        reader()->saveEbuInfo(path);
}

void GeneralFileInput::loadEbuInfo(const char* path)
{
    if (reader())
        reader()->loadEbuInfo(path);
}

MTools::SharedHandle<EBUInfo> GeneralFileInput::ebuInfo()
{
    return reader() ? reader()->ebuInfo() : MTools::SharedHandle<EBUInfo>();
}

MTools::SharedHandle<EBUEnvelope> GeneralFileInput::ebuEnvelope()
{
    return reader() ? reader()->ebuEnvelope() : MTools::SharedHandle<EBUEnvelope>();
}

FileInfo* GeneralFileInput::fileInfo()
{
    // Without a file the answer is the shared default file facts, never null.
    return reader() ? reader()->fileInfo() : &noFileInfo();
}

MTools::SharedHandle<PeakVector> GeneralFileInput::peakVector()
{
    return reader() ? reader()->peakVector() : MTools::SharedHandle<PeakVector>();
}

FILE* GeneralFileInput::file()
{
    return reader() ? reader()->file() : nullptr;
}

int GeneralFileInput::close()
{
    return reader() ? reader()->close() : 0;
}

int GeneralFileInput::checkLtcChannel(const int& channel)
{
    // -1 matches the "no timecode channel" answer of FileInput::checkLtcChannel.
    return reader() ? reader()->checkLtcChannel(channel) : -1;
}

LTCData GeneralFileInput::ltcAt(qint64 frame)
{
    // The same no-frame value FileInput gives: audio frame -1, which LTCData never marks valid.
    return reader() ? reader()->ltcAt(frame) : LTCData(-1, QString(), 30.0f);
}

qint64 GeneralFileInput::frameOfTimecode(int hours, int minutes, int seconds, int frames)
{
    return reader() ? reader()->frameOfTimecode(hours, minutes, seconds, frames) : -1;
}

qint64 GeneralFileInput::frameOfTimecodeText(const QString& text)
{
    return reader() ? reader()->frameOfTimecodeText(text) : -1;
}

bool GeneralFileInput::hasLtc()
{
    return reader() ? reader()->hasLtc() : false;
}

int GeneralFileInput::ltcChannel()
{
    return reader() ? reader()->ltcChannel() : -1;
}

float GeneralFileInput::ltcFrameRate()
{
    return reader() ? reader()->ltcFrameRate() : 0.0f;
}

} // namespace QMMultiMedia
