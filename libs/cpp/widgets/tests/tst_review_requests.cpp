// The review-request counter: once per run, the period, the yearly window
// and its reset, and the stored counters.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/ReminderDialogs.h"
#include "widgets/ReviewRequests.h"
#include "widgets/ReviewRequestsInternal.h"

#include <QSettings>
#include <climits>

using namespace QMWidgets;

class TestReviewRequests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { App::instance()->setIndependentBuild(true); }
    void init();
    void requests_data();
    void requests();
    void secondCallInTheSameRunDoesNothing();
    void answersTurnTheRemindersOff_data();
    void answersTurnTheRemindersOff();
    void requestsLeft();
    void callsWrapAtTheLargestInt();
    void paceOverRuns();

private:
    // Runs one request, answering a shown dialog with Later; returns
    // whether it showed.
    static bool request(bool force);
};

void TestReviewRequests::init()
{
    App::instance()->settings()->clear();
    // The store and the once-per-run marker are both reset, so every test function starts as a
    // first call in a fresh install.
    ReviewRequestsInternal::resetRun();
}

bool TestReviewRequests::request(bool force)
{
    bool shown = false;
    // The driver lives only until request() returns, and shown is set only for the rate dialog, so
    // no other modal counts as a request.
    DialogTest::ModalDriver driver([&shown](QWidget* w) {
        shown = qobject_cast<RateAppStoreDialog*>(w) != nullptr;
        DialogTest::click(w, "&Later");
    });
    requestReview(force);
    return shown;
}

void TestReviewRequests::requests_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("daysAgo"); // -1: no date stored
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("autoReminder");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("countAfter");
    QTest::addColumn<int>("callsAfter");
    QTest::addColumn<bool>("dateToday");
    // With period 2 the stored calls value decides: 4 shows and moves to 5, while 3 only moves to
    // 4. A date 367 days old resets count and calls to 1, which 366 days does not, and with
    // reminders off nothing shows but the counters still restart at 1.
    QTest::newRow("fresh store") << 0 << 0 << -1 << 2 << true << true << 1 << 1 << true;
    QTest::newRow("count 3, 366 days") << 3 << 4 << 366 << 2 << true << false << 3 << 4 << false;
    QTest::newRow("count 3, 367 days: reset") << 3 << 4 << 367 << 2 << true << true << 1 << 1 << true;
    QTest::newRow("count 1, 366 days") << 1 << 4 << 366 << 2 << true << false << 1 << 4 << false;
    QTest::newRow("count 1, 365 days, odd calls") << 1 << 3 << 365 << 2 << true << false << 1 << 4 << false;
    QTest::newRow("count 1, even calls") << 1 << 4 << 10 << 2 << true << true << 2 << 5 << true;
    QTest::newRow("reminders off") << 0 << 0 << -1 << 2 << false << false << 1 << 1 << true;
    QTest::newRow("period 0, count 1, calls 5") << 1 << 5 << 3 << 0 << true << true << 2 << 6 << true;
    QTest::newRow("date in the future") << 1 << 2 << -30 << 2 << true << true << 2 << 3 << true;
}

void TestReviewRequests::requests()
{
    QFETCH(int, count);
    QFETCH(int, calls);
    QFETCH(int, daysAgo);
    QFETCH(int, period);
    QFETCH(bool, autoReminder);
    QFETCH(bool, shown);
    QFETCH(int, countAfter);
    QFETCH(int, callsAfter);
    QFETCH(bool, dateToday);
    const QDate today = QDate::currentDate();
    // Zero values are left unwritten, so those rows test absent keys rather than stored zeros.
    if (count)
        App::setSettingsValue("RequestedReviewsCount", count);
    if (calls)
        App::setSettingsValue("RequestedReviewsCalls", calls);
    const QDate stored = today.addDays(-daysAgo);
    // For daysAgo -1 the date is computed but never written; a negative daysAgo other than -1,
    // such as -30, stores a date in the future.
    if (daysAgo != -1)
        App::setSettingsValue("RequestedReviewsLastDate", stored.toString("yyyy-MM-dd"));
    App::setSettingsValue("AutoReminder", autoReminder);
    setReviewRequestPeriod(period);

    QCOMPARE(request(false), shown);
    QCOMPARE(reviewRequestCount(), countAfter);
    QCOMPARE(reviewRequestCalls(), callsAfter);
    // When nothing shows, the stored date stays as it was.
    QCOMPARE(lastReviewRequestDate(), dateToday ? today : stored);
    // Answering Later leaves AutoReminder at whatever the row stored.
    QCOMPARE(App::settingsValue("AutoReminder").toBool(), autoReminder);
}

