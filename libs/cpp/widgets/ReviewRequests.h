#pragma once

#include <QDate>

namespace QMWidgets {

// Asks for a review at a measured pace: at most once per run, on the first
// eligible call and then every period-th call, and at most three times in
// about a year. The counters live in the settings store.
void requestReview(bool force = false);
bool isReviewRequestLimitReached();
int reviewRequestsLeft();
// A period below 1 counts as 1.
void setReviewRequestPeriod(const int& period);
void showReviewRequestDialog();
int reviewRequestCalls();
int reviewRequestCount();
QDate lastReviewRequestDate();

} // namespace QMWidgets
