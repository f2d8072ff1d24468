// The update check against scripted primary and secondary services on
// 127.0.0.1: when the automatic check asks, what it stores, when the
// secondary service is asked, and what the user is shown.
#include "AppTestMain.h"
#include "HttpServer.h"
#include "config/ServiceConfig.h"
#include "widgets/UpdateCheck.h"

#include <QAbstractButton>
#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <functional>

using TvTest::HttpServer;
using QMWidgets::UpdateCheck;
// Registers the response type with the meta-type system so it can be a column in a QTest data
// table and be read back by QFETCH.
Q_DECLARE_METATYPE(TvTest::HttpServer::Response)

namespace {
// The only path the check requests on either service; each test compares a server's recorded
// targets against this one entry.
const QString kPath = "/apps/buildsinfo/tempovisor_linux";
// A build text with blanks and line breaks around its fields and build 9.1; the tests expect the
// check to report it as newer and name 9.1 in the dialog.
const QByteArray kNewer = "build: 9.1;\ndate: 2099-01-01;\nwindows: 00_90\n";
// The same fields written without blanks and with build 1.0; the tests expect no dialog and no
// change of the stored date from it.
const QByteArray kNotNewer = "build:1.0;date:2001-01-01;windows:all";

// Watches for the update dialog while it exists: records what each one
// showed and closes it as soon as it is up.
class DialogWatch : public QObject
{
    Q_OBJECT
public:
    // The filter sits on the whole application, so the Show event of any widget, including a
    // dialog opened deep inside a call, passes through it.
    DialogWatch() { qApp->installEventFilter(this); }
    // Removing the filter when the watch leaves scope stops it from recording dialogs opened by
    // later tests.
    ~DialogWatch() override { qApp->removeEventFilter(this); }

    // Counts Show events of widgets named UpdateDialog; a dialog shown twice counts twice.
    int shown = 0;
    // Label texts of every matching dialog are appended, so this holds the text of all dialogs
    // shown during the watch.
    QString text;
    // Runs while the dialog is still up, before its close is queued, so a test can read state at
    // that moment.
    std::function<void()> onShow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The match is on the object name alone, so any widget named UpdateDialog counts, whatever
        // its class.
        if (event->type() == QEvent::Show && watched->objectName() == "UpdateDialog") {
            auto* dialog = static_cast<QWidget*>(watched);
            ++shown;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                text += label->text();
            if (onShow)
                onShow();
            // The close is queued for the next event loop turn, which is the dialog's own loop
            // when it is modal, so the show finishes first; using the dialog as context drops the
            // call if the dialog is already gone.
            QTimer::singleShot(0, dialog, &QWidget::close);
        }
        // Returning false lets the Show event reach the dialog as usual.
        return false;
    }
};
} // namespace

class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void automaticSchedule_data();
    void automaticSchedule();
    void newerBuildIsAnnouncedThenDated();
    void fallbackToSecondary_data();
    void fallbackToSecondary();
    void onDemandAnswersAlways_data();
    void onDemandAnswersAlways();
    void applicationCommandFollowsEdition();

private:
    std::unique_ptr<HttpServer> primary;
    std::unique_ptr<HttpServer> secondary;
};

void TestUpdateCheck::init()
{
    // init runs before every test function and every data row, so each one gets fresh servers with
    // no routes and no recorded requests.
    primary.reset(new HttpServer);
    secondary.reset(new HttpServer);
    QVERIFY(primary->listen());
    QVERIFY(secondary->listen());
    // Primary, secondary and third address all point at the local servers; the third is the
    // primary base with a trailing slash.
    TvConfig::setServiceAddresses(primary->baseUrl(), secondary->baseUrl(), primary->baseUrl() + "/");
    // Clearing the settings removes the last check date and other stored values left by an earlier
    // row.
    QMWidgets::App::instance()->settings()->clear();
}

void TestUpdateCheck::cleanup()
{
    // Points every address away from the servers that are about to be destroyed, so no later code
    // reaches them.
    TvConfig::setServiceAddresses("http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:1/");
}

