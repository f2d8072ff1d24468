#include "MTools/Os.h"

// The platform-neutral part of Os; the desktop calls live in OsLinux.cpp.

namespace {
constexpr quint32 kEndSession = 22;
constexpr quint32 kPowerBroadcast = 536;
constexpr quintptr kPowerSuspend = 4;
constexpr quintptr kPowerResumeAutomatic = 18;
} // namespace

Os* Os::instance_ = nullptr;

Os::Os() = default;

Os::~Os()
{
    if (instance_ == this)
        instance_ = nullptr;
}

Os* Os::instance()
{
    if (!instance_)
        instance_ = new Os;
    return instance_;
}

bool Os::messageHook(const Message* message)
{
    if (message && instance_)
        instance_->handle(*message);
    return false;
}

void Os::handle(const Message& message)
{
    if (message.message == kEndSession) {
        emit atUserLogout();
    } else if (message.message == kPowerBroadcast) {
        if (message.wParam == kPowerSuspend && !standBy_) {
            standBy_ = true;
            emit atSwitchToStandBy();
        } else if (message.wParam == kPowerResumeAutomatic && standBy_) {
            standBy_ = false;
            emit atWakeUpFromStandBy();
        }
    }
}
