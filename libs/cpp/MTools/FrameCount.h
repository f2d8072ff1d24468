#pragma once

#include <QString>
#include <QtGlobal>

// A position counted in video frames at a frame rate, with its SMPTE
// timecode forms: digits, text ("hh:mm:ss:ff", ';' for drop frame) and the
// packed BCD word. Knows 23.98, 24, 25, 29.97 and 30 frames per second,
// drop-frame numbering at 29.97 and 23.98, the 24-hour wrap and a 2:3
// pulldown between 24-per-second film frames and 30-per-second video frames.
//
// Problems are reported as debug lines with neutral results; nothing throws.
class FrameCount
{
public:
    // The count value that marks an unknown count.
    static const qint64 Unknown;

    FrameCount();
    FrameCount(qint64 frames, float fps);
    FrameCount(const FrameCount& other);
    FrameCount& operator=(const FrameCount& other);

    // Unknown count, rate 30, not known, no packed code.
    void clear();

    // Counts, rates and known flags equal; the packed code is not compared.
    bool operator==(const FrameCount& other) const;
    // Compare the counts when both are known; otherwise false and a debug line.
    bool operator<(const FrameCount& other) const;
    bool operator>(const FrameCount& other) const;

    // The count when known, else -1 and a debug line.
    qint64 frameCount() const;
    void setFrameCount(qint64 frames);
    bool isKnown() const { return m_known; }
    float fps() const { return m_fps; }
    void print() const;

    // The timecode digits of the count. allow24h keeps a count of exactly one
    // day as 24:00:00:00; with pulldown the film frame is shown as the video
    // frame of the 2:3 cadence selected by phase (1 to 4), moved by
    // frameOffset video frames.
    void timecodeFromFrameCount(int& hours, int& minutes, int& seconds, int& frames,
                                bool allow24h = false, int frameOffset = 0,
                                bool pulldown = false, int phase = 1) const;
    // The count of a timecode at this object's rate; the object is unchanged.
    // With pulldown the frame digit is a video frame and field receives the
    // field of the film frame (-1 where the cadence has none).
    qint64 frameCountFromTimecode(int hours, int minutes, int seconds, int frames,
                                  bool pulldown = false, int phase = 1,
                                  int* field = nullptr) const;
    void setTimecode(int hours, int minutes, int seconds, int frames, float fps,
                     bool pulldown = false, int phase = 1, int* field = nullptr);
    // Stores the packed code as given; bit 6 is the drop-frame flag.
    void setSmpteTimecode(quint32 code, float fps, bool pulldown = false, int phase = 1,
                          int* field = nullptr);
    void setSmpteTimecode(float fps, quint32 code, bool pulldown = false, int phase = 1,
                          int* field = nullptr);
    // The count of an 11-character text "hh:mm:ss:ff" (the separators are
    // not checked); any other length gives Unknown.
    qint64 frameCountOfText(const QString& text, bool pulldown = false, int phase = 1) const;
    // The packed code: the stored one, else the one of the count (stored).
    quint32 smpteTimecode();

    // The count at another rate, rounded.
    qint64 convertedFrameCount(float fps);
    void setFpsConverting(float fps);

    // "hh:mm:ss:ff"; ';' separators for drop frame. With plusForm the last
    // separator is '+' for rates other than 25 and 30 (';' when drop).
    static QString formatTimecode(int hours, int minutes, int seconds, int frames, bool drop,
                                  float fps, bool plusForm);
    QString formatTimecode(int hours, int minutes, int seconds, int frames, bool drop) const;
    // The timecode text of the count; empty at rate 0.
    QString timecodeText(bool allow24h = false, bool pulldown = false, int phase = 1) const;

private:
    qint64 m_frames;
    bool m_known;
    float m_fps;
    quint32 m_smpte;
    bool m_smpteValid;
};
