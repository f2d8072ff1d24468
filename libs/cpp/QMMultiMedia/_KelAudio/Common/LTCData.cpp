/*
 * Turns one linear-timecode frame into numbers and back into text. The bit-string constructor
 * reads the binary-coded decimal digits and the user-bit nibbles from fixed positions in an 80-bit
 * frame. The field constructor restores a frame whose values are already known, such as one read
 * back from a cache file. timecodeText formats either the digits or the user bytes, and print
 * writes every field to the audio-files log.
 */
#include "QMMultiMedia/_KelAudio/Common/LTCData.h"

#include "MTools/FrameCount.h"
#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"

namespace QMMultiMedia {

namespace {

// The number held by count bits from first on, least significant first.
int field(const QString& bits, int first, int count)
{
    // Bits are least significant first: with bits "1010" at first, the value is 1 + 4 = 5.
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (bits.at(first + i) == QLatin1Char('1'))
            value |= 1 << i;
    }
    return value;
}

// A user byte: its low nibble at lowBit, its high nibble at highBit.
quint8 userByteAt(const QString& bits, int lowBit, int highBit)
{
    // For bits 4 to 7 holding 3 and bits 12 to 15 holding 10, the byte is 3 | 10 << 4 = 163.
    return quint8(field(bits, lowBit, 4) | field(bits, highBit, 4) << 4);
}

} // namespace

LTCData::LTCData(qint64 audioFrame, const QString& bits, float frameRate) : m_audioFrame(audioFrame)
{
    // An audio frame of 0 or below, including the -1 used for "no frame", gives an invalid frame
    // even with a well-formed bit string.
    if (bits.size() != 80 || audioFrame <= 0)
        return;
    m_valid = true;
    // Units in bits 0 to 3, tens in bits 8 and 9: units 4 and tens 2 give frame 24.
    m_frameDigit = quint8(field(bits, 0, 4) + 10 * field(bits, 8, 2));
    m_dropFrame = field(bits, 10, 1) && frameRate != 24.0f && frameRate != 25.0f;
    // Seconds and minutes have three tens bits, allowing up to 79; hours below have only two.
    m_seconds = quint8(field(bits, 16, 4) + 10 * field(bits, 24, 3));
    m_minutes = quint8(field(bits, 32, 4) + 10 * field(bits, 40, 3));
    m_hours = quint8(field(bits, 48, 4) + 10 * field(bits, 56, 2));
    // The eight user nibbles sit in the four-bit gaps after each digit group, and they are paired
    // into four bytes.
    m_userBytes[0] = userByteAt(bits, 4, 12);
    m_userBytes[1] = userByteAt(bits, 20, 28);
    m_userBytes[2] = userByteAt(bits, 36, 44);
    m_userBytes[3] = userByteAt(bits, 52, 60);
}

// Values are stored as given and cut to 8 bits, so a value of 256 or more wraps without any check.
LTCData::LTCData(bool valid, qint64 audioFrame, int hours, int minutes, int seconds, int frameDigit,
                 bool dropFrame, int u1, int u2, int u3, int u4)
    : m_valid(valid),
      m_audioFrame(audioFrame),
      m_hours(quint8(hours)),
      m_minutes(quint8(minutes)),
      m_seconds(quint8(seconds)),
      m_frameDigit(quint8(frameDigit)),
      m_dropFrame(dropFrame),
      m_userBytes{quint8(u1), quint8(u2), quint8(u3), quint8(u4)}
{
}

LTCData::~LTCData() = default;

int LTCData::userByte(int index) const
{
    return index >= 0 && index < 4 ? m_userBytes[index] : -1;
}

QString LTCData::timecodeText(const LTCData& frame, float frameRate, bool userBits)
{
    if (!frame.m_valid)
        return QString();
    // With userBits the four user bytes take the places of hours, minutes, seconds and frames.
    if (userBits)
        return FrameCount::formatTimecode(frame.m_userBytes[0], frame.m_userBytes[1], frame.m_userBytes[2],
                                          frame.m_userBytes[3], frame.m_dropFrame, frameRate, false);
    return FrameCount::formatTimecode(frame.m_hours, frame.m_minutes, frame.m_seconds, frame.m_frameDigit,
                                      frame.m_dropFrame, frameRate, false);
}

void LTCData::print() const
{
    const QString line = QStringLiteral("LTC: AudioFrame=%1; hour=%2; min=%3; sec=%4; frame=%5; u1=%6; u2=%7; "
                                        "u3=%8; u4=%9; drop=%10; valid=%11")
                             .arg(m_audioFrame)
                             .arg(int(m_hours))
                             .arg(int(m_minutes))
                             .arg(int(m_seconds))
                             .arg(int(m_frameDigit))
                             .arg(int(m_userBytes[0]))
                             .arg(int(m_userBytes[1]))
                             .arg(int(m_userBytes[2]))
                             .arg(int(m_userBytes[3]))
                             .arg(m_dropFrame ? "true" : "false")
                             .arg(m_valid ? "true" : "false");
    qCDebug(lcAudioFiles).noquote() << line;
}

} // namespace QMMultiMedia
