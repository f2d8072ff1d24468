#include "MTools/Delay.h"

namespace MTools {

Delay::Delay()
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a pause must never be short.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Delay::slotUnblock);
}

void Delay::wait(int msecs)
{
    m_timer.start(msecs);
    m_loop.exec();
}

void Delay::slotUnblock()
{
    m_timer.stop();
    m_loop.exit(0);
}

void wait(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace MTools
