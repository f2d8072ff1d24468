// The application object's link and mail commands, the More menu's link
// entries, synthetic clicks, the file-open hook, activation and the
// dimming overlay of the main widget.
#include "TempovisorTestMain.h"
#include "widgets/BlenderWidget.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QFileOpenEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QUrlQuery>

using QMWidgets::App;

// Each test function runs against the one TempovisorApp that TV_TEST_MAIN_TEMPOVISOR creates,
// reached through App::instance(). State set on it therefore carries over between functions unless
// init resets it.
class TestAppLinks : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rateLink();
    void contactMail_data();
    void contactMail();
    void tellMail();
    void supportPage_data();
    void supportPage();
    void privacyPolicy();
    void moreMenuEntryOpensOnce();
    void emptyStoreFormAddsNothing();
    void postMouseClickAtMiddle();
    void fileOpenEvent();
    void activation();
    void blendMainWidget();

private:
    App* app() { return App::instance(); }
    // Decodes fully, so that characters sent percent-encoded, such as & or #, compare as the plain
    // characters the test expects.
    QString query(const QUrl& url, const QString& key)
    {
        return QUrlQuery(url).queryItemValue(key, QUrl::FullyDecoded);
    }
};

// QtTest calls init before every test function. Resetting the name, version and both links keeps a
// value set by one function from changing the URLs the next one expects.
void TestAppLinks::init()
{
    QCoreApplication::setApplicationName("Tempovisor");
    QCoreApplication::setApplicationVersion("1.9");
    app()->setProductUrl(QString());
    app()->setPrivacyPolicyUrl(QString());
}

void TestAppLinks::rateLink()
{
    TvTest::LinkCatcher catcher;
    app()->slotRateApp();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), App::appsPagesUrl() + "rate.php?appname=tempovisor");
}

void TestAppLinks::contactMail_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("plain") << "1.9";
    // Unencoded, & would start a new query item and # a fragment. contactMail checks that the
    // subject comes back whole and that the URL has no fragment.
    QTest::newRow("characters that would cut the link") << "1.9 & more #2";
}

void TestAppLinks::contactMail()
{
    QFETCH(QString, version);
    QCoreApplication::setApplicationVersion(version);
    TvTest::LinkCatcher catcher;
    app()->slotContactUs();
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QCOMPARE(url.scheme(), QString("mailto"));
    QCOMPARE(url.path(), App::contactAddress());
    QCOMPARE(query(url, "subject"),
             "Contact (Tempovisor " + version + ") " + App::osName() + " " + app()->language() + " I");
    QVERIFY(QUrlQuery(url).hasQueryItem("body"));
    // The body item must be present, but with an empty value.
    QCOMPARE(query(url, "body"), QString());
    QVERIFY(!url.hasFragment());
}

void TestAppLinks::tellMail()
{
    app()->setProductUrl("https://www.tempovisor.example/org/tempovisor");
    TvTest::LinkCatcher catcher;
    app()->slotTellFriend();
    QCOMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QCOMPARE(url.scheme(), QString("mailto"));
    QCOMPARE(url.path(), QString());
    QCOMPARE(query(url, "subject"), QString("Check out the cool Tempovisor app!"));
    QCOMPARE(query(url, "body"), QString("Tempovisor - https://www.tempovisor.example/org/tempovisor"));

    // With no product link, the body falls back to App::siteUrl() followed by the lower-case
    // application name.
    app()->setProductUrl(QString());
    catcher.clear();
    app()->slotTellFriend();
    QCOMPARE(query(catcher.urls.first(), "body"), "Tempovisor - " + App::siteUrl() + "tempovisor");
}

void TestAppLinks::supportPage_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("opened");
    QTest::newRow("product page") << "https://www.tempovisor.example/de/tempovisor"
                                  << "https://www.tempovisor.example/de/tempovisor";
    QTest::newRow("no product link: the site") << "" << App::siteUrl();
}

void TestAppLinks::supportPage()
{
    QFETCH(QString, product);
    QFETCH(QString, opened);
    app()->setProductUrl(product);
    TvTest::LinkCatcher catcher;
    app()->slotSupportPage();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), opened);
}

void TestAppLinks::privacyPolicy()
{
    TvTest::LinkCatcher catcher;
    app()->slotShowPrivacyPolicy();
    // init cleared the privacy-policy link, and an empty link opens nothing.
    QVERIFY(catcher.urls.isEmpty());
    app()->setPrivacyPolicyUrl("https://www.tempovisor.example/tempovisor-privacy-policy/");
    app()->slotShowPrivacyPolicy();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), QString("https://www.tempovisor.example/tempovisor-privacy-policy/"));
}

void TestAppLinks::moreMenuEntryOpensOnce()
{
    QMWidgets::PromoMenuBar bar;
    bar.addLinkApp(QPixmap(), "First", "https://apps.tempovisor.example/crosspromo.php?appname=a");
    bar.addLinkApp(QPixmap(), "Second", "https://apps.tempovisor.example/crosspromo.php?appname=b");
    QCOMPARE(bar.moreMenuActions().size(), 2);
    TvTest::LinkCatcher catcher;
    bar.moreMenuActions().at(1)->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), QString("https://apps.tempovisor.example/crosspromo.php?appname=b"));
}

