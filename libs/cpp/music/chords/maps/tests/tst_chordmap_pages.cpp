// The chord map pages: combo data to chord address, the caption, a new
// page's first chord, playback from per-note samples, tunings from the
// table, the hand and the strip's height.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "SampleManifest.h"
#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/maps/ChordsImageCreator.h"
#include "music/chords/maps/ChordsModel.h"
#include "music/chords/maps/HarmolithFretboardBase.h"
#include "music/chords/maps/HarmolithMainPages.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSlider>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

using QMMultiMedia::FakeAudioBackend;
using QMMusic::BaseHarmolithMainPage;

namespace {

using PageMaker = std::function<std::unique_ptr<BaseHarmolithMainPage>()>;

// Builds a new page of the given type behind the base pointer, so that a data row can carry which
// page to test.
template <typename Page>
PageMaker maker()
{
    return [] { return std::unique_ptr<BaseHarmolithMainPage>(new Page); };
}

// The played files in call order, each with its volume, taken from the fake backend's log with
// other operations left out and only the file name kept.
QList<QPair<QString, int>> plays()
{
    QList<QPair<QString, int>> list;
    for (const QMMultiMedia::FakeAudioCall& call : FakeAudioBackend::calls())
        if (call.operation == QLatin1String("play"))
            list.append({QFileInfo(call.path).fileName(), call.volume});
    return list;
}

QStringList playedFiles()
{
    QStringList files;
    for (const auto& play : plays())
        files << play.first;
    return files;
}

// The tests take combo 0 as the root, 1 as the family and 2 as the extension; value() gives
// nullptr when there are fewer.
QComboBox* combo(const BaseHarmolithMainPage& page, int which)
{
    return page.findChildren<QComboBox*>("NotesCombo").value(which);
}

// A text that is not in the combo gives index -1, whose item data is invalid and so reads as 0.
int dataOf(QComboBox* box, const QString& text)
{
    return box->itemData(box->findText(text, Qt::MatchExactly)).toInt();
}

} // namespace

// Lets a PageMaker be a QTest data column.
Q_DECLARE_METATYPE(PageMaker)

class TestChordmapPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FakeAudioBackend::install(); }
    void cleanupTestCase() { FakeAudioBackend::uninstall(); }
    // Each test starts from default settings and an empty call log.
    void init()
    {
        QMWidgets::App::instance()->settings()->clear();
        FakeAudioBackend::calls().clear();
    }

    void comboData()
    {
        QMMusic::GuitarHarmolithMainPage page;
        QList<int> roots;
        for (int i = 0; i < combo(page, 0)->count(); ++i)
            roots << combo(page, 0)->itemData(i).toInt();
        // The root data is not the item index: it starts at 4 and wraps round to 3.
        QCOMPARE(roots, (QList<int>{4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3}));
        QCOMPARE(combo(page, 0)->itemText(1), QString("C#/Db"));
        QCOMPARE(combo(page, 1)->count(), 7);
        QCOMPARE(combo(page, 2)->count(), 8);
        // The blank extension is the first item, and its data is 7.
        QCOMPARE(combo(page, 2)->itemText(0), QString());
        QCOMPARE(combo(page, 2)->itemData(0).toInt(), 7);
    }

    // Each row pairs a family and an extension text with the code chordTypeCode should give for
    // their data.
    void typeCodes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("code");
        QTest::newRow("Maj") << "Maj" << "" << 0;
        QTest::newRow("Min 7") << "Min" << "7" << 10;
        QTest::newRow("Maj Add9") << "Maj" << "Add9" << 7;
        QTest::newRow("Sus2 6") << "Sus2" << "6" << 33;
        QTest::newRow("5 Add9") << "5" << "Add9" << 55;
        QTest::newRow("Dim Maj7") << "Dim" << "Maj7" << 22;
    }

    void typeCodes()
    {
        QFETCH(QString, family);
        QFETCH(QString, extension);
        QFETCH(int, code);
        QMMusic::UkuleleHarmolithMainPage page;
        const int familyData = dataOf(combo(page, 1), family);
        const int extensionData = dataOf(combo(page, 2), extension);
        QCOMPARE(BaseHarmolithMainPage::chordTypeCode(familyData, extensionData), code);
        // Plain Maj also gives 0, so out-of-range data (family 7 or -1, extension 8) cannot be
        // told from it by the code alone.
        QCOMPARE(BaseHarmolithMainPage::chordTypeCode(7, 0), 0);
        QCOMPARE(BaseHarmolithMainPage::chordTypeCode(0, 8), 0);
        QCOMPARE(BaseHarmolithMainPage::chordTypeCode(-1, 3), 0);
    }

    // Only a count of 1 takes "chord"; the position takes st, nd, rd or th, and 11 takes th.
    void captions_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("caption");
        QTest::newRow("0 at 1") << 0 << 1 << "<H2><CENTER>0 chords (1st position)</CENTER></H2>";
        QTest::newRow("1 at 2") << 1 << 2 << "<H2><CENTER>1 chord (2nd position)</CENTER></H2>";
        QTest::newRow("5 at 3") << 5 << 3 << "<H2><CENTER>5 chords (3rd position)</CENTER></H2>";
        QTest::newRow("1 at 4") << 1 << 4 << "<H2><CENTER>1 chord (4th position)</CENTER></H2>";
        QTest::newRow("0 at 11") << 0 << 11 << "<H2><CENTER>0 chords (11th position)</CENTER></H2>";
    }

    void captions()
    {
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(QString, caption);
        QCOMPARE(BaseHarmolithMainPage::caption(count, position), caption);
    }

    void newGuitarPage()
    {
        QMMusic::GuitarHarmolithMainPage page;
        QCOMPARE(page.instrument(), QString("guitar"));
        // A new guitar page reads no stored tuning, so the open strings are those of standard
        // tuning.
        QCOMPARE(page.adviser()->noteNamesOfFingering({0, 0, 0, 0, 0, 0}),
                 (QStringList{"E2", "A2", "D3", "G3", "B3", "E4"}));
        QCOMPARE(combo(page, 0)->currentText(), QString("C"));
        QCOMPARE(combo(page, 1)->currentText(), QString("Maj"));
        QCOMPARE(combo(page, 2)->currentText(), QString());
        QCOMPARE(page.chordName(), QString("C Maj"));
        QCOMPARE(page.fretStrip()->fret(), 1);
        // The thirteen C major fingerings in model order, -1 for a string not played.
        const QList<QVector<int>> expected{
            {-1, -1, -1, 0, 1, 0}, {-1, -1, 2, 0, 1, -1}, {-1, -1, 2, 0, 1, 0}, {-1, -1, 2, 0, 1, 3},
            {-1, 3, 2, 0, 1, -1},  {-1, 3, 2, 0, 1, 0},   {-1, 3, 2, 0, 1, 3},  {0, 3, 2, 0, 1, -1},
            {0, 3, 2, 0, 1, 0},    {0, 3, 2, 0, 1, 3},    {3, 3, 2, 0, 1, -1},  {3, 3, 2, 0, 1, 0},
            {3, 3, 2, 0, 1, 3}};
        QCOMPARE(page.fingerings(), expected);
        QCOMPARE(page.model()->rowCount(), 13);
        // The caption is built from the fingering count and the strip's fret.
        QCOMPARE(page.infoLabel()->text(), QString("<H2><CENTER>13 chords (1st position)</CENTER></H2>"));
        // Nothing is stored by the page.
        QVERIFY(QMWidgets::App::instance()->settings()->allKeys().isEmpty());
    }

    void clickPlaysSamples()
    {
        QMWidgets::App::setSettingsValue("KeyVolume", 37);
        QMMusic::GuitarHarmolithMainPage page;
        // Row 5 on E2 A2 D3 G3 B3 E4: the muted string plays nothing, A2 + 3 is C3, D3 + 2 is E3,
        // G3 stays, B3 + 1 is C4 and E4 stays.
        page.slotChordClicked(page.model()->index(5, 0)); // -1, 3, 2, 0, 1, 0
        // Sample names are the instrument, 440 and the note; each play takes the stored volume.
        QCOMPARE(plays(), (QList<QPair<QString, int>>{{"guitar_440_C3.mp3", 37},
                                                      {"guitar_440_E3.mp3", 37},
                                                      {"guitar_440_G3.mp3", 37},
                                                      {"guitar_440_C4.mp3", 37},
                                                      {"guitar_440_E4.mp3", 37}}));
        QVERIFY(plays().size() == 5);
        // Every sample is loaded from the application's resources.
        for (const auto& call : FakeAudioBackend::calls())
            if (call.operation == "play")
                QVERIFY(call.path.startsWith(QMWidgets::App::instance()->resourcesPath()));

        FakeAudioBackend::calls().clear();
        // The same shape one fret higher raises every note a semitone, and sharps are written "d"
        // in the file names.
        page.slotPlayChord({-1, 4, 3, 1, 2, 1});
        QCOMPARE(playedFiles(), (QStringList{"guitar_440_Cd3.mp3", "guitar_440_F3.mp3", "guitar_440_Gd3.mp3",
                                             "guitar_440_Cd4.mp3", "guitar_440_F4.mp3"}));
    }

    void fiveStringBass()
    {
        // The tuning is stored before the page is made, so the page reads it at construction.
        QMWidgets::App::setSettingsValue("KeyBassTuning", "Standard (5 String)");
        QMMusic::BassHarmolithMainPage page;
        QCOMPARE(page.adviser()->stringsCount(), 5);
        // The volume preview sounds the five open strings, lowest first.
        page.slotPlay();
        QCOMPARE(playedFiles(), (QStringList{"bass_440_B0.mp3", "bass_440_E1.mp3", "bass_440_A1.mp3",
                                             "bass_440_D2.mp3", "bass_440_G2.mp3"}));
        // Every fingering matches the string count of the tuning.
        for (const QVector<int>& fingering : page.fingerings())
            QCOMPARE(fingering.size(), 5);
    }

    void unknownTuningKeepsTheCurrent()
    {
        QMMusic::GuitarHarmolithMainPage page;
        // Drop D lowers the first string to D2.
        page.slotSetTuning("Drop D");
        const QList<QVector<int>> dropD = page.fingerings();
        QCOMPARE(page.adviser()->noteNamesOfFingering({0, 0, 0, 0, 0, 0}).first(), QString("D2"));
        QSignalSpy resets(page.model(), &QAbstractItemModel::modelReset);
        // An unknown name still resets the model once, but the tuning and the fingerings stay
        // those of Drop D.
        page.slotSetTuning("Nope");
        QCOMPARE(resets.count(), 1);
        QCOMPARE(page.adviser()->noteNamesOfFingering({0, 0, 0, 0, 0, 0}).first(), QString("D2"));
        QCOMPARE(page.fingerings(), dropD);
        // Setting a tuning on the page stores nothing under the composed key.
        QVERIFY(!QMWidgets::App::instance()->settings()->contains(
            QMWidgets::App::composedSettingsKey("KeyGuitarTuning")));
    }

    // The settings dialog run from the page bar: a new tuning re-tunes the
    // page, a volume change plays the open strings at the new volume.
    void settingsDialogReachesThePage()
    {
        QMMusic::GuitarHarmolithMainPage page;
        FakeAudioBackend::calls().clear();
        // The callback runs on the dialog once it is shown modally, before click() below returns.
        TvTest::whenModal([](QWidget* dialog) {
            auto* chooser = dialog->findChild<QComboBox*>("TuningComboBox");
            // Of the combos named TuningComboBox, the last one that is not hidden is used; the
            // first one found is kept if all are hidden.
            for (QComboBox* box : dialog->findChildren<QComboBox*>("TuningComboBox"))
                if (!box->isHidden())
                    chooser = box;
            chooser->setCurrentText("Drop D");
            auto* slider = dialog->findChild<QSlider*>();
            // Pressing, moving and releasing the handle emits sliderReleased as a drag by hand
            // would.
            slider->setSliderDown(true);
            slider->setSliderPosition(25);
            slider->setSliderDown(false);
            static_cast<QDialog*>(dialog)->accept();
        });
        page.findChild<QPushButton*>("SettingsButton")->click();
        QCOMPARE(page.adviser()->noteNamesOfFingering({0, 0, 0, 0, 0, 0}),
                 (QStringList{"D2", "A2", "D3", "G3", "B3", "E4"}));
        // The open strings are already in Drop D when they sound at the new volume of 25.
        QCOMPARE(plays(), (QList<QPair<QString, int>>{{"guitar_440_D2.mp3", 25},
                                                      {"guitar_440_A2.mp3", 25},
                                                      {"guitar_440_D3.mp3", 25},
                                                      {"guitar_440_G3.mp3", 25},
                                                      {"guitar_440_B3.mp3", 25},
                                                      {"guitar_440_E4.mp3", 25}}));
    }

    void handMirrorsAndStripFollowsWidth()
    {
        QMMusic::GuitarHarmolithMainPage page;
        // The right-hand fingering, taken before the hand setting changes.
        const QVector<int> first = page.fingerings().first();
        QMWidgets::App::setSettingsValue("KeyLeftHand", true);
        QSignalSpy resets(page.model(), &QAbstractItemModel::modelReset);
        // Changing the hand redraws through a single model reset.
        page.slotHandChanged();
        QCOMPARE(resets.count(), 1);
        const QImage left = qvariant_cast<QImage>(page.model()->index(0, 0).data(Qt::DecorationRole));
        // The hand goes back to right before the reference pictures are painted, since the image
        // creator reads this setting.
        QMWidgets::App::setSettingsValue("KeyLeftHand", false);
        QVector<int> reversed(first.rbegin(), first.rend());
        // The left-hand picture is the right-hand picture of the reversed fingering and differs
        // from the unreversed one.
        QVERIFY(left == QMMusic::ChordsImageCreator().createSixStringsImage(reversed, QString()));
        QVERIFY(left != QMMusic::ChordsImageCreator().createSixStringsImage(first, QString()));

        page.resize(540, 765);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The strip's height changes only once the page is laid out, so the check retries until it
        // is 72.
        QTRY_COMPARE(page.fretStrip()->height(), 72);
    }

    void samplesOfEveryTuning_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::newRow("guitar") << maker<QMMusic::GuitarHarmolithMainPage>();
        QTest::newRow("ukulele") << maker<QMMusic::UkuleleHarmolithMainPage>();
        QTest::newRow("mandolin") << maker<QMMusic::MandolinHarmolithMainPage>();
        QTest::newRow("bass") << maker<QMMusic::BassHarmolithMainPage>();
        QTest::newRow("balalaika") << maker<QMMusic::BalalaikaHarmolithMainPage>();
        QTest::newRow("banjo") << maker<QMMusic::BanjoHarmolithMainPage>();
    }

    // The open strings and fret 21 of every tuning row name files the
    // sample manifest makes.
    void samplesOfEveryTuning()
    {
        // Each row builds a new page of a different string instrument.
        QFETCH(PageMaker, make);
        SampleSynth::SampleManifest manifest;
        QString error;
        // The manifest lists every sample file that the asset tool makes; a failed read stops the
        // test with its error.
        QVERIFY2(manifest.read(TvTest::sourceDir() + "/tools/assetgen/samples.txt", &error), qPrintable(error));
        QSet<QString> files;
        for (const SampleSynth::SampleFile& sample : manifest.samples())
            files.insert(sample.fileName());

        std::unique_ptr<BaseHarmolithMainPage> page = make();
        const QMap<QString, QString> table = page->tunings();
        // Every tuning row of the page's table is tried, and its key is the name slotSetTuning
        // takes.
        for (auto row = table.cbegin(); row != table.cend(); ++row) {
            page->slotSetTuning(row.key());
            // The log is cleared after re-tuning, so only the two chords below are counted.
            FakeAudioBackend::calls().clear();
            const int strings = page->adviser()->stringsCount();
            // Open strings and fret 21 take each string to its lowest and its highest sample.
            page->slotPlayChord(QVector<int>(strings, 0));
            page->slotPlayChord(QVector<int>(strings, 21));
            const QStringList played = playedFiles();
            // Every string sounds once in each chord, so nothing is muted or dropped.
            QCOMPARE(played.size(), 2 * strings);
            for (const QString& file : played)
                QVERIFY2(files.contains(file), qPrintable(row.key() + ": " + file));
        }
    }
};

TV_TEST_MAIN_APP(TestChordmapPages)
#include "tst_chordmap_pages.moc"