void TestUpdateCheck::automaticSchedule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("storedAfter");
    const QDate today = QDate::currentDate();
    // A negative count gives a later day: daysAgo(-30) is thirty days after today.
    auto daysAgo = [today](int days) { return today.addDays(-days).toString("yyyy-MM-dd"); };
    // A null string skips setLastUpdateCheck, leaving the store empty after init.
    QTest::newRow("empty store: only today is stored") << QString() << false << daysAgo(0);
    QTest::newRow("unreadable date: only today is stored") << "14.12.2026" << false << daysAgo(0);
    // Five days is the last day without a request; the next row, six days, is the first with one.
    QTest::newRow("5 days") << daysAgo(5) << false << daysAgo(5);
    // The primary answers a build that is not newer, so the stored date is left as it was.
    QTest::newRow("6 days, nothing newer: date stays") << daysAgo(6) << true << daysAgo(6);
    QTest::newRow("a year") << daysAgo(365) << true << daysAgo(365);
    // A stored date after today is kept and no request is made.
    QTest::newRow("in the future") << daysAgo(-30) << false << daysAgo(-30);
}

void TestUpdateCheck::automaticSchedule()
{
    QFETCH(QString, stored);
    QFETCH(bool, asks);
    QFETCH(QString, storedAfter);
    primary->route(kPath, HttpServer::Response::ok(kNotNewer));
    // Only a non-null string is stored; an empty store is not the same as a stored empty string
    // here.
    if (!stored.isNull())
        UpdateCheck::setLastUpdateCheck(stored);
    DialogWatch watch;
    UpdateCheck check;
    check.automaticCheck();
    // When no request is expected the primary must have recorded nothing at all.
    QCOMPARE(primary->targets(), asks ? QStringList{kPath} : QStringList());
    // In every row the secondary stays unasked, because the primary either answers or is not
    // asked.
    QVERIFY(secondary->targets().isEmpty());
    QCOMPARE(UpdateCheck::lastUpdateCheck(), storedAfter);
    // No row shows a dialog: either nothing is asked or the answer is not newer.
    QCOMPARE(watch.shown, 0);
}

void TestUpdateCheck::newerBuildIsAnnouncedThenDated()
{
    primary->route(kPath, HttpServer::Response::ok(kNewer));
    const QString sixDaysAgo = QDate::currentDate().addDays(-6).toString("yyyy-MM-dd");
    UpdateCheck::setLastUpdateCheck(sixDaysAgo);
    QString storedWhileShown;
    DialogWatch watch;
    // Captures the stored date at the moment the dialog appears, before the queued close runs.
    watch.onShow = [&storedWhileShown] { storedWhileShown = UpdateCheck::lastUpdateCheck(); };
    UpdateCheck check;
    check.automaticCheck();
    QCOMPARE(watch.shown, 1);
    QVERIFY(watch.text.contains("The newer version 9.1 of Tempovisor is available."));
    // The date is stored only once the dialog has closed.
    QCOMPARE(storedWhileShown, sixDaysAgo);
    QCOMPARE(UpdateCheck::lastUpdateCheck(), QDate::currentDate().toString("yyyy-MM-dd"));
    // The build read from the answer is kept and can be read back.
    QCOMPARE(UpdateCheck::remoteBuild(), QString("9.1"));

    // The next start, the same day, does not ask again.
    primary->clearRequests();
    // The same object checks again with today now stored, which falls inside the five-day window.
    check.automaticCheck();
    QVERIFY(primary->targets().isEmpty());
    // Still one dialog: the second check showed nothing.
    QCOMPARE(watch.shown, 1);
}

void TestUpdateCheck::fallbackToSecondary_data()
{
    QTest::addColumn<HttpServer::Response>("first");
    QTest::addColumn<bool>("asksSecondary");
    QTest::addColumn<bool>("newer");

    // The row with this response expects the check to wait at least its 300 ms timeout before
    // turning to the secondary.
    HttpServer::Response silent = HttpServer::Response::silent();
    QByteArray large = kNewer;
    // 100 KiB of blanks after a readable build; both the plain and the chunked rows expect the
    // check to give up on the primary and ask the secondary.
    large.append(QByteArray(100 * 1024, ' '));
    HttpServer::Response largeChunked = HttpServer::Response::ok(large);
    largeChunked.chunked = true;

    QTest::newRow("primary answers") << HttpServer::Response::ok(kNewer) << false << true;
    // An empty 200 and a 404 both fall through to the secondary, whose newer build makes the
    // result true.
    QTest::newRow("primary 200 empty") << HttpServer::Response::ok(QByteArray()) << true << true;
    QTest::newRow("primary 404") << HttpServer::Response::withStatus(404) << true << true;
    // Unreadable text from the primary ends the check with false and the secondary unasked, unlike
    // the empty and 404 rows.
    QTest::newRow("primary garbage") << HttpServer::Response::ok("<html>maintenance</html>") << false << false;
    // The explicit length 7 keeps the bytes after the leading NUL; this row expects a fallback to
    // the secondary.
    QTest::newRow("primary NUL first") << HttpServer::Response::ok(QByteArray("\0build:", 7)) << true << true;
    QTest::newRow("primary silent") << silent << true << true;
    QTest::newRow("primary 100 KiB") << HttpServer::Response::ok(large) << true << true;
    QTest::newRow("primary 100 KiB chunked") << largeChunked << true << true;
}

