#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

// Pauses the calling code while events go on being processed, so the user
// interface stays responsive; code re-entered from those events runs before
// the pause returns. Call on a thread with an event dispatcher.
namespace MTools {

class Delay : public QObject
{
    Q_OBJECT
public:
    Delay();

    // Runs this object's event loop until msecs have passed or
    // slotUnblock() is called.
    void wait(int msecs);

public slots:
    // Ends the running wait at once.
    void slotUnblock();

private:
    QEventLoop m_loop;
    // One timer for every wait: restarting it drops the deadline of an
    // earlier wait that slotUnblock() ended, which would otherwise cut the
    // next wait short.
    QTimer m_timer;
};

// A pause in a local event loop of its own.
void wait(int msecs);

} // namespace MTools
