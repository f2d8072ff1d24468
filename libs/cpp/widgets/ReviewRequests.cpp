/*
 * Paces review requests with three counters kept in the settings store: how often requestReview
 * ran, how many dialogs were shown, and the date of the last one. A request passes only once per
 * run and only while the yearly limit holds. It then shows the dialog on the first eligible call
 * or on every requestPeriod-th call.
 */
#include "widgets/ReviewRequests.h"

#include "widgets/App.h"
#include "widgets/ReminderDialogs.h"
#include "widgets/ReviewRequestsInternal.h"

#include <climits>

namespace QMWidgets {

namespace {

const int requestsPerWindow = 3;
int requestPeriod = 2;
bool requestedThisRun = false;

const char* const callsKey = "RequestedReviewsCalls";
const char* const countKey = "RequestedReviewsCount";
const char* const dateKey = "RequestedReviewsLastDate";

QString today()
{
    return QDate::currentDate().toString(App::dateFormat());
}

} // namespace

void ReviewRequestsInternal::resetRun()
{
    requestedThisRun = false;
    requestPeriod = 2;
}

int reviewRequestCalls()
{
    return App::settingsInt(callsKey, 0, 0, INT_MAX);
}

int reviewRequestCount()
{
    return App::settingsInt(countKey, 0, 0, INT_MAX);
}

QDate lastReviewRequestDate()
{
    const QString text = App::settingsValue(dateKey, QString()).toString();
    // No stored date counts as today, so a fresh install starts at zero days.
    if (text.isEmpty())
        return QDate::currentDate();
    return QDate::fromString(text, App::dateFormat());
}

bool isReviewRequestLimitReached()
{
    const QDate last = lastReviewRequestDate();
    const qint64 days = last.isValid() ? last.daysTo(QDate::currentDate()) : 0;
    const int count = reviewRequestCount();
    // Example: with two shown and 200 days gone, the limit is not reached. With three shown and
    // 366 days gone, it is reached. At 367 days, all counters restart with today as the date and
    // the limit is lifted.
    if (count < requestsPerWindow && days <= 365)
        return false;
    if (days <= 366)
        return true;
    App::setSettingsValue(callsKey, 0);
    App::setSettingsValue(countKey, 0);
    App::setSettingsValue(dateKey, today());
    return false;
}

int reviewRequestsLeft()
{
    if (isReviewRequestLimitReached())
        return 0;
    return requestsPerWindow - reviewRequestCount();
}

void setReviewRequestPeriod(const int& period)
{
    requestPeriod = period < 1 ? 1 : period;
}

void showReviewRequestDialog()
{
    if (!App::settingsValue("AutoReminder", true).toBool())
        return;
    App* app = App::instance();
    // Deleted after use rather than left hidden under the main widget,
    // where every request would add one more.
    auto* dialog = new RateAppStoreDialog(app ? app->mainWidget() : nullptr);
    dialog->exec();
    const int state = dialog->state();
    delete dialog;
    if (state == ReminderStateDialog::Rate) {
        if (app)
            app->slotRateApp();
        App::setSettingsValue("AutoReminder", false);
    } else if (state == ReminderStateDialog::Never) {
        App::setSettingsValue("AutoReminder", false);
    }
}

void requestReview(bool force)
{
    if (requestedThisRun)
        return;
    requestedThisRun = true;
    if (isReviewRequestLimitReached())
        return;
    const int count = reviewRequestCount();
    const int calls = reviewRequestCalls();
    // With period 2, the dialog shows when calls is 0, 2, 4 and so on. The count is raised even
    // when AutoReminder keeps the dialog from appearing.
    if (count == 0 || force || calls % requestPeriod == 0) {
        showReviewRequestDialog();
        App::setSettingsValue(countKey, count + 1);
        App::setSettingsValue(dateKey, today());
    }
    // Wraps to 1 instead of overflowing.
    App::setSettingsValue(callsKey, calls == INT_MAX ? 1 : calls + 1);
}

} // namespace QMWidgets