void TestUpdateCheck::fallbackToSecondary()
{
    QFETCH(HttpServer::Response, first);
    QFETCH(bool, asksSecondary);
    QFETCH(bool, newer);
    primary->route(kPath, first);
    secondary->route(kPath, HttpServer::Response::ok(kNewer));
    UpdateCheck check;
    // Caps each wait at 300 ms so the silent row ends quickly and its elapsed time can be checked.
    check.setTimeoutMs(300);
    QElapsedTimer clock;
    clock.start();
    // The check answers directly with a bool once every request it needs has finished.
    QCOMPARE(check.isNewerBuildAvailable(), newer);
    QCOMPARE(primary->targets(), QStringList{kPath});
    QCOMPARE(secondary->targets(), asksSecondary ? QStringList{kPath} : QStringList());
    // Only the silent row checks the clock, proving the timeout was waited out.
    if (first.kind == HttpServer::Response::Silent)
        QVERIFY(clock.elapsed() >= 300);
}

void TestUpdateCheck::onDemandAnswersAlways_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("says");
    // On demand a dialog is shown whatever the answer; only its text differs.
    QTest::newRow("newer") << kNewer << "The newer version 9.1 of Tempovisor is available.";
    QTest::newRow("not newer") << kNotNewer << "You are using the latest version available.";
    // With no route set on the primary the dialog still appears and says the version is current.
    QTest::newRow("no service") << QByteArray() << "You are using the latest version available.";
}

void TestUpdateCheck::onDemandAnswersAlways()
{
    QFETCH(QByteArray, answer);
    QFETCH(QString, says);
    // An empty answer leaves the primary without a route, giving the no-service row.
    if (!answer.isEmpty())
        primary->route(kPath, HttpServer::Response::ok(answer));
    const QString yesterday = QDate::currentDate().addDays(-1).toString("yyyy-MM-dd");
    UpdateCheck::setLastUpdateCheck(yesterday);
    DialogWatch watch;
    UpdateCheck check;
    check.checkOnDemand();
    QCOMPARE(watch.shown, 1);
    // On failure the collected dialog text is printed.
    QVERIFY2(watch.text.contains(says), qPrintable(watch.text));
    // The five-day rule is not consulted and the date is not touched.
    QCOMPARE(UpdateCheck::lastUpdateCheck(), yesterday);
}

void TestUpdateCheck::applicationCommandFollowsEdition()
{
    primary->route(kPath, HttpServer::Response::ok(kNewer));
    QMWidgets::App* app = QMWidgets::App::instance();
    DialogWatch watch;
    // The test fails unless this debug message is logged by the next call.
    QTest::ignoreMessage(QtDebugMsg, "Not implemented");
    // Outside the independent build the command only logs that message: no request and no dialog.
    app->slotCheckUpdate();
    QCOMPARE(watch.shown, 0);
    QVERIFY(primary->targets().isEmpty());

    // The settings were cleared by init, a state in which automaticCheck makes no request, yet
    // here the primary is asked and a dialog is shown.
    app->setIndependentBuild(true);
    app->slotCheckUpdate();
    // Reset at once so later tests see the default edition.
    app->setIndependentBuild(false);
    QCOMPARE(watch.shown, 1);
    QCOMPARE(primary->targets(), QStringList{kPath});
}

TV_TEST_MAIN_APP(TestUpdateCheck)
#include "tst_update_check.moc"
