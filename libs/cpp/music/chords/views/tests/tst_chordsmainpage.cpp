// The chords page shell: what it builds and where, a chosen chord shown
// silently, the chord on show played through the sound pool at the stored
// volume, the settings dialog's volume and hand reaching the page.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "music/chords/views/ChordBaseView.h"
#include "music/chords/views/ChordView.h"
#include "music/chords/views/ChordsButtonsPanel.h"
#include "music/chords/views/ChordsMainPage.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "music/chords/views/Transposer.h"

#include <QLayout>
#include <QPushButton>
#include <QSettings>
#include <QSlider>

using QMMultiMedia::FakeAudioBackend;

namespace {

// A page with three chords filled in: A with two sounding strings around a
// muted one, A minor with nothing that sounds, C with three strings.
class FixturePage : public QMMusic::ChordsMainPage
{
    Q_OBJECT
public:
    // The page is built for guitar, the fixture table is filled, and chord 0, "A", is put on the
    // view with its samples.
    explicit FixturePage(QWidget* parent = nullptr)
        : ChordsMainPage(parent)
    {
        setInstrument("guitar");
        fillChordsTable();
        chordView()->setChord(0, m_chordFingerings.at(0), "A");
        chordView()->setSampleFiles(m_chordSampleFiles.at(0));
    }

