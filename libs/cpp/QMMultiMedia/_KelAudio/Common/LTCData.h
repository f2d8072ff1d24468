#pragma once

#include <QString>
#include <QtGlobal>

namespace QMMultiMedia {

// One linear-timecode frame: where it starts in the audio, its timecode
// digits, its drop-frame flag and its eight groups of user bits.
class LTCData
{
public:
    // Parses an 80-character bit string in transmission order (character i
    // is bit i, '1' a set bit). Valid only for exactly 80 characters and an
    // audio frame above 0; otherwise only the audio frame is kept. The
    // drop-frame flag is ignored at 24 and 25 frames per second.
    LTCData(qint64 audioFrame, const QString& bits, float frameRate);
    LTCData(bool valid, qint64 audioFrame, int hours, int minutes, int seconds, int frameDigit,
            bool dropFrame, int u1, int u2, int u3, int u4);
    LTCData(const LTCData& other) = default;
    LTCData& operator=(const LTCData& other) = default;
    virtual ~LTCData();

    bool valid() const { return m_valid; }
    qint64 audioFrame() const { return m_audioFrame; }
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    int frameDigit() const { return m_frameDigit; }
    bool dropFrame() const { return m_dropFrame; }
    // u1..u4 for the indexes 0 to 3, -1 for any other index.
    int userByte(int index) const;

    // The timecode (or, with userBits, the four user bytes in decimal) as
    // "hh:mm:ss:ff"; empty for an invalid frame.
    static QString timecodeText(const LTCData& frame, float frameRate, bool userBits);
    void print() const;

private:
    bool m_valid = false;
    qint64 m_audioFrame = 0;
    quint8 m_hours = 0;
    quint8 m_minutes = 0;
    quint8 m_seconds = 0;
    quint8 m_frameDigit = 0;
    bool m_dropFrame = false;
    quint8 m_userBytes[4] = {0, 0, 0, 0};
};

} // namespace QMMultiMedia
