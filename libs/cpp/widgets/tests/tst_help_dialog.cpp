// The introduction slide show: slide buttons and timer, skipping, the
// picture's placement, the video fallbacks and the shell's help command.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/HelpDialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace QMWidgets;

class TestHelpDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void slidesAdvanceAndResume();
    void noSlidesDoNothing();
    void skipForGood();
    void hideSkipButtonWins();
    void pictureFitsTheDisplay_data();
    void pictureFitsTheDisplay();
    void paintsCentredOnBlack();
    void videoLinkNeedsText();
    void videoFallbacks_data();
    void videoFallbacks();
    void helpCommandReusesItsDialog();
    void sizesBySize();

private:
    // Caption of the checked slide button, or an empty string when no button is checked yet.
    static QString checkedCaption(HelpDialog& d);
    // Holds the test picture for every test of this object and is removed when the object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_picture;
};

void TestHelpDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // An 800 x 400 picture is 2:1, so fitting it into 400 x 300 gives 400 x 200 with 50-pixel
    // bands above and below.
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    m_picture = m_dir.filePath("wide.png");
    QVERIFY(image.save(m_picture));
    App::instance()->language();
}

void TestHelpDialog::init()
{
    // Runs before each test: clearing settings undoes the stored skip choice from skipForGood, so
    // shouldShowAtStart starts true.
    App::instance()->settings()->clear();
}

void TestHelpDialog::cleanup()
{
    // Runs after each test, so a custom opener or language from videoFallbacks does not carry into
    // the next test.
    HelpDialog::setUrlOpener(nullptr);
    App::instance()->setLanguage("en");
}

QString TestHelpDialog::checkedCaption(HelpDialog& d)
{
    QAbstractButton* b = d.area()->buttonGroup()->checkedButton();
    return b ? b->text() : QString();
}

void TestHelpDialog::slidesAdvanceAndResume()
{
    HelpDialog d;
    for (int i = 0; i < 3; ++i)
        d.addSlide(m_picture + QString("?%1").arg(i));
    QCOMPARE(d.area()->slideTimer()->interval(), 5000);
    // No slide is chosen before the first show; showing picks slide 1 and starts the timer.
    QVERIFY(d.area()->buttonGroup()->checkedButton() == nullptr);
    d.show();
    QCOMPARE(checkedCaption(d), QString("1"));
    QCOMPARE(d.area()->display()->slidePath(), m_picture + "?0");
    QVERIFY(d.area()->slideTimer()->isActive());
    QStringList seen;
    // Three steps from slide 1 give 2, 3, then wrap back to 1.
    for (int i = 0; i < 3; ++i) {
        d.area()->slotShowNextSlide();
        seen << checkedCaption(d);
    }
    QCOMPARE(seen, (QStringList{"2", "3", "1"}));
    QCOMPARE(d.area()->display()->slidePath(), m_picture + "?0");

    // Clicking a slide button jumps to that slide and stops the timer.
    DialogTest::click(&d, "3");
    QCOMPARE(checkedCaption(d), QString("3"));
    QCOMPARE(d.area()->display()->slidePath(), m_picture + "?2");
    QVERIFY(!d.area()->slideTimer()->isActive());
    // Hiding stops the timer; showing again restarts it from the slide last chosen, 3, from which
    // the next step wraps to 1.
    d.hide();
    QVERIFY(!d.area()->slideTimer()->isActive());
    d.show();
    QCOMPARE(checkedCaption(d), QString("3"));
    QVERIFY(d.area()->slideTimer()->isActive());
    d.area()->slotShowNextSlide();
    QCOMPARE(checkedCaption(d), QString("1"));
}

void TestHelpDialog::noSlidesDoNothing()
{
    HelpDialog d;
    d.show();
    // With no slides the next-slide step leaves no buttons and no path.
    d.area()->slotShowNextSlide();
    QVERIFY(d.area()->buttonGroup()->buttons().isEmpty());
    QVERIFY(d.area()->display()->slidePath().isEmpty());
}