    // installShop is overridden to do nothing, so the page builds no shop.
    void installShop() override {}
    // Only entries 0, 1 and 44 are filled. 44 is C, in group 4 with type position 0; every other
    // entry stays empty.
    void fillChordsTable() override
    {
        const QString r = resourcesPath();
        // The empty middle path goes with the muted -1 fingering. Only non-empty paths are
        // expected to be played.
        m_chordSampleFiles[0] = QStringList{r + "guitar_440_E2.mp3", "", r + "guitar_440_A2.mp3"};
        m_chordFingerings[0] = {0, -1, 0};
        m_chordSampleFiles[1] = QStringList{"", ""};
        m_chordFingerings[1] = {-1, -1};
        m_chordSampleFiles[44] = QStringList{r + "guitar_440_C3.mp3", r + "guitar_440_E3.mp3", r + "guitar_440_G3.mp3"};
        m_chordFingerings[44] = {3, 2, 0};
    }
};

// This keeps only the backend calls whose operation is "play", each as a path with its volume.
QList<QPair<QString, int>> plays()
{
    QList<QPair<QString, int>> list;
    for (const QMMultiMedia::FakeAudioCall& call : FakeAudioBackend::calls())
        if (call.operation == QLatin1String("play"))
            list.append({call.path, call.volume});
    return list;
}

// value(0) gives null when the chord view holds no ChordBaseView.
QMMusic::ChordBaseView* standardView(const FixturePage& page)
{
    return page.chordView()->findChildren<QMMusic::ChordBaseView*>().value(0);
}

QPushButton* panelButton(const FixturePage& page, const QString& text)
{
    for (QPushButton* b : page.buttonsPanel()->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;
    // The filter returns false, so each paint event still reaches the widget; it is only counted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class TestChordsMainPage : public QObject
{
    Q_OBJECT
private slots:
    // The fake backend is installed once. init then clears its recorded calls and the settings
    // before each test.
    void initTestCase() { FakeAudioBackend::install(); }
    void init();
    void construction();
    void choosingIsSilent();
    void playNonEmptyPaths_data();
    void playNonEmptyPaths();
    void transposerTabPlays();
    void settingsReachThePage();
    void indexOutsideIgnored();
    void smallScreen();
};

void TestChordsMainPage::init()
{
    QSettings().clear();
    FakeAudioBackend::calls().clear();
}

void TestChordsMainPage::construction()
{
    // The probe shows that, after the page is built, the pool plays at 50 rather than the 9 set
    // before. Chord plays carry the stored volume instead, as playNonEmptyPaths checks.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(9);
    FixturePage page;
    QMMultiMedia::AudioPoolPlayer::instance()->play("probe.mp3");
    QCOMPARE(plays(), (QList<QPair<QString, int>>{{"probe.mp3", 50}}));
    QCOMPARE(page.minimumSize(), QSize(400, 600));
    QCOMPARE(page.objectName(), QString("MainPage"));
    QCOMPARE(page.currentChord(), 0);
    QCOMPARE(page.instrumentParameter(), 30);
    // The table has 132 entries, 12 groups of 11 types, and the last entry is left empty.
    QCOMPARE(page.chordSampleFiles().size(), 132);
    QCOMPARE(page.chordFingerings().size(), 132);
    QVERIFY(page.chordSampleFiles().at(131).isEmpty());

    QLayout* layout = page.layout();
    // The layout stacks four widgets from top to bottom, with no margins and no spacing.
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(page.promoMenuBar()));
    QCOMPARE(layout->itemAt(1)->widget(), static_cast<QWidget*>(page.buttonsPanel()));
    QCOMPARE(layout->itemAt(2)->widget(), static_cast<QWidget*>(page.chordView()));
    QCOMPARE(layout->itemAt(3)->widget(), static_cast<QWidget*>(page.transposer()));
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);

    auto* settings = page.findChild<QPushButton*>("SettingsButton");
    QVERIFY(settings);
    QVERIFY(page.promoMenuBar()->isAncestorOf(settings));
    QCOMPARE(settings->size(), QSize(32, 32));
    QVERIFY(settings->isFlat());
}

void TestChordsMainPage::choosingIsSilent()
{
    FixturePage page;
    // Choosing C from the panel moves to entry 44 and updates the name, the fingering and the note
    // names, but plays nothing.
    panelButton(page, "C")->click();
    QCOMPARE(page.currentChord(), 44);
    QCOMPARE(standardView(page)->chordName(), QString("C"));
    QCOMPARE(standardView(page)->fingering(), QVector<int>({3, 2, 0}));
    QCOMPARE(standardView(page)->noteNames(), QStringList({"C3", "E3", "G3"}));
    QVERIFY(plays().isEmpty());
    // The next play sounds the new chord.
    page.chordView()->findChild<QPushButton*>("PlayButton")->click();
    QCOMPARE(plays().size(), 3);
    QVERIFY(plays().at(0).first.endsWith("guitar_440_C3.mp3"));
}

void TestChordsMainPage::playNonEmptyPaths_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("volume");
    QTest::addColumn<QString>("chord");
    QTest::addColumn<int>("count");
    // An invalid QVariant means nothing is stored, which gives volume 60. "Am" has only empty
    // paths and "D" was never filled, so neither plays anything.
    QTest::newRow("default volume") << QVariant() << 60 << "A" << 2;
    QTest::newRow("volume 0") << QVariant(0) << 0 << "A" << 2;
    QTest::newRow("volume 85") << QVariant(85) << 85 << "A" << 2;
    QTest::newRow("only empty strings") << QVariant(85) << 85 << "Am" << 0;
    QTest::newRow("unfilled entry") << QVariant(85) << 85 << "D" << 0;
}

void TestChordsMainPage::playNonEmptyPaths()
{
    QFETCH(QVariant, stored);
    QFETCH(int, volume);
    QFETCH(QString, chord);
    QFETCH(int, count);
    if (stored.isValid())
        QMWidgets::App::setSettingsValue("KeyVolume", stored);
    FixturePage page;
    page.setChord(chord);
    QCOMPARE(page.chordName(), chord);
    QVERIFY(plays().isEmpty());
    page.chordView()->findChild<QPushButton*>("PlayButton")->click();
    const auto played = plays();
    QCOMPARE(played.size(), count);
    QStringList expected;
    // The expected list is the current entry's paths with empty ones removed, in their original
    // order.
    for (const QString& file : page.chordSampleFiles().at(page.currentChord()))
        if (!file.isEmpty())
            expected << file;
    for (int i = 0; i < played.size(); ++i) {
        QCOMPARE(played.at(i).first, expected.at(i));
        QCOMPARE(played.at(i).second, volume);
    }
}