void TestReviewRequests::secondCallInTheSameRunDoesNothing()
{
    QVERIFY(request(false));
    // Even a forced request does nothing a second time within the same run.
    QVERIFY(!request(true));
    QCOMPARE(reviewRequestCount(), 1);
    QCOMPARE(reviewRequestCalls(), 1);
}

void TestReviewRequests::answersTurnTheRemindersOff_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("autoAfter");
    QTest::addColumn<int>("links");
    QTest::newRow("rate") << "&Rate It Now" << false << 1;
    QTest::newRow("never") << "&Don't ask me again" << false << 0;
    QTest::newRow("later") << "&Later" << true << 0;
}

void TestReviewRequests::answersTurnTheRemindersOff()
{
    QFETCH(QString, answer);
    QFETCH(bool, autoAfter);
    QFETCH(int, links);
    TvTest::LinkCatcher catcher;
    DialogTest::ModalDriver driver([answer](QWidget* w) { DialogTest::click(w, answer); });
    showReviewRequestDialog();
    // The driver counts the modal dialogs it answered; exactly one showed.
    QCOMPARE(driver.count, 1);
    QCOMPARE(App::settingsValue("AutoReminder", true).toBool(), autoAfter);
    QCOMPARE(catcher.urls.size(), links);
}

void TestReviewRequests::requestsLeft()
{
    // A fresh store leaves 3 requests; a stored count of 2 within the window leaves 1.
    QCOMPARE(reviewRequestsLeft(), 3);
    App::setSettingsValue("RequestedReviewsCount", 2);
    App::setSettingsValue("RequestedReviewsLastDate", QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(reviewRequestsLeft(), 1);
    App::setSettingsValue("RequestedReviewsCount", 3);
    QCOMPARE(reviewRequestsLeft(), 0);
    App::setSettingsValue("RequestedReviewsLastDate", "not a date");
    QCOMPARE(lastReviewRequestDate(), QDate());
    // An unreadable date reads as a null QDate, and with a count of 3 no requests are left.
    QCOMPARE(reviewRequestsLeft(), 0);
}

void TestReviewRequests::callsWrapAtTheLargestInt()
{
    App::setSettingsValue("RequestedReviewsCount", 1);
    // Reminders are off, so no dialog shows, and the calls counter wraps from INT_MAX to 1 instead
    // of overflowing.
    App::setSettingsValue("RequestedReviewsCalls", INT_MAX);
    App::setSettingsValue("AutoReminder", false);
    request(false);
    QCOMPARE(reviewRequestCalls(), 1);
}

void TestReviewRequests::paceOverRuns()
{
    // One call per run, default period: requests at runs 1, 3 and 5, then
    // the window is used up.
    QList<int> shownAt;
    for (int run = 1; run <= 8; ++run) {
        // Resetting the run marker each time makes every iteration act as a new program start.
        ReviewRequestsInternal::resetRun();
        if (request(false))
            shownAt << run;
    }
    // Runs 1, 3 and 5 show; after the third request the yearly limit of 3 is reached, so runs 7
    // and 8 show nothing.
    QCOMPARE(shownAt, (QList<int>{1, 3, 5}));
    QCOMPARE(reviewRequestCount(), 3);
}

TV_TEST_MAIN_APP(TestReviewRequests)
#include "tst_review_requests.moc"
