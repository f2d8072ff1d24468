// The chord chooser: chord names and their table index, the buttons that
// choose them, and the announcement of every choice.
#include "AppTestMain.h"

#include "music/chords/views/ChordsButtonsPanel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QVBoxLayout>

using QMMusic::ChordsButtonsPanel;

namespace {

// text is the root exactly as written on its button. group is the root's block of 11 entries in
// the chord table, from 0 to 11.
struct Root
{
    const char* text;
    int group;
};

// The roots with their groups, as the chord tables of the pages count them:
// A, A b / G #, B / C b, B b / A #, C / B #, D, D b / C #, E / F b,
// E b / D #, F / E #, G, G b / F #.
const Root kRoots[] = {{"A", 0},   {"A b", 1},  {"G #", 1}, {"B", 2},   {"C b", 2},  {"B b", 3}, {"A #", 3},
                       {"C", 4},   {"B #", 4},  {"D", 5},   {"D b", 6}, {"C #", 6},  {"E", 7},   {"F b", 7},
                       {"E b", 8}, {"D #", 8},  {"F", 9},   {"E #", 9}, {"G", 10},   {"G b", 11}, {"F #", 11}};

// The types in table order: maj7 before m7.
const char* const kTypes[] = {"", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4"};

// name is the root text followed by the type text, and index is 11 * group + the type's position.
struct Chord
{
    QString name;
    QString root;
    QString type;
    int index;
};

// Twenty-one roots times eleven types give 231 names. For example, "C #m7" has group 6 and
// position 8, so its index is 74.
QList<Chord> allChords()
{
    QList<Chord> chords;
    for (const Root& root : kRoots) {
        for (int position = 0; position < 11; ++position) {
            const QString type = QString::fromLatin1(kTypes[position]);
            chords.append({QString::fromLatin1(root.text) + type, QString::fromLatin1(root.text), type,
                           11 * root.group + position});
        }
    }
    return chords;
}

// The search stays inside the named frame, so a root and a type with the same text cannot be
// confused. It returns null when the frame or the text is missing.
QPushButton* buttonWithText(ChordsButtonsPanel& panel, const QString& frame, const QString& text)
{
    QWidget* holder = panel.findChild<QWidget*>(frame);
    if (!holder)
        return nullptr;
    const QList<QPushButton*> buttons = holder->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QPushButton* rootButton(ChordsButtonsPanel& panel, const QString& text)
{
    return buttonWithText(panel, "ChordButtonsFrame", text);
}

QPushButton* typeButton(ChordsButtonsPanel& panel, const QString& text)
{
    return buttonWithText(panel, "ChordOptionsFrame", text);
}

// The texts are sorted so that the order of findChildren does not matter; the expected lists go
// through sorted as well.
QStringList checkedTexts(ChordsButtonsPanel& panel)
{
    QStringList texts;
    const QList<QPushButton*> buttons = panel.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isChecked())
            texts << button->text();
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

QStringList sorted(QStringList list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// The TV_SMALL_SCREEN environment variable marks a run with the small-screen layout.
bool smallRun()
{
    return qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
}

} // namespace

class TestChordsButtonsPanel : public QObject
{
    Q_OBJECT
private slots:
    void indexOfEveryName();
    void indexExamples_data();
    void indexExamples();
    void freshPanelShowsAMajor();
    void clicksAnnounceTheChord();
    void setChordChoosesButtons();
    void setChordOfNoNameDoesNothing_data();
    void setChordOfNoNameDoesNothing();
    void buttons();
    void hideTypeButtons_data();
    void hideTypeButtons();
    void margins();
};

// Every one of the 231 names must give its table index. Enharmonic pairs such as "A #" and "B b"
// share an index while remaining distinct names.
void TestChordsButtonsPanel::indexOfEveryName()
{
    ChordsButtonsPanel panel;
    const QList<Chord> chords = allChords();
    QSet<QString> names;
    for (const Chord& chord : chords) {
        QCOMPARE(panel.chordIndex(chord.name), chord.index);
        names.insert(chord.name);
    }
    QCOMPARE(names.size(), 231);
}

// Worked examples: "G #m" is 11 * 1 + 1 = 12, "E bm7" is 11 * 8 + 8 = 96, and "Fm" and "E #m"
// share 100. The rejected rows show a name needs an exact root form, with a blank before the
// accidental, no extra whitespace, and one of the eleven types.
void TestChordsButtonsPanel::indexExamples_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::newRow("A") << "A" << 0;
    QTest::newRow("Am") << "Am" << 1;
    QTest::newRow("A7") << "A7" << 6;
    QTest::newRow("Amaj7") << "Amaj7" << 7;
    QTest::newRow("Am7") << "Am7" << 8;
    QTest::newRow("Asus4") << "Asus4" << 10;
    QTest::newRow("A bm") << "A bm" << 12;
    QTest::newRow("G #m") << "G #m" << 12;
    QTest::newRow("G #") << "G #" << 11;
    QTest::newRow("C b") << "C b" << 22;
    QTest::newRow("C #m7") << "C #m7" << 74;
    QTest::newRow("A #7") << "A #7" << 39;
    QTest::newRow("B b7") << "B b7" << 39;
    QTest::newRow("E #m") << "E #m" << 100;
    QTest::newRow("Fm") << "Fm" << 100;
    QTest::newRow("E bm7") << "E bm7" << 96;
    QTest::newRow("Gsus4") << "Gsus4" << 120;
    QTest::newRow("F #sus4") << "F #sus4" << 131;
    QTest::newRow("G bsus4") << "G bsus4" << 131;
    // Strings that are no chord name.
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("letter outside A to G") << "H" << -1;
    QTest::newRow("flat without its blank") << "Ab" << -1;
    QTest::newRow("blank between root and type") << "A m" << -1;
    QTest::newRow("lower-case root") << "a" << -1;
    QTest::newRow("trailing blank") << "A " << -1;
    QTest::newRow("trailing line feed") << "A\n" << -1;
    QTest::newRow("type outside the eleven") << "Asus2" << -1;
    QTest::newRow("transposer text") << "E b\nm7" << -1;
    QTest::newRow("two blanks") << "A  b" << -1;
}

void TestChordsButtonsPanel::indexExamples()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    ChordsButtonsPanel panel;
    QCOMPARE(panel.chordIndex(name), index);
}

// A fresh panel shows A major; the major button's text is empty. No chordChanged arrives, even
// after pending events are processed.
void TestChordsButtonsPanel::freshPanelShowsAMajor()
{
    ChordsButtonsPanel panel;
    QSignalSpy spy(&panel, &ChordsButtonsPanel::chordChanged);
    QCoreApplication::processEvents();
    QCOMPARE(panel.chordName(), QString("A"));
    QCOMPARE(panel.rootName(), QString("A"));
    QCOMPARE(panel.typeName(), QString());
    QCOMPARE(checkedTexts(panel), sorted({"A", ""}));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.objectName(), QString("ChordsButtonsPanel"));
}

