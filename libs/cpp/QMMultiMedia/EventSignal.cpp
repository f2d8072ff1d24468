#include "QMMultiMedia/EventSignal.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace QMMultiMedia {

EventSignal::EventSignal()
    : m_fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

EventSignal::~EventSignal()
{
    if (m_fd >= 0)
        close(m_fd);
}

void EventSignal::raise()
{
    if (m_fd < 0)
        return;
    const std::uint64_t one = 1;
    // A full counter already wakes the watcher; nothing to do on failure.
    [[maybe_unused]] const ssize_t written = write(m_fd, &one, sizeof one);
}

void EventSignal::clear()
{
    if (m_fd < 0)
        return;
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = read(m_fd, &count, sizeof count);
}

} // namespace QMMultiMedia
