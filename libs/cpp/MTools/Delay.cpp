#include "MTools/Delay.h"

namespace MTools {

Delay::Delay()
{
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a pause must never be short.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, SIGNAL(timeout()), this, SLOT(slotUnblock()));
}

void Delay::wait(int msecs)
{
    timer_.start(msecs);
    loop_.exec();
}

void Delay::slotUnblock()
{
    timer_.stop();
    loop_.exit(0);
}

void wait(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, Qt::PreciseTimer, &loop, SLOT(quit()));
    loop.exec();
}

} // namespace MTools