void TestChordsMainPage::transposerTabPlays()
{
    FixturePage page;
    // Transposer texts end in "\n". Unlike a choice from the panel, a tab click at index 1 both
    // chooses C and plays its three samples.
    page.setTransposerChords({"A\n", "C\n"});
    QCOMPARE(page.transposerChords(), QStringList({"A\n", "C\n"}));
    page.setTransposerCurrentIndex(1);
    QCOMPARE(page.transposerCurrentIndex(), 1);
    QVERIFY(plays().isEmpty());
    page.transposer()->slotTabClicked();
    QCOMPARE(page.currentChord(), 44);
    QCOMPARE(plays().size(), 3);
}

void TestChordsMainPage::settingsReachThePage()
{
    FixturePage page;
    page.resize(540, 765);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Paints on the standard view are counted to show that the hand change redraws it.
    PaintCounter paints;
    standardView(page)->installEventFilter(&paints);
    int volumePlays = -1;
    int handPlays = -1;
    int paintsBefore = 0;
    bool repainted = false;
    TvTest::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<ChordsSettingsDialog*>(w);
        QVERIFY(dialog);
        QSlider* slider = dialog->findChild<QSlider*>();
        // Nothing plays during the drag to 20 and then 25. On release, chord A's two samples play
        // at 25.
        slider->setSliderDown(true);
        slider->setSliderPosition(20);
        slider->setSliderPosition(25);
        QVERIFY(plays().isEmpty());
        slider->setSliderDown(false);
        volumePlays = plays().size();
        QCOMPARE(plays().value(0).second, 25);
        paintsBefore = paints.count;
        // Changing hand must play nothing, but the view must repaint within 2000 ms.
        dialog->findChild<QPushButton*>("LeftHandButton")->click();
        handPlays = plays().size() - volumePlays;
        repainted = QTest::qWaitFor([&] { return paints.count > paintsBefore; }, 2000);
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == "Close")
                b->click();
    });
    // The click opens the dialog modally and the callback runs inside it. Once Close is clicked,
    // no dialog remains as a child of the page.
    page.findChild<QPushButton*>("SettingsButton")->click();
    QCOMPARE(volumePlays, 2);
    QCOMPARE(handPlays, 0);
    QVERIFY(repainted);
    QVERIFY(ChordsSettingsDialog::isLeftHand());
    // The dialog is gone once closed.
    QVERIFY(page.findChildren<ChordsSettingsDialog*>().isEmpty());
}

void TestChordsMainPage::indexOutsideIgnored()
{
    FixturePage page;
    panelButton(page, "C")->click();
    // Indexes 200 and -1 lie outside 0 to 131 and are ignored, so C stays chosen and still plays
    // three samples.
    page.slotSetChordAndName(200, "X");
    page.slotSetChordAndName(-1, "Y");
    QCOMPARE(page.currentChord(), 44);
    QCOMPARE(standardView(page)->chordName(), QString("C"));
    page.slotPlay();
    QCOMPARE(plays().size(), 3);
}

void TestChordsMainPage::smallScreen()
{
    FixturePage page;
    // The small-screen flag from TV_SMALL_SCREEN must agree with App::isSmallScreen.
    const bool small = qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
    QCOMPARE(QMWidgets::App::isSmallScreen(), small);
    const QSizePolicy panel = page.buttonsPanel()->sizePolicy();
    const QSizePolicy view = page.chordView()->sizePolicy();
    // On a small screen the panel expands both ways and the view keeps a fixed height.
    if (small) {
        QCOMPARE(panel.horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(panel.verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(view.horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(view.verticalPolicy(), QSizePolicy::Fixed);
    } else {
        QVERIFY(view.verticalPolicy() != QSizePolicy::Fixed);
        QVERIFY(panel.verticalPolicy() != QSizePolicy::Expanding);
    }
}

TV_TEST_MAIN_APP(TestChordsMainPage)
#include "tst_chordsmainpage.moc"
