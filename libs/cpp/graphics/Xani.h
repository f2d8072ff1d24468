#pragma once

#include "graphics/XaniFrame.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>

namespace MGraphX {

// An animated picture: a list of frames played by a timer that copies one
// frame after another into the object's own picture, so that anything
// drawing a QImage draws the animation. Playback runs at one frame a
// second and wraps for as long as it runs; loop and frame duration are
// only stored in the file.
//
// The file: "XANI", the file length; "BIND", the length D of the frames'
// bytes; the frames' encoded pictures back to back; "XMLD", the length X
// of the description; the description, an ASCII XML text naming each
// frame with its offset and size. Lengths are lowercase hexadecimal,
// left-aligned in 16 bytes padded with spaces.
class Xani : public QObject, public QImage
{
    Q_OBJECT
public:
    explicit Xani(QObject* parent = nullptr);
    // A stopped copy of the other's frames, loop and frame duration.
    Xani(const Xani& other);
    // Takes the other's frames, loop and frame duration; the picture, the
    // playback position and the timer stay.
    Xani& operator=(const Xani& other);
    ~Xani() override;

    int loop() const { return m_loop; }
    void setLoop(int loop) { m_loop = loop; }
    int frameDuration() const { return m_frameDuration; }
    void setFrameDuration(int duration) { m_frameDuration = duration; }

    int frameCount() const { return m_frames.size(); }
    // A default frame for an index outside the list.
    XaniFrame frame(int index) const;
    // Returns the new number of frames.
    int addFrame(const XaniFrame& frame);
    // Does nothing for an index outside the list.
    void setFrame(int index, const XaniFrame& frame);
    void clear();

    // Writes the file in one piece; false when it could not be written
    // whole (the old file, if any, then stays).
    bool save(const QString& fileName, int quality = -1);
    // Checks the file's layout and logs its lengths and description; the
    // animation does not change. False when the file cannot be read or
    // does not have the layout.
    bool load(const QString& fileName);
    QString fileName() const { return m_fileName; }

    bool isPlaying() const { return m_timer.isActive(); }

public slots:
    // The first frame follows one interval after the start.
    void start();
    // Playback goes on from here at the next start.
    void stop();
    void nextFrame();
    // Shows the frame (a null picture for an index outside the list).
    void setCurrentIndex(int index);

signals:
    void frameChanged();

private:
    QString m_fileName;
    QTimer m_timer;
    int m_counter = 0;
    int m_loop = 1;
    int m_frameDuration = 1000;
    QVector<XaniFrame> m_frames;
};

} // namespace MGraphX