// "F #" is in group 11, so it announces 121, and m7 at position 8 gives 129. A repeated click
// announces the same chord again.
void TestChordsButtonsPanel::clicksAnnounceTheChord()
{
    ChordsButtonsPanel panel;
    QSignalSpy spy(&panel, &ChordsButtonsPanel::chordChanged);
    QPushButton* fSharp = rootButton(panel, "F #");
    QPushButton* m7 = typeButton(panel, "m7");
    QVERIFY(fSharp && m7);
    QTest::mouseClick(fSharp, Qt::LeftButton);
    QTest::mouseClick(m7, Qt::LeftButton);
    QTest::mouseClick(m7, Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0), (QVariantList{121, QString("F #")}));
    QCOMPARE(spy.at(1), (QVariantList{129, QString("F #m7")}));
    QCOMPARE(spy.at(2), (QVariantList{129, QString("F #m7")}));
    // The checked button stays checked when clicked again.
    QVERIFY(m7->isChecked());
    QCOMPARE(checkedTexts(panel), sorted({"F #", "m7"}));
}

// setChord must check exactly one root and one type, and announce once with the chord's index and
// name. The final check shows that "A bm" picks the "A b" button, not "A".
void TestChordsButtonsPanel::setChordChoosesButtons()
{
    ChordsButtonsPanel panel;
    QSignalSpy spy(&panel, &ChordsButtonsPanel::chordChanged);
    const QList<Chord> chords = allChords();
    for (const Chord& chord : chords) {
        spy.clear();
        panel.setChord(chord.name);
        QCOMPARE(checkedTexts(panel), sorted({chord.root, chord.type}));
        QCOMPARE(panel.rootName(), chord.root);
        QCOMPARE(panel.typeName(), chord.type);
        QCOMPARE(panel.chordName(), chord.name);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QVariantList{chord.index, chord.name}));
    }
    panel.setChord("A bm");
    QVERIFY(rootButton(panel, "A b")->isChecked());
    QVERIFY(!rootButton(panel, "A")->isChecked());
}