void TestHelpDialog::skipForGood()
{
    HelpDialog d;
    d.addSlide(m_picture);
    QVERIFY(HelpDialog::shouldShowAtStart());
    // Inside exec the driver checks the skip button is shown and clicks it; the dialog ends
    // accepted and the choice is stored.
    DialogTest::ModalDriver driver([](QWidget* w) {
        QVERIFY(!DialogTest::button(w, "&Always skip intro")->isHidden());
        DialogTest::click(w, "&Always skip intro");
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(!HelpDialog::shouldShowAtStart());
    // Once the skip choice is stored, showing the dialog again keeps the skip button hidden.
    d.show();
    QVERIFY(d.skipButton()->isHidden());
}

void TestHelpDialog::hideSkipButtonWins()
{
    HelpDialog d;
    // Hiding the button does not store a skip choice; the dialog is still due at start.
    d.hideSkipButton();
    d.show();
    QVERIFY(d.skipButton()->isHidden());
    QVERIFY(HelpDialog::shouldShowAtStart());
}

void TestHelpDialog::pictureFitsTheDisplay_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QSize>("scaled");
    // The rectangle stays 400 x 200 at y 50 in logical pixels; the scaled size is multiplied by
    // the ratio, 800 x 400 at ratio 2.
    QTest::newRow("ratio 1") << 1 << QSize(400, 200);
    QTest::newRow("ratio 2") << 2 << QSize(800, 400);
}

void TestHelpDialog::pictureFitsTheDisplay()
{
    QFETCH(int, ratio);
    QFETCH(QSize, scaled);
    QSize s;
    QCOMPARE(HelpDisplay::targetRect(QSize(400, 300), QSize(800, 400), ratio, &s), QRect(0, 50, 400, 200));
    QCOMPARE(s, scaled);
}

void TestHelpDialog::paintsCentredOnBlack()
{
    // Run also at pixel ratio 2 (QT_SCALE_FACTOR=2): the grab then has
    // twice the pixels, and the picture must fill the same logical place.
    const int n = int(App::devicePixelRatio());
    // The test expects a ratio of 2 exactly when QT_SCALE_FACTOR is 2, and 1 otherwise.
    QCOMPARE(n, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1);
    HelpDisplay display;
    // Dropping the minimum size lets the display take exactly 400 x 300, whatever the screen size.
    display.setMinimumSize(0, 0);
    display.resize(400, 300);
    display.setSlidePath(m_picture);
    const QImage shot = display.grab().toImage();
    QCOMPARE(shot.size(), QSize(400 * n, 300 * n));
    const QColor red(200, 30, 30);
    // The picture covers logical rows 50 to 249: row 49 and just past 250 are black, while the
    // centre and points one pixel inside the corners are red.
    QCOMPARE(shot.pixelColor(200 * n, 49 * n), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(200 * n, 250 * n + 1), QColor(Qt::black));
    QCOMPARE(shot.pixelColor(200 * n, 150 * n), red);
    QCOMPARE(shot.pixelColor(1, 50 * n + 1), red);
    QCOMPARE(shot.pixelColor(400 * n - 1, 250 * n - 2), red);
    // A path that does not load leaves the display all black.
    display.setSlidePath(m_dir.filePath("missing.png"));
    const QImage empty = display.grab().toImage();
    QCOMPARE(empty.pixelColor(200 * n, 150 * n), QColor(Qt::black));
}

void TestHelpDialog::videoLinkNeedsText()
{
    HelpDialog d;
    // An empty link hides the button and leaves the stored link null.
    d.setVideoLink(QString());
    QVERIFY(d.videoButton()->isHidden());
    QVERIFY(d.videoLink().isNull());
    // While external links are off, setting a link keeps the button hidden; turning them back on
    // alone does not show it, setting the link again does.
    App::instance()->setNoExternalLinks(true);
    d.setVideoLink("https://vid.tempovisor.example/abc");
    App::instance()->setNoExternalLinks(false);
    QVERIFY(d.videoButton()->isHidden());
    d.setVideoLink("https://vid.tempovisor.example/abc");
    QVERIFY(!d.videoButton()->isHidden());
    QCOMPARE(d.videoButton()->objectName(), QString("VideoButton"));
}

void TestHelpDialog::videoFallbacks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");
    QTest::newRow("short link, de") << "de" << "https://vid.tempovisor.example/abc123"
                                    << "https://www.tempovisor.example/de/video.php?view=abc123";
    QTest::newRow("watch link, ru") << "ru" << "https://video.tempovisor.example/watch?v=xyz"
                                    << "https://www.tempovisor.example/ru/video.php?view=xyz";
    QTest::newRow("watch link, en") << "en" << "https://video.tempovisor.example/watch?v=xyz"
                                    << "https://www.tempovisor.example/video.php?view=xyz";
    QTest::newRow("de_AT is not de") << "de_AT" << "https://vid.tempovisor.example/q"
                                     << "https://www.tempovisor.example/video.php?view=q";
}

