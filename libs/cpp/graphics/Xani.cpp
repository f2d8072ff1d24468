/*
 * Keeps an animation's frames and plays them. Each timer tick copies the next frame's picture into
 * the object's own QImage and emits frameChanged.
 */
#include "graphics/Xani.h"

namespace MGraphX {

Xani::Xani(QObject* parent)
    : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &Xani::nextFrame);
}

Xani::Xani(const Xani& other)
    : QObject(nullptr)
    , QImage()
    , m_loop(other.m_loop)
    , m_frameDuration(other.m_frameDuration)
    , m_frames(other.m_frames)
{
    // A copy gets its own timer, which must be connected again.
    connect(&m_timer, &QTimer::timeout, this, &Xani::nextFrame);
}

Xani& Xani::operator=(const Xani& other)
{
    m_loop = other.m_loop;
    m_frameDuration = other.m_frameDuration;
    m_frames = other.m_frames;
    return *this;
}

Xani::~Xani() = default;

XaniFrame Xani::frame(int index) const
{
    return index >= 0 && index < m_frames.size() ? m_frames.at(index) : XaniFrame();
}

int Xani::addFrame(const XaniFrame& frame)
{
    m_frames.append(frame);
    return m_frames.size();
}

void Xani::setFrame(int index, const XaniFrame& frame)
{
    if (index >= 0 && index < m_frames.size())
        m_frames[index] = frame;
}

void Xani::clear()
{
    m_frames.clear();
}

void Xani::start()
{
    m_timer.setInterval(1000);
    m_timer.start();
}

void Xani::stop()
{
    m_timer.stop();
}

void Xani::nextFrame()
{
    // With no frames the timer stops, so isPlaying turns false.
    if (m_frames.isEmpty()) {
        m_timer.stop();
        return;
    }
    // The counter wraps at the frame count, also after frames were removed. With 3 frames, the
    // ticks show 0, 1, 2, 0.
    if (m_counter >= m_frames.size())
        m_counter = 0;
    setCurrentIndex(m_counter);
    ++m_counter;
}

void Xani::setCurrentIndex(int index)
{
    QImage::operator=(frame(index).image());
    emit frameChanged();
}

} // namespace MGraphX
