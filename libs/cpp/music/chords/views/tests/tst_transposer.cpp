// The transposer: moving a sequence by semitones, spelled by each tab's own
// root; the controls following the number of tabs; a tab click choosing
// and sounding its chord; tabs dragged into a new order.
#include "AppTestMain.h"
#include "music/chords/views/ChordsButtonsPanel.h"
#include "music/chords/views/ChordsTabBar.h"
#include "music/chords/views/Transposer.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using QMMusic::ChordsButtonsPanel;
using QMMusic::ChordsTabBar;
using QMMusic::Transposer;

namespace {

// Finds a transposition action by its text, such as "1 #" or "11 b", and returns null when there
// is none.
QAction* menuAction(const Transposer& t, const QString& text)
{
    for (QAction* action : t.findChild<QMenu*>("TransposerMenu")->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Buttons are found by caption, and the first match wins.
QPushButton* button(const Transposer& t, const QString& text)
{
    for (QPushButton* b : t.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

QAction* saveAction(const Transposer& t)
{
    for (QAction* action : t.findChild<QMenu*>("FavoritesMenu")->actions())
        if (action->text() == "&Save...")
            return action;
    return nullptr;
}

QPushButton* soundButton(const Transposer& t)
{
    // The sound button's caption follows its state, so both captions are tried.
    QPushButton* b = button(t, "Sound On");
    return b ? b : button(t, "Sound Off");
}

// What the four controls that need a tab say, in the order transpose,
// remove, sound, save.
QList<bool> controlsEnabled(const Transposer& t)
{
    // All four lookups are dereferenced, so each control must exist whatever the tab count.
    return {button(t, "Transpose")->isEnabled(), button(t, "-")->isEnabled(), soundButton(t)->isEnabled(),
            saveAction(t)->isEnabled()};
}

QPoint tabCentre(const Transposer& t, int index)
{
    // The centre is in the tab bar's own coordinates, which is what mouseClick on the bar expects.
    // The drag test maps it into the window.
    return t.findChild<ChordsTabBar*>()->tabRect(index).center();
}

} // namespace

class TestTransposer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void transpose_data();
    void transpose();
    void linesAndUnknownRoots();
    void nothingToMove();
    void countAndControls();
    void tabClick();
    void clickWithoutChord_data();
    void clickWithoutChord();
    void dragReorders();
};

void TestTransposer::init()
{
    // Clearing the settings keeps the sound state stored by tabClick out of later tests.
    QSettings().clear();
}

void TestTransposer::transpose_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("expected");
    // C up 1 becomes "D b", but "C #" up 1 becomes D, so the spelling follows the source root.
    QTest::newRow("C up 1") << "C" << "1 #" << "D b";
    QTest::newRow("C# up 1") << "C #" << "1 #" << "D";
    QTest::newRow("E up 1") << "E" << "1 #" << "F";
    QTest::newRow("B up 1") << "B" << "1 #" << "C";
    // "C b" sounds as B, so one semitone up gives C. Likewise "E #" sounds as F, and up 1 gives "F
    // #".
    QTest::newRow("Cb up 1") << "C b" << "1 #" << "C";
    QTest::newRow("E# up 1") << "E #" << "1 #" << "F #";
    QTest::newRow("C down 1") << "C" << "1 b" << "B";
    QTest::newRow("D# down 1") << "D #" << "1 b" << "D";
    QTest::newRow("Fb down 1") << "F b" << "1 b" << "E b";
    QTest::newRow("B# down 1") << "B #" << "1 b" << "B";
    // Eleven up lands one semitone below, so B goes to "B b".
    QTest::newRow("B up 11") << "B" << "11 #" << "B b";
    QTest::newRow("E# up 11") << "E #" << "11 #" << "E";
    QTest::newRow("C down 11") << "C" << "11 b" << "D b";
    QTest::newRow("C# down 11") << "C #" << "11 b" << "D";
    QTest::newRow("D down 1, flat spelling") << "D" << "1 b" << "D b";
    QTest::newRow("G up 2") << "G" << "2 #" << "A";
}

void TestTransposer::transpose()
{
    QFETCH(QString, root);
    QFETCH(QString, action);
    QFETCH(QString, expected);
    ChordsButtonsPanel panel;
    Transposer t;
    t.setButtonsPanel(&panel);
    // Two tabs share the root but have different suffixes, which shows that only the root line
    // moves.
    t.setChords({root + "\nmaj7", root + "\n"});
    QSignalSpy changed(&panel, &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(&t, &Transposer::play);
    QAction* a = menuAction(t, action);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(t.chords(), QStringList({expected + "\nmaj7", expected + "\n"}));
    // Only the texts move: nothing is chosen or sounded.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(play.count(), 0);
}

void TestTransposer::linesAndUnknownRoots()
{
    ChordsButtonsPanel panel;
    Transposer t;
    t.setButtonsPanel(&panel);
    // "C" has no line feed and comes out as "D b\n". "A\nsus4\n7" drops its middle line and
    // becomes "B b\n7". "Eb", written without a blank, and "C ##" stay unchanged.
    t.setChords({"Eb\nm", "C", "A\nsus4\n7", "", "C ##\n7", "F\nm"});
    menuAction(t, "1 #")->trigger();
    // A root the note lists lack stays as it is while the others move; a text
    // without a line feed gains one, and of three lines the first and last
    // are kept.
    QCOMPARE(t.chords(), QStringList({"Eb\nm", "D b\n", "B b\n7", "", "C ##\n7", "G b\nm"}));
}

void TestTransposer::nothingToMove()
{
    ChordsButtonsPanel panel;
    // Transposing with no tabs does nothing. Transposing without an attached panel leaves the
    // texts untouched as well.
    Transposer withoutTabs;
    withoutTabs.setButtonsPanel(&panel);
    menuAction(withoutTabs, "5 #")->trigger();
    QCOMPARE(withoutTabs.chords(), QStringList());

    Transposer withoutPanel;
    withoutPanel.setChords({"C\n", "F #\n7"});
    menuAction(withoutPanel, "5 #")->trigger();
    menuAction(withoutPanel, "5 b")->trigger();
    QCOMPARE(withoutPanel.chords(), QStringList({"C\n", "F #\n7"}));
}

void TestTransposer::countAndControls()
{
    ChordsButtonsPanel panel;
    Transposer t;
    t.setButtonsPanel(&panel);
    QSignalSpy count(t.findChild<ChordsTabBar*>(), &ChordsTabBar::countChanged);
    QCOMPARE(controlsEnabled(t), QList<bool>({false, false, false, false}));

    // "+" appends the panel's chord as a tab, with a line feed inserted after the root: "E bm7"
    // becomes "E b\nm7". The current index stays on the first tab as more are added.
    panel.setChord("E bm7");
    button(t, "+")->click();
    QCOMPARE(t.chords(), QStringList{"E b\nm7"});
    QCOMPARE(t.currentIndex(), 0);
    QCOMPARE(controlsEnabled(t), QList<bool>({true, true, true, true}));
    panel.setChord("A");
    button(t, "+")->click();
    button(t, "+")->click();
    QCOMPARE(t.chords(), QStringList({"E b\nm7", "A\n", "A\n"}));
    QCOMPARE(t.currentIndex(), 0);

    // "-" removes the current tab, which is index 0 here.
    button(t, "-")->click();
    QCOMPARE(t.chords(), QStringList({"A\n", "A\n"}));
    count.clear();
    // Clearing removes the tabs one at a time, and each removal signals the falling count: 2 tabs
    // give 1, then 0.
    t.slotNewFavorite();
    QCOMPARE(count.count(), 2);
    QCOMPARE(count.at(0).at(0).toInt(), 1);
    QCOMPARE(count.at(1).at(0).toInt(), 0);
    QCOMPARE(controlsEnabled(t), QList<bool>({false, false, false, false}));
    // The two buttons that need no tab stay usable.
    QVERIFY(button(t, "+")->isEnabled());
    QVERIFY(button(t, "Favorites")->isEnabled());

    t.setChords({"C\n", "D\n", "E\n"});
    count.clear();
    t.slotNewFavorite();
    QCOMPARE(count.count(), 3);
    QCOMPARE(count.at(0).at(0).toInt(), 2);
    QCOMPARE(count.at(1).at(0).toInt(), 1);
    QCOMPARE(count.at(2).at(0).toInt(), 0);
    // Removing without a current tab does nothing.
    button(t, "-")->click();
    QCOMPARE(t.chords(), QStringList());
}

void TestTransposer::tabClick()
{
    ChordsButtonsPanel panel;
    Transposer t;
    t.setButtonsPanel(&panel);
    t.setChords({"F #\n7", "B b\nm"});
    t.resize(500, 120);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QSignalSpy changed(&panel, &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(&t, &Transposer::play);
    auto* bar = t.findChild<ChordsTabBar*>();

    QTest::mouseClick(bar, Qt::LeftButton, {}, tabCentre(t, 1));
    QCOMPARE(t.currentIndex(), 1);
    // The chosen name is root and suffix with the line feed removed. It is also the signal's
    // second argument.
    QCOMPARE(panel.chordName(), QString("B bm"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toString(), QString("B bm"));
    QCOMPARE(play.count(), 1);

    QPushButton* sound = soundButton(t);
    QVERIFY(sound->isChecked());
    sound->click();
    QCOMPARE(sound->text(), QString("Sound Off"));
    // The default is the opposite of the expected value, so a missing key fails the check.
    QCOMPARE(QMWidgets::App::settingsValue("TransposerSoundOn", true).toBool(), false);
    QTest::mouseClick(bar, Qt::LeftButton, {}, tabCentre(t, 0));
    QCOMPARE(panel.chordName(), QString("F #7"));
    QCOMPARE(changed.count(), 2);
    // With sound off, the click still chooses the chord but emits no play.
    QCOMPARE(play.count(), 1);

    sound->click();
    QCOMPARE(sound->text(), QString("Sound On"));
    QCOMPARE(QMWidgets::App::settingsValue("TransposerSoundOn", false).toBool(), true);
    QTest::mouseClick(bar, Qt::LeftButton, {}, tabCentre(t, 0));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(play.count(), 2);

    // A new transposer starts from the stored state.
    sound->click();
    Transposer again;
    QCOMPARE(soundButton(again)->text(), QString("Sound Off"));
    QVERIFY(!soundButton(again)->isChecked());
}

void TestTransposer::clickWithoutChord_data()
{
    QTest::addColumn<QStringList>("tabs");
    // With an empty bar, the click lands at (5, 5), where there is no tab.
    QTest::newRow("empty bar") << QStringList();
    QTest::newRow("H over m") << QStringList{"H\nm"};
    QTest::newRow("empty text") << QStringList{""};
}

void TestTransposer::clickWithoutChord()
{
    QFETCH(QStringList, tabs);
    ChordsButtonsPanel panel;
    panel.setChord("Dm");
    Transposer t;
    t.setButtonsPanel(&panel);
    t.setChords(tabs);
    t.resize(500, 120);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    QSignalSpy changed(&panel, &ChordsButtonsPanel::chordChanged);
    QSignalSpy play(&t, &Transposer::play);
    auto* bar = t.findChild<ChordsTabBar*>();
    QSignalSpy clicked(bar, &ChordsTabBar::tabClicked);
    const QPoint at = tabs.isEmpty() ? QPoint(5, 5) : tabCentre(t, 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    // The bar reports the click even when there is no tab or chord, so the transposer's handling
    // must refuse the choice itself.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(play.count(), 0);
    QCOMPARE(panel.chordName(), QString("Dm"));
}

void TestTransposer::dragReorders()
{
    ChordsButtonsPanel panel;
    Transposer t;
    t.setButtonsPanel(&panel);
    t.setChords({"C\n", "D\n", "E\n"});
    t.resize(500, 120);
    t.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    auto* bar = t.findChild<ChordsTabBar*>();
    QSignalSpy count(bar, &ChordsTabBar::countChanged);
    QWindow* window = t.windowHandle();
    const auto inWindow = [&](QPoint p) { return bar->mapTo(&t, p); };

    const QPoint from = tabCentre(t, 0);
    // The target sits two pixels inside the right edge of the last tab. The press, ten moves and
    // release go to the window handle in window coordinates.
    const QPoint to = tabCentre(t, 2) + QPoint(bar->tabRect(2).width() / 2 - 2, 0);
    QTest::mousePress(window, Qt::LeftButton, {}, inWindow(from));
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(window, inWindow(from + (to - from) * step / 10));
    QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(to));
    // QTRY_COMPARE waits for the new order. countChanged stays silent, because moving a tab
    // neither adds nor removes one.
    QTRY_COMPARE(t.chords(), QStringList({"D\n", "E\n", "C\n"}));
    QCOMPARE(count.count(), 0);
}

TV_TEST_MAIN_APP(TestTransposer)
#include "tst_transposer.moc"
