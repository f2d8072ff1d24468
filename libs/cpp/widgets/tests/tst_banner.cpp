// The banner of the main-window frame: which entries it draws, how it lays
// out and paints the caption, and what a click and the close button do.
#include "AppTestMain.h"
#include "widgets/PromoMainPage.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <memory>
#include <set>
#include <vector>

using namespace QMWidgets;

class TestBanner : public QObject
{
    Q_OBJECT
private slots:
    void drawLimit_data();
    void drawLimit();
    void neverSeparators();
    void onlySeparatorsReturns();
    void noSourceOrEmptyMenu();
    void textRects_data();
    void textRects();
    void caption();
    void captionIsPainted();
    void oneBannerOneClick();
    void clickWithoutEntry();
    void closeButton_data();
    void closeButton();
    void hideOnClick();
    void showStartsTimer();

private:
    // Each Fixture owns a fresh page and the actions it puts in the page's more menu; the actions
    // are declared after the page and so are destroyed before it.
    struct Fixture
    {
        std::unique_ptr<PromoMainPage> page{new PromoMainPage};
        std::vector<std::unique_ptr<QAction>> actions;
        void add(int count)
        {
            for (int i = 0; i < count; ++i) {
                // Entry numbers run on across add() calls, so names stay unique: add(2) then
                // add(1) gives Entry 0, Entry 1 and Entry 2.
                actions.emplace_back(new QAction(QString("Entry %1").arg(actions.size())));
                page->promoMenuBar()->addMoreMenuAction(actions.back().get());
            }
        }
        PromoAdsBar* banner() { return page->adsBar(); }
    };
};

// All rows use 30 entries: limit 10 draws from Entry 0 to Entry 9, while -1, 0 and a limit past
// the menu each draw every entry but the last, Entry 29, so the highest is 28.
void TestBanner::drawLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("highest");
    QTest::newRow("default limit") << 10 << 9;
    QTest::newRow("limit -1: all but the last") << -1 << 28;
    QTest::newRow("limit 0: all but the last") << 0 << 28;
    QTest::newRow("limit beyond the menu") << 40 << 28;
}

void TestBanner::drawLimit()
{
    QFETCH(int, limit);
    QFETCH(int, highest);
    Fixture f;
    f.add(30);
    f.banner()->setAdsLimit(limit);
    std::set<QString> seen;
    // The draws together must cover exactly the expected set: each allowed entry at least once and
    // nothing outside it.
    for (int i = 0; i < 2000; ++i) {
        f.banner()->slotInsertAd();
        QVERIFY(f.banner()->currentAd());
        seen.insert(f.banner()->currentAd()->text());
    }
    std::set<QString> expected;
    for (int i = 0; i <= highest; ++i)
        expected.insert(QString("Entry %1").arg(i));
    QVERIFY(seen == expected);
}

// The menu reads Entry 0, Entry 1, separator, Entry 2, separator, Entry 3; no draw may land on a
// separator or on an entry without text.
void TestBanner::neverSeparators()
{
    Fixture f;
    f.add(2);
    f.page->promoMenuBar()->addMoreMenuSeparator();
    f.add(1);
    f.page->promoMenuBar()->addMoreMenuSeparator();
    f.add(1);
    for (int i = 0; i < 300; ++i) {
        f.banner()->slotInsertAd();
        QVERIFY(!f.banner()->currentAd()->isSeparator());
        QVERIFY(!f.banner()->currentAd()->text().isEmpty());
    }
}

void TestBanner::onlySeparatorsReturns()
{
    Fixture single;
    single.add(1);
    single.banner()->slotInsertAd();
    QCOMPARE(single.banner()->currentAd(), nullptr); // a single action is the "last" one

    Fixture f;
    for (int i = 0; i < 5; ++i)
        f.page->promoMenuBar()->addMoreMenuSeparator();
    f.banner()->slotInsertAd(); // must return, keeping no entry
    QCOMPARE(f.banner()->currentAd(), nullptr);

    // With two entries the last is excluded, so the first is drawn; once every text is blank a new
    // draw finds nothing usable and keeps the entry it already had.
    Fixture g;
    g.add(2);
    g.banner()->slotInsertAd();
    QAction* kept = g.banner()->currentAd();
    QCOMPARE(kept, g.actions.front().get());
    for (auto& action : g.actions)
        action->setText(QString());
    g.banner()->slotInsertAd();
    QCOMPARE(g.banner()->currentAd(), kept);
}

void TestBanner::noSourceOrEmptyMenu()
{
    // A banner built with two null arguments, like a page with an empty menu, draws nothing and
    // keeps no entry.
    PromoAdsBar orphan(nullptr, nullptr);
    orphan.slotInsertAd();
    QCOMPARE(orphan.currentAd(), nullptr);
    Fixture f;
    f.banner()->slotInsertAd();
    QCOMPARE(f.banner()->currentAd(), nullptr);
}

// For a 400x48 banner the text spans x 58 to 374 (317 pixels) with the close button and 60 to 387
// (328 pixels) without it, both over the full height 0 to 47.
void TestBanner::textRects_data()
{
    QTest::addColumn<bool>("closeVisible");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("close button visible") << true << QRect(QPoint(58, 0), QPoint(374, 47));
    QTest::newRow("close button hidden") << false << QRect(QPoint(60, 0), QPoint(387, 47));
}

