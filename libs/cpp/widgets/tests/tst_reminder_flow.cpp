// Quit counting and the reminders it shows, with real quits of the event
// loop and a driver that answers every modal reminder.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/ReminderDialogs.h"

#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <set>

using namespace QMWidgets;

namespace {

// Answers each modal dialog with a button caption chosen per quit, and
// records the quits at which one showed.
class Answerer : public QObject
{
    Q_OBJECT
public:
    // Gets the current quit number and returns the caption of the button to click.
    std::function<QString(int quit)> answer;
    QList<int> shownAt;
    // Holds class names rather than window titles, in the order the dialogs showed.
    QStringList titles;
    int quit = 0;

    Answerer()
    {
        // Polls every 10 ms; the timer keeps firing inside the nested event loop of a modal
        // dialog, which is how a blocking reminder gets answered.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // m_last stops the same dialog being answered again while it closes; because QPointer
            // turns null when the dialog is deleted, a new dialog at a reused address still counts
            // as new.
            if (!modal || modal == m_last)
                return;
            m_last = modal;
            shownAt << quit;
            titles << modal->metaObject()->className();
            DialogTest::click(modal, answer(quit));
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

// One quit of the program: the event loop runs and is told to end.
void quitOnce(Answerer& answerer)
{
    // Incremented before the loop runs, so a reminder shown during this quit is recorded under
    // this quit's number.
    ++answerer.quit;
    // The zero-delay timer queues the quit, so it runs from inside the loop that exec() starts,
    // and any reminder shows before exec() returns.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    qApp->exec();
}

// The -1 default tells an absent counter apart from any stored value.
int count() { return App::settingsValue("AutoReminderCount", -1).toInt(); }
// The default of true matches the dialogs, which show the never button when nothing is stored.
bool autoReminder() { return App::settingsValue("AutoReminder", true).toBool(); }

} // namespace

class TestReminderFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void laterKeepsTheCycle();
    void neverStopsCounting();
    void quitWithoutAskingSkipsTheDueReminder();
    void rateOpensTheRatingPage();
    void periodBelowOneShowsAtEveryQuit();
    void secondSetupStillCountsOnce();
    void kindChoice_data();
    void kindChoice();
    void kindByEditionAndDraws();
    void immediateRate();
    void delayedReminderSlots_data();
    void delayedReminderSlots();

private:
    QWidget m_page;
};

void TestReminderFlow::initTestCase()
{
    App::instance()->setIndependentBuild(true);
    App::instance()->setMainWidget(&m_page);
}

void TestReminderFlow::init()
{
    App::instance()->settings()->clear();
    // Each test starts from an empty store with period 2 and kinds mask 1, the rate reminder only.
    App::instance()->setupReminders(2, 1);
}

void TestReminderFlow::laterKeepsTheCycle()
{
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Later"); };
    for (int i = 1; i <= 6; ++i)
        quitOnce(answerer);
    // With period 2, six quits show at quits 2, 4 and 6, and the counter ends at 7: one more than
    // the number of quits.
    QCOMPARE(answerer.shownAt, (QList<int>{2, 4, 6}));
    QCOMPARE(answerer.titles.first(), QString("QMWidgets::RateAppStoreDialog"));
    QCOMPARE(count(), 7);
    QVERIFY(autoReminder());
    QVERIFY2(m_page.isVisible(), "the main widget is shown again for the reminder");
}

void TestReminderFlow::neverStopsCounting()
{
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Don't ask me again"); };
    quitOnce(answerer);
    quitOnce(answerer);
    QCOMPARE(answerer.shownAt, QList<int>{2});
    QCOMPARE(count(), 3);
    QVERIFY(!autoReminder());
    // Syncing first makes the key snapshot include pending writes, so the later comparison proves
    // that further quits write nothing at all.
    App::instance()->settings()->sync();
    const QStringList before = App::instance()->settings()->allKeys();
    for (int i = 0; i < 4; ++i)
        quitOnce(answerer);
    QCOMPARE(answerer.shownAt, QList<int>{2});
    QCOMPARE(count(), 3);
    QCOMPARE(App::instance()->settings()->allKeys(), before);
}

void TestReminderFlow::quitWithoutAskingSkipsTheDueReminder()
{
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Later"); };
    quitOnce(answerer);
    QCOMPARE(count(), 2);
    m_page.hide();

    // The second quit is due, but this one may not ask: nothing shows,
    // nothing is counted and the closed main window stays closed.
    ++answerer.quit;
    QTimer::singleShot(0, App::instance(), &App::quitWithoutAsking);
    qApp->exec();
    QCOMPARE(answerer.shownAt, QList<int>{});
    QCOMPARE(count(), 2);
    QVERIFY(autoReminder());
    QVERIFY(!m_page.isVisible());

    // The next ordinary quit reminds again.
    quitOnce(answerer);
    // The reminder skipped at quit 2 shows at quit 3, and the counter moves from 2 to 3 only now.
    QCOMPARE(answerer.shownAt, QList<int>{3});
    QCOMPARE(count(), 3);
}

void TestReminderFlow::rateOpensTheRatingPage()
{
    TvTest::LinkCatcher links;
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Rate It Now"); };
    quitOnce(answerer);
    // Quit 1 is not due, so no page is opened yet.
    QVERIFY(links.urls.isEmpty());
    quitOnce(answerer);
    QCOMPARE(links.urls.size(), 1);
    QCOMPARE(links.urls.first().toString(), App::appsPagesUrl() + "rate.php?appname=tempovisor");
    QVERIFY(!autoReminder());
    QCOMPARE(count(), 3);
}

void TestReminderFlow::periodBelowOneShowsAtEveryQuit()
{
    App::instance()->setupReminders(0, 1);
    // A period of zero or below is stored as 1.
    QCOMPARE(App::instance()->reminderPeriod(), 1);
    App::instance()->setupReminders(-5, 1);
    QCOMPARE(App::instance()->reminderPeriod(), 1);
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Later"); };
    for (int i = 0; i < 3; ++i)
        quitOnce(answerer);
    QCOMPARE(answerer.shownAt, (QList<int>{1, 2, 3}));
    // Three quits with period 1 show three reminders and leave the counter at 4.
    QCOMPARE(count(), 4);
}

void TestReminderFlow::secondSetupStillCountsOnce()
{
    App::instance()->setupReminders(2, 1);
    // Together with init() this is the third setup, yet one quit still moves the counter by
    // exactly one, from 1 to 2.
    App::instance()->setupReminders(2, 1);
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Later"); };
    quitOnce(answerer);
    QCOMPARE(count(), 2);
    quitOnce(answerer);
    QCOMPARE(count(), 3);
    QCOMPARE(answerer.shownAt, QList<int>{2});
}

void TestReminderFlow::kindChoice_data()
{
    // kinds is a bit mask, 1 for rate, 2 for tell and 4 for join; the chosen kind must be one of
    // the set bits.
    QTest::addColumn<int>("kinds");
    QTest::addColumn<QList<int>>("allowed");
    QTest::newRow("rate") << 1 << QList<int>{1};
    QTest::newRow("tell") << 2 << QList<int>{2};
    QTest::newRow("join") << 4 << QList<int>{4};
    QTest::newRow("rate tell") << 3 << QList<int>{1, 2};
    QTest::newRow("rate join") << 5 << QList<int>{1, 4};
    QTest::newRow("tell join") << 6 << QList<int>{2, 4};
    QTest::newRow("all three") << 7 << QList<int>{1, 2, 4};
}

void TestReminderFlow::kindChoice()
{
    QFETCH(int, kinds);
    QFETCH(QList<int>, allowed);
    std::set<int> seen;
    for (unsigned int r = 0; r < 12; ++r) {
        const int kind = App::chooseReminderKind(kinds, r);
        QVERIFY2(allowed.contains(kind), qPrintable(QString("kind %1 from draw %2").arg(kind).arg(r)));
        seen.insert(kind);
    }
    // The twelve draws 0 to 11 must reach every allowed kind, not just stay within the allowed
    // ones.
    QCOMPARE(int(seen.size()), allowed.size());
    for (int i = 0; i < 20; ++i) {
        // setupReminders makes its own draw, so twenty repetitions check that it too stays within
        // the mask.
        App::instance()->setupReminders(2, kinds);
        QVERIFY(allowed.contains(App::instance()->reminderKind()));
    }
}

void TestReminderFlow::kindByEditionAndDraws()
{
    QVERIFY(!App::isStoreEdition());
    App::instance()->setupReminders(2, 8);
    // Outside the store edition, a mask of 8 gives kind 2.
    QCOMPARE(App::instance()->reminderKind(), 2);
    // Tell and join pair: an even draw gives join.
    QCOMPARE(App::chooseReminderKind(6, 0), 4);
    QCOMPARE(App::chooseReminderKind(6, 1), 2);
    QCOMPARE(App::chooseReminderKind(7, 5), 4);
    // A mask of a single bit unknown to the rows above, 16, comes back unchanged.
    QCOMPARE(App::chooseReminderKind(16, 3), 16);

    // Kind 2 shows the share reminder, anything else the follow reminder.
    Answerer answerer;
    answerer.answer = [](int) { return QString("&Close"); };
    // Period 1 makes the very next quit show the reminder.
    App::instance()->setupReminders(1, 2);
    quitOnce(answerer);
    App::instance()->setupReminders(1, 4);
    quitOnce(answerer);
    QCOMPARE(answerer.titles,
             (QStringList{"QMWidgets::TellReminderDialog", "QMWidgets::JoinReminderDialog"}));
    // Close leaves the automatic reminders on.
    QVERIFY(autoReminder());
}

void TestReminderFlow::immediateRate()
{
    App::setSettingsValue("AutoReminderCount", 5);
    TvTest::LinkCatcher links;
    QPointer<QWidget> shown;
    // slotImmediatelyRate shows its dialog modally and blocks, so the answer has to be registered
    // beforehand.
    TvTest::whenModal([&shown](QWidget* w) {
        shown = w;
        DialogTest::click(w, "&Rate It Now");
    });
    App::instance()->slotImmediatelyRate();
    QCOMPARE(links.urls.size(), 1);
    QVERIFY(links.urls.first().toString().contains("rate.php?appname=tempovisor"));
    QVERIFY(!autoReminder());
    // The preset counter of 5 is untouched, so an immediate rate request does not count as a quit.
    QCOMPARE(count(), 5);
    QVERIFY2(shown.isNull(), "the dialog is deleted after use");
    // The dialog is neither alive nor left as a child of the main widget.
    QVERIFY(!m_page.findChild<RateAppStoreDialog*>());
}

void TestReminderFlow::delayedReminderSlots_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("rate") << "slotCallRateReminder" << "QMWidgets::RateAppStoreDialog";
    QTest::newRow("tell") << "slotCallTellReminder" << "QMWidgets::TellReminderDialog";
    QTest::newRow("join") << "slotCallJoinReminder" << "QMWidgets::JoinReminderDialog";
}

void TestReminderFlow::delayedReminderSlots()
{
    QFETCH(QString, slot);
    QFETCH(QString, dialog);
    App* app = App::instance();
    app->setupReminders(1, 1);
    app->setReminderDelay(30);
    QString shown;
    DialogTest::ModalDriver driver([&shown](QWidget* w) {
        shown = w->metaObject()->className();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The slot is called by its name from the data row; invokeMethod returns false if no such slot
    // exists.
    QVERIFY(QMetaObject::invokeMethod(app, slot.toLatin1().constData()));
    QVERIFY2(shown.isEmpty(), "the reminder waits for its delay");
    // QTRY_COMPARE spins the event loop until the delayed dialog shows or the wait times out.
    QTRY_COMPARE(shown, dialog);
    // Showing the reminder moves the counter from 1 to 2.
    QTRY_COMPARE(count(), 2);
    app->setReminderDelay(4000);
}

TV_TEST_MAIN_APP(TestReminderFlow)
#include "tst_reminder_flow.moc"