// Each row logs a warning matching "not a chord name". ignoreMessage makes the test fail if that
// warning never comes.
void TestChordsButtonsPanel::setChordOfNoNameDoesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("A followed by sus2") << "Asus2";
    QTest::newRow("no root text") << "Hm7";
    QTest::newRow("empty") << "";
    QTest::newRow("lower case") << "em";
    QTest::newRow("transposer text") << "E b\nm7";
}

void TestChordsButtonsPanel::setChordOfNoNameDoesNothing()
{
    QFETCH(QString, name);
    ChordsButtonsPanel panel;
    // Starting from "D bm6" makes an unchanged panel distinguishable from the default A.
    panel.setChord("D bm6");
    QSignalSpy spy(&panel, &ChordsButtonsPanel::chordChanged);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a chord name"));
    panel.setChord(name);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(panel.chordName(), QString("D bm6"));
    QCOMPARE(checkedTexts(panel), sorted({"D b", "m6"}));
}

void TestChordsButtonsPanel::buttons()
{
    ChordsButtonsPanel panel;
    const QList<QPushButton*> all = panel.findChildren<QPushButton*>();
    // There are 32 buttons: 21 roots and 11 types.
    QCOMPARE(all.size(), 32);
    for (QPushButton* button : all) {
        QCOMPARE(button->objectName(), QString("PanelButton"));
        QVERIFY(button->isFlat());
        QVERIFY(button->isCheckable());
    }
    // Roots in three rows of seven, each accidental under its letter.
    auto* roots = qobject_cast<QGridLayout*>(panel.findChild<QWidget*>("ChordButtonsFrame")->layout());
    QVERIFY(roots);
    // Each of the seven columns holds a letter, its flat and its sharp, in rows 0 to 2.
    const char* const letters = "ABCDEFG";
    for (int column = 0; column < 7; ++column) {
        const QString letter(QChar::fromLatin1(letters[column]));
        const QStringList row = {letter, letter + " b", letter + " #"};
        for (int r = 0; r < 3; ++r) {
            auto* button = qobject_cast<QPushButton*>(roots->itemAtPosition(r, column)->widget());
            QCOMPARE(button->text(), row.at(r));
        }
    }
    auto* types = qobject_cast<QGridLayout*>(panel.findChild<QWidget*>("ChordOptionsFrame")->layout());
    QVERIFY(types);
    // The types sit in two rows of six. The major button takes only the top-left cell and (1, 0)
    // stays empty, so the eleven types fill eleven cells.
    const QStringList top = {"", "m", "m6", "m7", "maj7", "aug"};
    const QStringList bottom = {"", "6", "7", "9", "dim", "sus4"};
    for (int column = 0; column < 6; ++column) {
        QCOMPARE(qobject_cast<QPushButton*>(types->itemAtPosition(0, column)->widget())->text(), top.at(column));
        if (column == 0)
            QVERIFY(!types->itemAtPosition(1, 0));
        else
            QCOMPARE(qobject_cast<QPushButton*>(types->itemAtPosition(1, column)->widget())->text(),
                     bottom.at(column));
    }
    // The root frame comes first.
    auto* layout = qobject_cast<QVBoxLayout*>(panel.layout());
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QString("ChordButtonsFrame"));
    QCOMPARE(layout->itemAt(1)->widget()->objectName(), QString("ChordOptionsFrame"));
}