void TestHelpDialog::videoFallbacks()
{
    QFETCH(QString, language);
    QFETCH(QString, link);
    QFETCH(QString, page);
    App::instance()->setLanguage(language);
    QStringList tried;
    // Each address is recorded, and false makes every attempt fail, so all the fallbacks run.
    HelpDialog::setUrlOpener([&tried](const QUrl& url) {
        tried << url.toString();
        return false;
    });
    TvTest::LinkCatcher support;
    App::instance()->setProductUrl("https://www.tempovisor.example/tempovisor");
    HelpDialog d;
    d.setVideoLink(link);
    d.slotWatchVideo();
    // The link is tried first, then the site's video page built from the clip id; "de" and "ru"
    // add a language segment, while "en" and "de_AT" do not. Last, the product page goes to the
    // catcher once.
    QCOMPARE(tried, (QStringList{link, page}));
    QCOMPARE(support.urls.size(), 1);
    QCOMPARE(support.urls.first().toString(), QString("https://www.tempovisor.example/tempovisor"));

    // A working opener stops at the first attempt.
    tried.clear();
    // An opener that succeeds: no fallback follows the first attempt.
    HelpDialog::setUrlOpener([&tried](const QUrl& url) {
        tried << url.toString();
        return true;
    });
    d.slotWatchVideo();
    QCOMPARE(tried, QStringList{link});
}

void TestHelpDialog::helpCommandReusesItsDialog()
{
    App* app = App::instance();
    QWidget page;
    app->setMainWidget(&page);
    app->setHelpSlides({m_picture, m_picture, m_picture});
    app->setTutorialVideoUrl(QString());
    // The first call creates the dialog as a child of the main widget and shows it.
    app->slotHelp();
    HelpDialog* first = app->helpDialog();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->parentWidget(), &page);
    first->hide();
    // After a hide, a second call shows the same object again, and the slides are not added twice:
    // 3 slides and 3 buttons.
    app->slotHelp();
    QCOMPARE(app->helpDialog(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->area()->slideCount(), 3);
    QCOMPARE(first->area()->buttonGroup()->buttons().size(), 3);
    QVERIFY(first->videoButton()->isHidden());
    // The main widget is reset before the page on the stack is destroyed.
    app->setMainWidget(nullptr);
}

void TestHelpDialog::sizesBySize()
{
    QCOMPARE(App::isSmallScreen(), DialogTest::smallRun());
    HelpDialog d;
    // Small screens get a smaller display minimum and stack the skip row top to bottom.
    const QSize minimum = App::isSmallScreen() ? QSize(280, 220) : QSize(400, 300);
    QCOMPARE(d.area()->display()->minimumSize(), minimum);
    const QBoxLayout::Direction expected = App::isSmallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    QCOMPARE(DialogTest::directionOf(d.skipButton()), expected);
}

TV_TEST_MAIN_APP(TestHelpDialog)
#include "tst_help_dialog.moc"
