#pragma once

// For tests only: lets one process play several program runs.
namespace QMWidgets {
namespace ReviewRequestsInternal {

void resetRun();

} // namespace ReviewRequestsInternal
} // namespace QMWidgets