void TestChordsButtonsPanel::hideTypeButtons_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("major") << "";
    QTest::newRow("m") << "m";
    QTest::newRow("aug") << "aug";
    QTest::newRow("dim") << "dim";
    QTest::newRow("6") << "6";
    QTest::newRow("m6") << "m6";
    QTest::newRow("7") << "7";
    QTest::newRow("m7") << "m7";
    QTest::newRow("maj7") << "maj7";
    QTest::newRow("9") << "9";
    QTest::newRow("sus4") << "sus4";
}

void TestChordsButtonsPanel::hideTypeButtons()
{
    QFETCH(QString, type);
    // The map goes from a type's text to the member function that hides its button, called through
    // a pointer to member.
    const QMap<QString, void (ChordsButtonsPanel::*)()> hide = {
        {"", &ChordsButtonsPanel::hideMajorButton}, {"m", &ChordsButtonsPanel::hideMinorButton},
        {"aug", &ChordsButtonsPanel::hideAugButton}, {"dim", &ChordsButtonsPanel::hideDimButton},
        {"6", &ChordsButtonsPanel::hide6Button},     {"m6", &ChordsButtonsPanel::hideM6Button},
        {"7", &ChordsButtonsPanel::hide7Button},     {"m7", &ChordsButtonsPanel::hideM7Button},
        {"maj7", &ChordsButtonsPanel::hideMaj7Button}, {"9", &ChordsButtonsPanel::hide9Button},
        {"sus4", &ChordsButtonsPanel::hideSus4Button}};
    ChordsButtonsPanel panel;
    panel.show();
    QSignalSpy spy(&panel, &ChordsButtonsPanel::chordChanged);
    (panel.*hide.value(type))();
    const QList<QPushButton*> all = panel.findChildren<QPushButton*>();
    for (QPushButton* button : all) {
        // Only the type button with the matching text may be hidden; every root button stays
        // shown.
        const bool isType = panel.findChild<QWidget*>("ChordOptionsFrame")->isAncestorOf(button);
        QCOMPARE(button->isHidden(), isType && button->text() == type);
    }
    QCOMPARE(spy.count(), 0);
    // Hiding a button, even the checked major one, must not change the chord or announce anything.
    QCOMPARE(panel.chordName(), QString("A"));
}

void TestChordsButtonsPanel::margins()
{
    ChordsButtonsPanel panel;
    // The frames have margins of 1 on a small screen and 3 otherwise, with spacing 3 in both
    // cases.
    const int grid = smallRun() ? 1 : 3;
    for (const char* frame : {"ChordButtonsFrame", "ChordOptionsFrame"}) {
        QLayout* layout = panel.findChild<QWidget*>(frame)->layout();
        QCOMPARE(layout->contentsMargins(), QMargins(grid, grid, grid, grid));
        QCOMPARE(layout->spacing(), 3);
    }
    // A freshly made QVBoxLayout carries the style's default margins and spacing. On a normal
    // screen, the panel's own layout must keep exactly those.
    QWidget holder;
    new QVBoxLayout(&holder);
    if (smallRun()) {
        QCOMPARE(panel.layout()->contentsMargins(), QMargins(1, 1, 1, 1));
        QCOMPARE(panel.layout()->spacing(), 3);
    } else {
        QCOMPARE(panel.layout()->contentsMargins(), holder.layout()->contentsMargins());
        QCOMPARE(panel.layout()->spacing(), holder.layout()->spacing());
    }
}

TV_TEST_MAIN_APP(TestChordsButtonsPanel)
#include "tst_chordsbuttonspanel.moc"
