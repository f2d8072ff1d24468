/*
 * Tests BaseMainPage through a minimal guitar page that adds only its guitar shop. They check that
 * installing the shop appends eight entries to the end of the more menu, and that each entry and
 * each of BaseMainPage's six own meta-methods opens the matching shop link. They also check that
 * those methods do nothing without a shop, and that deleting the page deletes the shop and the
 * entries.
 */
#include "TestSupport.h"

#include "music/pages/BaseMainPage.h"
#include "music/pages/MusicShops.h"

#include <QAction>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>

namespace {

// The smallest concrete page: a guitar page with nothing but its shop.
class GuitarPage : public QMMusic::BaseMainPage
{
    Q_OBJECT
public:
    void installShop() override
    {
        // The page is the shop's parent, so deleting the page deletes the shop, as the last test
        // checks.
        musicShop = new QMMusic::GuitarShop(this);
        addShopActions();
    }
    QMMusic::MusicShopBase* shop() const { return musicShop; }
};

} // namespace

class TestBaseMainPage : public QObject
{
    Q_OBJECT
private slots:
    void shopEntriesEndTheMoreMenu();
    void eachEntryOpensItsLink();
    void slotsAreInertWithoutShop();
    void destroyingThePageTakesShopAndActions();
};

void TestBaseMainPage::shopEntriesEndTheMoreMenu()
{
    GuitarPage page;
    QMenu* more = page.promoMenuBar()->moreMenu();
    // Counted first, so the checks hold whatever the menu bar already puts into the menu.
    const int before = more->actions().size();
    auto* first = new QAction(QStringLiteral("First"), &page);
    auto* second = new QAction(QStringLiteral("Second"), &page);
    page.promoMenuBar()->addMoreMenuAction(first);
    page.promoMenuBar()->addMoreMenuAction(second);

    // Installing after two extra actions shows that the shop entries go at the end, not at a fixed
    // place.
    page.installShop();

    const QList<QAction*> actions = more->actions();
    QCOMPARE(actions.size(), before + 2 + 8);
    QCOMPARE(actions.at(before), first);
    QCOMPARE(actions.at(before + 1), second);
    const QList<QAction*> tail = actions.mid(before + 2);
    // An empty text marks a separator, so the layout is separator, five store links, separator,
    // Wikipedia, giving the eight entries counted above.
    const QStringList texts = {QString(), "Must Have", "Nice to Have", "Read", "Hear", "See", QString(), "Wikipedia"};
    const QStringList icons = {QString(), ":/musthave.png", ":/nicetohave.png", ":/read.png",
                               ":/ohr.png", ":/eye.png", QString(), ":/wikipedia.png"};
    for (int i = 0; i < tail.size(); ++i) {
        QCOMPARE(tail.at(i)->isSeparator(), texts.at(i).isEmpty());
        if (tail.at(i)->isSeparator())
            continue;
        QCOMPARE(tail.at(i)->text(), texts.at(i));
        const QImage expected(icons.at(i));
        QVERIFY2(!expected.isNull(), qPrintable(icons.at(i)));
        // The icon is drawn at the resource image's size and both are brought to ARGB32, so the
        // pixels compare whatever the stored format.
        const QImage shown = tail.at(i)->icon().pixmap(expected.size()).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }
}

void TestBaseMainPage::eachEntryOpensItsLink()
{
    TvTest::LinkCatcher catcher;
    GuitarPage page;
    page.installShop();
    const QMMusic::MusicShopBase* shop = page.shop();
    QVERIFY(shop);
    QList<QAction*> entries;
    // The shop's entries are the last eight actions; skipping the two separators leaves the six
    // links in order.
    for (QAction* a : page.promoMenuBar()->moreMenu()->actions().mid(
             page.promoMenuBar()->moreMenu()->actions().size() - 8)) {
        if (!a->isSeparator())
            entries << a;
    }
    QCOMPARE(entries.size(), 6);
    const QStringList links = {shop->mustHaveUrl(), shop->niceToHaveUrl(), shop->readUrl(),
                               shop->hearUrl(),     shop->seeUrl(),        shop->wikipediaUrl()};
    for (int i = 0; i < 6; ++i) {
        catcher.clear();
        entries.at(i)->trigger();
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(), links.at(i));
    }
    // The meta-methods after the frame's run in the same order.
    const QMetaObject* meta = &QMMusic::BaseMainPage::staticMetaObject;
    for (int i = 0; i < 6; ++i) {
        catcher.clear();
        // methodOffset skips QObject's methods, so offset + i is BaseMainPage's own method i,
        // called directly and expected to open the same link as entry i.
        QVERIFY(meta->method(meta->methodOffset() + i).invoke(&page, Qt::DirectConnection));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls.first().toString(), links.at(i));
    }
}

void TestBaseMainPage::slotsAreInertWithoutShop()
{
    TvTest::LinkCatcher catcher;
    GuitarPage page;
    const QMetaObject* meta = &QMMusic::BaseMainPage::staticMetaObject;
    // BaseMainPage must declare exactly six meta-methods of its own; adding a signal or slot there
    // breaks this and the index-based calls in eachEntryOpensItsLink.
    QCOMPARE(meta->methodCount() - meta->methodOffset(), 6);
    const QList<QByteArray> names = {"slotMustHave()", "slotNiceToHave()", "slotRead()",
                                     "slotHear()",     "slotSee()",        "slotWikipedia()"};
    for (int i = 0; i < 6; ++i) {
        const QMetaMethod method = meta->method(meta->methodOffset() + i);
        QCOMPARE(method.methodSignature(), names.at(i));
        // invoke returns true whenever the slot runs; the empty catcher afterwards is what shows
        // the slots do nothing without a shop.
        QVERIFY(method.invoke(&page, Qt::DirectConnection));
    }
    QVERIFY(catcher.urls.isEmpty());
    QVERIFY(!page.shop());
    QCOMPARE(page.qt_metacast("QMMusic::BaseMainPage"), static_cast<void*>(&page));
}

void TestBaseMainPage::destroyingThePageTakesShopAndActions()
{
    auto* page = new GuitarPage;
    page->installShop();
    // QPointer turns null when its object is deleted, so these show whether the shop and the
    // entries outlive the page.
    QPointer<QMMusic::MusicShopBase> shop = page->shop();
    QList<QPointer<QAction>> actions;
    const QList<QAction*> all = page->promoMenuBar()->moreMenu()->actions();
    for (QAction* a : all.mid(all.size() - 8)) {
        if (!a->isSeparator())
            actions << a;
    }
    QCOMPARE(actions.size(), 6);
    delete page;
    QVERIFY(shop.isNull());
    for (const QPointer<QAction>& a : actions)
        QVERIFY(a.isNull());
}

TV_TEST_MAIN(TestBaseMainPage)
#include "tst_basemainpage.moc"