void TestAppLinks::emptyStoreFormAddsNothing()
{
    QMWidgets::PromoMenuBar bar;
    bar.addLinkApp(QPixmap(), "Nothing", QString());
    // A link app with an empty link adds no entry. The store form builds its link from
    // App::storePagesUrl(), the lower-cased name and the id.
    QVERIFY(bar.moreMenuActions().isEmpty());
    bar.addStoreApp(QPixmap(), "Store", "TobrineTuner", "123456");
    QCOMPARE(bar.moreMenuActions().size(), 1);
    TvTest::LinkCatcher catcher;
    bar.moreMenuActions().first()->trigger();
    QCOMPARE(catcher.urls.first().toString(), App::storePagesUrl() + "app/tobrinetuner/123456?ls=1&mt=12");
}

namespace {
// Records the type and position of each press and release that reaches the watched widget.
// Returning false lets every event continue on to the widget.
class ClickRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QPair<QEvent::Type, QPoint>> events;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
            events.append({e->type(), static_cast<QMouseEvent*>(e)->pos()});
        return false;
    }
};
} // namespace

void TestAppLinks::postMouseClickAtMiddle()
{
    QWidget widget;
    widget.resize(101, 40);
    ClickRecorder recorder;
    widget.installEventFilter(&recorder);
    // A negative coordinate means the middle: x -1 on a width of 101 becomes 101 / 2 = 50, while y
    // 10 is kept.
    App::postMouseClick(&widget, -1, 10);
    QVERIFY(recorder.events.isEmpty()); // posted, not sent
    QCoreApplication::processEvents();
    QCOMPARE(recorder.events.size(), 2);
    QCOMPARE(recorder.events.at(0).first, QEvent::MouseButtonPress);
    QCOMPARE(recorder.events.at(0).second, QPoint(50, 10));
    QCOMPARE(recorder.events.at(1).first, QEvent::MouseButtonRelease);
    QCOMPARE(recorder.events.at(1).second, QPoint(50, 10));
    // The same rule through clickPosition: x 7 is kept, and y -3 on a height of 40 becomes 20.
    QCOMPARE(App::clickPosition(&widget, 7, -3), QPoint(7, 20));
    App::postMouseClick(nullptr, 1, 1); // nothing to do, no crash
}

void TestAppLinks::fileOpenEvent()
{
    QSignalSpy spy(app(), &App::fileOpenRequest);
    QFileOpenEvent event(QStringLiteral("/music/song.wav"));
    // sendEvent returns what the application's event handler returned; true means it took the
    // event, which it does here by emitting fileOpenRequest with the path.
    QVERIFY(QCoreApplication::sendEvent(app(), &event));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().first().toString(), QString("/music/song.wav"));
}

void TestAppLinks::activation()
{
    QSignalSpy activated(app(), &App::applicationActivated);
    QSignalSpy deactivated(app(), &App::applicationDeactivated);
    QEvent off(QEvent::ApplicationDeactivate);
    // Each event flips isDeactivated and emits its own signal exactly once.
    QCoreApplication::sendEvent(app(), &off);
    QVERIFY(app()->isDeactivated());
    QEvent on(QEvent::ApplicationActivate);
    QCoreApplication::sendEvent(app(), &on);
    QVERIFY(!app()->isDeactivated());
    QCOMPARE(deactivated.size(), 1);
    QCOMPARE(activated.size(), 1);
}

void TestAppLinks::blendMainWidget()
{
    QWidget page;
    page.resize(540, 765);
    auto* child = new QLabel("content", &page);
    // setMainWidget gives the page a BlenderWidget child named MainWidgetBlender. Raising the
    // label afterwards shows that turning the blend on brings the blender back to the top.
    app()->setMainWidget(&page);
    auto* blender = page.findChild<QMWidgets::BlenderWidget*>("MainWidgetBlender");
    QVERIFY(blender);
    QCOMPARE(app()->mainWidget(), &page);
    page.show();
    child->raise();
    QVERIFY(blender->isHidden());

    // Turning the blend on shows the blender at the page's full size, last among the children and
    // so drawn above them, and it takes the page's centre point (270, 380).
    app()->slotSetBlendMainWidget(true);
    QVERIFY(blender->isVisible());
    QCOMPARE(blender->size(), QSize(540, 765));
    QCOMPARE(page.children().last(), blender); // above every other child
    QCOMPARE(page.childAt(270, 380), blender);

    app()->slotSetBlendMainWidget(false);
    QVERIFY(blender->isHidden());
}

// The macro supplies main(). The moc include is needed because the Q_OBJECT classes are declared
// in this .cpp file.
TV_TEST_MAIN_TEMPOVISOR(TestAppLinks)
#include "tst_app_links.moc"
