// The e-mail field's buttons follow the whole text, the centring filter
// moves a child once, and a screen fraction comes from the short side.
#include "TestSupport.h"
#include "widgets/App.h"
#include "widgets/SmallKit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace QMWidgets;

class TestSmallKit : public QObject
{
    Q_OBJECT
private slots:
    void emailButtons_data();
    void emailButtons();
    void emailSignalsCarryTextAsTyped();
    void centerFilterCentresOnce();
    void centerFilterIgnoresResizeBeforeShow();
    void sizeFromScreenDivides();
};

void TestSmallKit::emailButtons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("plain") << "a@b.cd" << true;
    QTest::newRow("dots and dashes") << "a.b_c@d-e.info" << true;
    QTest::newRow("no ending") << "a@b" << false;
    // An ending of four letters passes and one of six fails; a leading space fails too, so the
    // whole text must match, not only a part of it.
    QTest::newRow("leading blank") << " a@b.cd" << false;
    QTest::newRow("long ending") << "a@b.museum" << false;
}

void TestSmallKit::emailButtons()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    EmailEdit typed;
    // A new field starts with both buttons off.
    QVERIFY(!typed.cardButton()->isEnabled());
    QVERIFY(!typed.emailButton()->isEnabled());
    // The text is typed key by key, and the buttons follow each change.
    QTest::keyClicks(typed.lineEdit(), text);
    QCOMPARE(typed.cardButton()->isEnabled(), enabled);
    QCOMPARE(typed.emailButton()->isEnabled(), enabled);

    EmailEdit set;
    // setText must give the same result as typing.
    set.setText(text);
    QCOMPARE(set.cardButton()->isEnabled(), enabled);
    QCOMPARE(set.emailButton()->isEnabled(), enabled);
    // Back to an invalid text turns both off again.
    set.setText("a@b");
    QVERIFY(!set.emailButton()->isEnabled());
}

void TestSmallKit::emailSignalsCarryTextAsTyped()
{
    EmailEdit edit;
    QSignalSpy email(&edit, &EmailEdit::sendEmail);
    QSignalSpy card(&edit, &EmailEdit::sendECard);
    QSignalSpy changed(&edit, &EmailEdit::textChanged);
    QTest::keyClicks(edit.lineEdit(), "Me@Host.org");
    // One textChanged per typed character: 11 signals for 11 characters.
    QCOMPARE(changed.count(), 11);
    QCOMPARE(changed.last().first().toString(), QString("Me@Host.org"));
    edit.emailButton()->click();
    QCOMPARE(email.count(), 1);
    // The address is passed on exactly as typed, capitals kept.
    QCOMPARE(email.first().first().toString(), QString("Me@Host.org"));
    edit.cardButton()->click();
    QCOMPARE(card.count(), 1);
    QCOMPARE(card.first().first().toString(), QString("Me@Host.org"));
}

namespace {

// Counts the moves of the widgets it watches.
class MoveCounter : public QObject
{
    Q_OBJECT
public:
    int moves = 0;
    // Counts Move events and never filters them out, so the centring filter still sees every
    // event.
    bool eventFilter(QObject*, QEvent* e) override
    {
        moves += e->type() == QEvent::Move;
        return false;
    }
};

} // namespace

void TestSmallKit::centerFilterCentresOnce()
{
    QWidget parent;
    parent.resize(600, 400);
    auto* child = new QWidget(&parent);
    child->resize(200, 100);
    CenterFilter filter;
    child->installEventFilter(&filter);
    MoveCounter counter;
    child->installEventFilter(&counter);
    parent.show();
    // The child is centred as soon as it is shown: (600-200)/2 = 200 and (400-100)/2 = 150.
    QCOMPARE(child->pos(), QPoint(200, 150));
    QCoreApplication::processEvents();
    const int after = counter.moves;
    child->hide();
    child->show();
    QCoreApplication::processEvents();
    QCOMPARE(child->pos(), QPoint(200, 150));
    // Showing it again adds no Move events, so the child is centred only once.
    QCOMPARE(counter.moves, after);

    // A new parent size takes effect through the resize slot.
    parent.resize(800, 400);
    filter.slotResized(0);
    // The resize slot recentres against the new width: (800-200)/2 = 300.
    QCOMPARE(child->pos(), QPoint(300, 150));
}

void TestSmallKit::centerFilterIgnoresResizeBeforeShow()
{
    QWidget parent;
    parent.resize(600, 400);
    auto* child = new QWidget(&parent);
    child->setGeometry(5, 5, 200, 100);
    CenterFilter filter;
    child->installEventFilter(&filter);
    filter.slotResized(0);
    // Before the child is shown, the resize slot leaves its position alone.
    QCOMPARE(child->pos(), QPoint(5, 5));
}

void TestSmallKit::sizeFromScreenDivides()
{
    // The short side is divided by the given number and truncated; dividing by 1 gives the short
    // side itself.
    QCOMPARE(sizeFromScreen(4), int(App::screenShortSide() / 4.0f));
    QVERIFY(sizeFromScreen(4) > 0);
    QCOMPARE(sizeFromScreen(1), App::screenShortSide());
}

TV_TEST_MAIN(TestSmallKit)
#include "tst_small_kit.moc"
