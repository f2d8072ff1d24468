#pragma once

// The thread a group of methods belongs to, checked in Debug builds: the
// first thread that calls check() takes the role, and any other thread
// that calls it later fails an assertion. Release builds check nothing.

#include <QtGlobal>

#include <atomic>
#include <thread>

namespace QMMultiMedia {

class ThreadRole
{
public:
    explicit ThreadRole(const char* name)
        : m_name(name)
    {
    }

    void check() const
    {
#ifndef QT_NO_DEBUG
        const std::thread::id me = std::this_thread::get_id();
        std::thread::id holder;
        if (!m_holder.compare_exchange_strong(holder, me))
            Q_ASSERT_X(holder == me, m_name, "called on the wrong thread");
#endif
    }

private:
    const char* m_name;
    mutable std::atomic<std::thread::id> m_holder{};
};

} // namespace QMMultiMedia
