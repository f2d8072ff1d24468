#pragma once

// A wake-up from a sound thread to the interface thread: raising it is one
// system call on an event counter, with no lock, allocation or event
// posting; the interface thread watches its descriptor and clears it.

namespace QMMultiMedia {

class EventSignal
{
public:
    EventSignal();
    ~EventSignal();
    EventSignal(const EventSignal&) = delete;
    EventSignal& operator=(const EventSignal&) = delete;

    // The descriptor to watch for reading; -1 when none could be made (the
    // watcher then has to poll).
    int fd() const { return m_fd; }
    // Any thread.
    void raise();
    // The watching thread, once woken.
    void clear();

private:
    int m_fd;
};

} // namespace QMMultiMedia
