// The control panel: plus, minus and the named tempos with what they
// announce, the beats menu, the eyes toggle, and the beat lamps.
#include "AppTestMain.h"
#include "music/metronome/MetronomeBeats.h"
#include "music/metronome/MetronomeControls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using namespace QMMusic;

namespace {

// Returns the first row whose first column is exactly name, or nullptr.
QTreeWidgetItem* row(QTreeWidget* list, const QString& name)
{
    const QList<QTreeWidgetItem*> found = list->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// Returns each emission's first argument as an int, in order.
QList<int> ints(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& args : spy)
        values << args.at(0).toInt();
    return values;
}

} // namespace

class TestMetronomeControls : public QObject
{
    Q_OBJECT
private slots:
    void startsAt38();
    void tempoChanges_data();
    void tempoChanges();
    void beatsMenu();
    void eyesButton();
    void lamps();
};

void TestMetronomeControls::startsAt38()
{
    MetronomeControls c;
    QCOMPARE(c.tempo(), 38);
    QCOMPARE(c.beats(), 4);
    QCOMPARE(c.findChild<QTreeWidget*>()->currentItem()->text(0), QString("Largo"));
    QCOMPARE(c.findChild<QPushButton*>("BeatCombo")->text(), QString("4"));
}

void TestMetronomeControls::tempoChanges_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("tempo");
    QTest::addColumn<QList<int>>("announced");
    QTest::addColumn<QString>("row");
    // Plus from 56 crosses into Adagio's range; the test expects 57 to be announced twice and the
    // Adagio row to become current.
    QTest::newRow("plus into Adagio") << 56 << "Largo" << "plus" << 57 << QList<int>{57, 57} << "Adagio";
    QTest::newRow("minus into Largo") << 57 << "Adagio" << "minus" << 56 << QList<int>{56} << "Largo";
    // Plus stops at 208 and minus at 38, yet each click still announces the unchanged tempo.
    QTest::newRow("plus at the top") << 208 << "Presto" << "plus" << 208 << QList<int>{208} << "Presto";
    QTest::newRow("minus at the bottom") << 38 << "Largo" << "minus" << 38 << QList<int>{38} << "Largo";
    // Choosing a row sets that row's tempo, here 109 for Allegro, whatever the start was.
    QTest::newRow("Allegro chosen") << 120 << "Largo" << "Allegro" << 109 << QList<int>{109} << "Allegro";
    // Choosing the row that is already current changes nothing and announces nothing.
    QTest::newRow("current row chosen") << 60 << "Adagio" << "Adagio" << 60 << QList<int>{} << "Adagio";
}

void TestMetronomeControls::tempoChanges()
{
    QFETCH(int, start);
    QFETCH(QString, current);
    QFETCH(QString, action);
    QFETCH(int, tempo);
    QFETCH(QList<int>, announced);
    QFETCH(QString, row);

    MetronomeControls c;
    auto* list = c.findChild<QTreeWidget*>();
    {
        // The blocker keeps the choice of the starting row from setting its own tempo, so start
        // alone decides the tempo.
        const QSignalBlocker blocker(list);
        // Written as ::row because the QString row fetched above hides the helper.
        list->setCurrentItem(::row(list, current));
    }
    c.setTempo(start);
    // The spy starts after setTempo, so only the action's announcements are counted.
    QSignalSpy spy(&c, &MetronomeControls::intervalChanged);
    if (action == "plus")
        c.findChild<QPushButton*>("TempoIncButton")->click();
    else if (action == "minus")
        c.findChild<QPushButton*>("TempoDecButton")->click();
    else
        list->setCurrentItem(::row(list, action));
    QCOMPARE(c.tempo(), tempo);
    QCOMPARE(c.findChild<QLabel*>("TempoLabel")->text(), QString::number(tempo));
    QCOMPARE(ints(spy), announced);
    QCOMPARE(list->currentItem()->text(0), row);
}

void TestMetronomeControls::beatsMenu()
{
    MetronomeControls c;
    auto* combo = c.findChild<QPushButton*>("BeatCombo");
    QStringList texts;
    for (QAction* action : combo->menu()->actions())
        texts << action->text();
    // Twelve entries: 0, then 2 to 12; there is no entry for 1.
    QCOMPARE(texts, (QStringList{"0", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));

    QSignalSpy spy(&c, &MetronomeControls::beatsCountChanged);
    // Index 0 is the 0 entry and index 11 is the 12 entry; both are announced, and the button
    // shows the last.
    combo->menu()->actions().at(0)->trigger();
    combo->menu()->actions().at(11)->trigger();
    QCOMPARE(ints(spy), (QList<int>{0, 12}));
    QCOMPARE(combo->text(), QString("12"));
    QCOMPARE(c.beats(), 12);
}

void TestMetronomeControls::eyesButton()
{
    MetronomeControls c;
    QSignalSpy eyes(&c, &MetronomeControls::visibleTickChanged);
    QSignalSpy ears(&c, &MetronomeControls::audibleTickChanged);
    c.findChild<QPushButton*>("VisibleTickButton")->click();
    QCOMPARE(eyes.count(), 1);
    // A click checks the eyes button, so its signal carries true and the ears signal stays silent.
    QCOMPARE(eyes.at(0).at(0).toBool(), true);
    QCOMPARE(ears.count(), 0);
    c.findChild<QPushButton*>("AudiableTickButton")->click();
    QCOMPARE(ears.count(), 1);
}

void TestMetronomeControls::lamps()
{
    MetronomeBeats b;
    const QList<QLabel*> lamps = b.findChildren<QLabel*>("Beat");
    QCOMPARE(lamps.size(), 12);
    QCOMPARE(b.beatsCount(), 12);
    b.setCurrentBeat(5);
    // Counts outside the lamps, 13 here and -2 below, are ignored and keep the last count.
    b.slotSetBeats(13);
    QCOMPARE(b.beatsCount(), 12);
    b.slotSetBeats(3);
    QCOMPARE(b.beatsCount(), 3);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(lamps[i]->isHidden(), i >= 3);
    // A lit lamp stays lit while hidden, until another lights.
    QVERIFY(lamps[5]->isEnabled());
    // Indexes 12 and -1 are out of range and change no lamp.
    b.setCurrentBeat(12);
    b.setCurrentBeat(-1);
    b.slotSetBeats(-2);
    QCOMPARE(b.beatsCount(), 3);
    QVERIFY(lamps[5]->isEnabled());
    // Lighting lamp 0 puts lamp 5 out, leaving exactly one lamp lit.
    b.setCurrentBeat(0);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(lamps[i]->isEnabled(), i == 0);
    b.slotSetBeats(12);
    for (QLabel* lamp : lamps)
        QVERIFY(!lamp->isHidden());
}

TV_TEST_MAIN_APP(TestMetronomeControls)
#include "tst_metronome_controls.moc"
