// The main page: names, the settings button in the bar, Rate hidden, and
// two grabs of consecutive beats that differ only at the eyes and lamps.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "MetronomeTestKit.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "music/metronome/MetronomeMainPage.h"
#include "widgets/PromoMenuBar.h"

#include <QDir>
#include <QImage>

using namespace QMMusic;
using namespace MetronomeTestKit;

class TestMetronomePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesAndBar();
    void beatsChangeOnlyEyesAndLamps();
};

void TestMetronomePage::initTestCase()
{
    // Installed before any test builds a page, so the pages' players are created with the fake
    // backend and the script below in place.
    QMMultiMedia::FakeAudioBackend::install();
    QMMultiMedia::FakeAudioBackend::setScript(10, true);
}

void TestMetronomePage::cleanupTestCase()
{
    // Polls until every native player has released itself, so the fake backend is not removed
    // while a player still exists.
    QTRY_COMPARE(QMMultiMedia::NativeAudioPlayerInternal::livePlayers(), 0);
    QMMultiMedia::FakeAudioBackend::uninstall();
}

void TestMetronomePage::namesAndBar()
{
    MetronomeMainPage page;
    QCOMPARE(page.objectName(), QString("MetronomeMainPage"));
    QCOMPARE(page.minimumSize(), QSize(200, 200));
    QVERIFY(page.promoMenuBar());
    auto* settings = page.findChild<QPushButton*>("SettingsButton");
    QVERIFY(settings);
    QCOMPARE(settings->size(), QSize(32, 32));
    QVERIFY(settings->isFlat());
    // The settings button must sit inside the promo bar, not merely somewhere on the page as the
    // findChild above allows.
    QVERIFY(page.promoMenuBar()->isAncestorOf(settings));
    QVERIFY(page.metronome());
    QCOMPARE(page.metronome()->objectName(), QString("Metronome"));
    for (const char* name : {"MetronomeControls", "MetronomeBeats"})
        QVERIFY2(page.findChild<QWidget*>(name), name);
    for (const char* name : {"VisibleTickButton", "AudiableTickButton", "BeatCombo", "BeatButton", "TempoIncButton",
                             "TempoDecButton"})
        QVERIFY2(page.findChild<QPushButton*>(name), name);
    // The page is shown first because isVisible is false for every widget of a hidden window,
    // which would make the Rate check below pass for nothing.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // If the bar has no button whose name contains Rate, the loop checks nothing and the test
    // still passes.
    for (QPushButton* b : page.promoMenuBar()->findChildren<QPushButton*>())
        if (b->objectName().contains("Rate", Qt::CaseInsensitive))
            QVERIFY(!b->isVisible());
}

void TestMetronomePage::beatsChangeOnlyEyesAndLamps()
{
    // The lamps' two states differ only through the style sheet.
    qApp->setStyleSheet("QLabel#Beat { border-image: url(:/Biene_1.png) 0 0 0 0 }"
                        "QLabel#Beat:disabled { border-image: url(:/Biene.png) 0 0 0 0 }");
    MetronomeMainPage page;
    page.resize(540, 765);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    Metronome& m = *page.metronome();
    // With the timer stopped, only the explicit beat calls advance the metronome, so no tick can
    // slip in between the two grabs.
    MetronomeTestAccess::timer(m).stop();
    beat(m);
    beat(m);
    // processEvents lets the widgets repaint after the beat before the page is grabbed.
    QApplication::processEvents();
    const QImage second = page.grab().toImage();
    beat(m);
    QApplication::processEvents();
    const QImage third = page.grab().toImage();
    // Both grabs are saved to the temp directory, so a failing run can be inspected.
    const QString dir = QDir::tempPath();
    QVERIFY(second.save(dir + "/metronome-beat2.png"));
    QVERIFY(third.save(dir + "/metronome-beat3.png"));

    QCOMPARE(second.size(), third.size());
    const QRect figure(m.mapTo(&page, QPoint(0, 0)), m.size());
    const QRect lamps(m.beats()->mapTo(&page, QPoint(0, 0)), m.beats()->size());
    // Grabbed images are in device pixels; dividing by the ratio maps each differing pixel back to
    // page coordinates, e.g. with ratio 2 pixel (300, 120) becomes (150, 60).
    const qreal r = second.devicePixelRatio();
    // Starts as a null rectangle, and each |= grows it to the bounding box of all differing
    // pixels.
    QRect changed;
    for (int y = 0; y < second.height(); ++y)
        for (int x = 0; x < second.width(); ++x)
            if (second.pixel(x, y) != third.pixel(x, y))
                changed |= QRect(int(x / r), int(y / r), 1, 1);
    QVERIFY(!changed.isEmpty());
    // Everything that changed lies at the lamps or in the figure's upper
    // half, where its eyes are; the controls and the bar stay as they were.
    const QRect eyes(figure.left(), lamps.bottom(), figure.width(), figure.height() / 2);
    QVERIFY2((lamps | eyes).contains(changed), qPrintable(QString("changed %1,%2 %3x%4").arg(changed.x()).arg(changed.y()).arg(changed.width()).arg(changed.height())));
    // Both regions must have changed, not just one of them.
    QVERIFY(changed.intersects(lamps));
    QVERIFY(changed.intersects(eyes));
    // Clears the application style sheet set at the start of this test.
    qApp->setStyleSheet(QString());
}

TV_TEST_MAIN_APP(TestMetronomePage)
#include "tst_metronome_page.moc"