void TestBanner::textRects()
{
    QFETCH(bool, closeVisible);
    QFETCH(QRect, rect);
    Fixture f;
    f.banner()->resize(400, 48);
    if (!closeVisible)
        f.banner()->hideCloseButton();
    QCOMPARE(f.banner()->textRect(), rect);
}

void TestBanner::caption()
{
    Fixture f;
    f.add(2);
    f.actions[0]->setText("A && B");
    // Limit 1 makes the first entry the only one drawn; the caption turns the menu escape "&&"
    // into one "&" and adds "!".
    f.banner()->setAdsLimit(1);
    f.banner()->slotInsertAd();
    QCOMPARE(f.banner()->caption(), QString("A & B!"));
}

void TestBanner::captionIsPainted()
{
    Fixture f;
    f.add(2);
    f.actions[0]->setText("A && B");
    f.banner()->setAdsLimit(1);
    f.banner()->resize(300, 48);
    f.banner()->slotInsertAd();
    // The banner's pixels must equal an empty banner of the same size with the caption drawn by
    // hand, centred and word-wrapped in the text rectangle with the banner's font and foreground
    // colour, so any other paint step shows up as a difference.
    const QImage painted = f.banner()->grab().toImage();

    // The same caption drawn by hand over an empty banner.
    Fixture empty;
    empty.banner()->resize(300, 48);
    QPixmap expected = empty.banner()->grab();
    {
        QPainter painter(&expected);
        painter.setFont(empty.banner()->font());
        painter.setPen(empty.banner()->palette().color(empty.banner()->foregroundRole()));
        painter.drawText(f.banner()->textRect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, "A & B!");
    }
    QCOMPARE(painted, expected.toImage());
}

namespace {

// A page that counts the clicks its banner reports.
class CountingPage : public PromoMainPage
{
    Q_OBJECT
public:
    int clicks = 0;
    // Counts each call to the page's click handler, which is how a banner click reaches the page.
    void slotAdClicked() override { ++clicks; }
};

} // namespace

// Last is never drawn, so First is; each click triggers that action and calls the page's handler
// once, and adsBar() gives the same child banner every time.
void TestBanner::oneBannerOneClick()
{
    CountingPage page;
    QAction first("First"), last("Last");
    page.promoMenuBar()->addMoreMenuAction(&first);
    page.promoMenuBar()->addMoreMenuAction(&last);
    PromoAdsBar* banner = page.adsBar();
    QCOMPARE(page.adsBar(), banner);
    QCOMPARE(banner->parentWidget(), &page);
    QSignalSpy triggered(&first, &QAction::triggered);
    banner->slotInsertAd();
    banner->resize(300, 48);
    QTest::mouseClick(banner, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(page.clicks, 1);
    QCOMPARE(triggered.size(), 1);
    QTest::mouseClick(banner, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(page.clicks, 2);
}

void TestBanner::clickWithoutEntry()
{
    Fixture f;
    // With no entry drawn a click emits no adClicked.
    QSignalSpy clicked(f.banner(), &PromoAdsBar::adClicked);
    f.banner()->resize(300, 48);
    QTest::mouseClick(f.banner(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QCOMPARE(clicked.size(), 0);
}

void TestBanner::closeButton_data()
{
    QTest::addColumn<bool>("hideOnClose");
    QTest::newRow("only signals") << false;
    QTest::newRow("hides first") << true;
}

void TestBanner::closeButton()
{
    QFETCH(bool, hideOnClose);
    Fixture f;
    f.banner()->setHideOnClose(hideOnClose);
    f.page->show();
    bool hiddenWhenSignalled = false;
    // The lambda is connected before the spy and reads isHidden while the signal is delivered,
    // which shows whether hiding came before the signal.
    connect(f.banner(), &PromoAdsBar::closeClicked, [&] { hiddenWhenSignalled = f.banner()->isHidden(); });
    QSignalSpy closed(f.banner(), &PromoAdsBar::closeClicked);
    QCOMPARE(f.banner()->closeButton()->objectName(), QString("AdsBarCloseButton"));
    f.banner()->closeButton()->click();
    QCOMPARE(closed.size(), 1);
    QCOMPARE(f.banner()->isHidden(), hideOnClose);
    QCOMPARE(hiddenWhenSignalled, hideOnClose);
}

void TestBanner::hideOnClick()
{
    Fixture f;
    f.add(3);
    // With hide-on-click, a click at (5,5) on the shown page, with no resize, both signals and
    // hides the banner.
    f.banner()->setHideOnClick(true);
    f.page->show();
    QVERIFY(f.banner()->isVisible());
    QSignalSpy clicked(f.banner(), &PromoAdsBar::adClicked);
    QTest::mouseClick(f.banner(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    QVERIFY(f.banner()->isHidden());
}

void TestBanner::showStartsTimer()
{
    Fixture f;
    f.add(3);
    // The interval is 25000 ms by default; the timer starts only when the page is shown, and
    // showing draws an entry at once.
    QCOMPARE(f.banner()->rotationTimer()->interval(), 25000);
    f.banner()->setInterval(40);
    QVERIFY(!f.banner()->rotationTimer()->isActive());
    f.page->show();
    QVERIFY(f.banner()->rotationTimer()->isActive());
    QVERIFY(f.banner()->currentAd());
    f.banner()->hide();
    QVERIFY(f.banner()->rotationTimer()->isActive()); // it keeps drawing while hidden
    QCOMPARE(f.banner()->objectName(), QString("AdsBar"));
}

TV_TEST_MAIN_APP(TestBanner)
#include "tst_banner.moc"
