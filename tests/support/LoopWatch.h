#pragma once

// Watches the event loop of the thread it is made in: a timer that should
// fire every intervalMs, and the longest time that passed between two of
// its firings. A loop that was blocked shows as a long gap.

#include <QElapsedTimer>
#include <QTimer>

namespace TvTest {

class LoopWatch
{
public:
    explicit LoopWatch(int intervalMs = 20)
    {
        m_clock.start();
        m_timer.setInterval(intervalMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.elapsed();
            m_longest = qMax(m_longest, now - m_last);
            m_last = now;
        });
        m_timer.start();
    }

    // Up to now, the time since the last firing included.
    qint64 longestGapMs() const { return qMax(m_longest, m_clock.elapsed() - m_last); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

} // namespace TvTest
