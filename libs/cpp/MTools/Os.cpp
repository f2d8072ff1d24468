/*
 * Keeps the single Os object in m_instance and turns hooked platform messages into its signals.
 * m_standBy makes suspend and resume signals alternate.
 */
#include "MTools/Os.h"

// The platform-neutral part of Os; the desktop calls live in OsLinux.cpp.

namespace {
constexpr quint32 kEndSession = 22;
constexpr quint32 kPowerBroadcast = 536;
constexpr quintptr kPowerSuspend = 4;
constexpr quintptr kPowerResumeAutomatic = 18;
} // namespace

Os* Os::m_instance = nullptr;

Os::Os() = default;

Os::~Os()
{
    // The pointer is cleared only when it points at this object, so a later instance() builds a
    // new object instead of returning a deleted one.
    if (m_instance == this)
        m_instance = nullptr;
}

Os* Os::instance()
{
    if (!m_instance)
        m_instance = new Os;
    return m_instance;
}

bool Os::messageHook(const Message* message)
{
    // The hook never creates the object: messages arriving before the first instance() call are
    // ignored.
    if (message && m_instance)
        m_instance->handle(*message);
    return false;
}

void Os::handle(const Message& message)
{
    if (message.message == kEndSession) {
        emit atUserLogout();
    } else if (message.message == kPowerBroadcast) {
        if (message.wParam == kPowerSuspend && !m_standBy) {
            m_standBy = true;
            emit atSwitchToStandBy();
        } else if (message.wParam == kPowerResumeAutomatic && m_standBy) {
            m_standBy = false;
            emit atWakeUpFromStandBy();
        }
    }
}
