// The eleven instrument tuner pages: their strings, gauge ranges, samples
// for every offered A4, volume test notes and pictures, and the bass
// guitar's four or five strings. The same program runs at pixel ratio 1, at
// ratio 2 and on a small screen, where the pictures differ.
#include "AppTestMain.h"
#include "TunerTestKit.h"
#include "music/tuners/ChromaticWidget.h"
#include "music/tuners/InstrumentTuners.h"
#include "music/tuners/ModesPanel.h"
#include "widgets/App.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStringList>

#include <functional>
#include <memory>

using namespace QMMusic;
using TunerTestKit::playedFiles;
using TunerTestKit::plays;
using TunerTestKit::shownStrings;

using PageFactory = std::function<TunerBasePage*()>;
// Registering the factory type is what lets it travel through the data table to QFETCH.
Q_DECLARE_METATYPE(PageFactory)

namespace {

// These are the A4 values that everySampleExists() cycles through. Each of them must have a sample
// on disk for every string and for the volume note.
const int offeredPitches[] = {415, 430, 435, 439, 440, 442, 443, 444, 445, 452, 460};

QString resources()
{
    return QMWidgets::App::instance()->resourcesPath();
}

template <typename Page>
PageFactory make()
{
    // Each row stores a recipe rather than a page, so every test run builds, and through
    // unique_ptr owns, a fresh page.
    return [] { return new Page; };
}

void clearRecords()
{
    QMMultiMedia::FakeAudioBackend::calls().clear();
}

} // namespace

class TestTunerPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void instrument_data();
    void instrument();
    void everySampleExists_data() { instrument_data(); }
    void everySampleExists();
    void pictures_data() { instrument_data(); }
    void pictures();
    void bassGuitarStrings();
};

void TestTunerPages::initTestCase()
{
    TunerTestKit::installSilentCapture();
    QMMultiMedia::FakeAudioBackend::install();
}

void TestTunerPages::init()
{
    // Clearing the stored pitch, volume and repeat makes every expected file name use 440 and the
    // expected volume be 60.
    QSettings settings;
    settings.remove(QMWidgets::App::composedSettingsKey("Pitch"));
    settings.remove(QMWidgets::App::composedSettingsKey("KeyVolume"));
    settings.remove(QMWidgets::App::composedSettingsKey("Repeat"));
    clearRecords();
}

// Each row gives the picture name and the strings shown left to right. It also gives the gauge's
// lowest and highest frequency in Hz, the volume note's file stem and the sample prefix.
void TestTunerPages::instrument_data()
{
    QTest::addColumn<PageFactory>("factory");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("strings");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QString>("volumeNote");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("violin") << make<ViolinTuner>() << "Violin" << QStringList{"G3", "D4", "A4", "E5"} << 155.998
                            << 699.255 << "violine_440_G3" << "violine";
    // The viola reuses the violin's "violine" samples, including violine_440_A4 for its volume
    // note.
    QTest::newRow("viola") << make<ViolaTuner>() << "Viola" << QStringList{"C3", "G3", "D4", "A4"} << 90.813 << 480.0
                           << "violine_440_A4" << "violine";
    QTest::newRow("cello") << make<CelloTuner>() << "Cello" << QStringList{"C2", "G2", "D3", "A3"} << 45.4064 << 240.0
                           << "cello_440_C2" << "cello";
    QTest::newRow("double bass") << make<DoubleBassTuner>() << "DoubleBass" << QStringList{"E1", "A1", "D2", "G2"}
                                 << 31.2035 << 117.9989 << "doublebass_440_E1" << "doublebass";
    QTest::newRow("guitar") << make<GuitarTuner>() << "Guitar" << QStringList{"E2", "A2", "D3", "G3", "B3", "E4"}
                            << 62.4069 << 369.628 << "guitar_440_E4" << "guitar";
    // The bass guitar row lists only the four strings shown by default. instrument() prepends B0
    // for the gauge.
    QTest::newRow("bass guitar") << make<BassGuitarTuner>() << "BassGuitar" << QStringList{"E1", "A1", "D2", "G2"}
                                 << 23.8677 << 117.9989 << "bassguitar_440_G2" << "bassguitar";
    QTest::newRow("ukulele") << make<UkuleleTuner>() << "Ukulele" << QStringList{"G4", "C4", "E4", "A4"} << 221.626
                             << 506.164 << "ukulele_440_G4" << "ukulele";
    QTest::newRow("banjo") << make<BanjoTuner>() << "Banjo" << QStringList{"G4", "D3", "G3", "B3", "D4"} << 106.832
                           << 431.995 << "banjo_440_D4" << "banjo";
    // The balalaika shows two E4 buttons, so its press loop records the same file twice.
    QTest::newRow("balalaika") << make<BalalaikaTuner>() << "Balalaika" << QStringList{"E4", "E4", "A4"} << 289.628
                               << 480.0 << "balalaika_440_E4" << "balalaika";
    QTest::newRow("mandolin") << make<MandolinTuner>() << "Mandolin" << QStringList{"G3", "D4", "A4", "E5"} << 155.998
                              << 699.255 << "mandolin_440_D4" << "mandolin";
    QTest::newRow("dombra") << make<DombraTuner>() << "Dombra" << QStringList{"D3", "G3"} << 116.832 << 225.998
                            << "dombra_440_G3" << "dombra";
}

void TestTunerPages::instrument()
{
    QFETCH(PageFactory, factory);
    QFETCH(QStringList, strings);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QString, volumeNote);
    QFETCH(QString, prefix);
    std::unique_ptr<TunerBasePage> page(factory());
    page->resize(700, 500);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(page->objectName(), QString("TunerPage"));

    // The shown buttons, in index order and from left to right.
    QCOMPARE(shownStrings(*page), strings);
    int lastX = -1;
    for (int i = 0; i < 10; ++i) {
        TuneButton* b = page->tuneButton(i);
        if (b->isHidden())
            continue;
        // Every visible button must sit strictly right of the previous one, so index order equals
        // left-to-right order.
        QVERIFY(b->x() > lastX);
        lastX = b->x();
    }

    // The gauge knows every string (the bass guitar's hidden B0 too) and the range.
    QStringList gaugeStrings = strings;
    // Only the bass guitar's gauge has more strings than are shown, because its B0 stays known
    // while that button is hidden.
    if (prefix == "bassguitar")
        gaugeStrings.prepend("B0");
    QCOMPARE(page->gauge()->stringNotes, gaugeStrings);
    QCOMPARE(page->gauge()->minFrequency, lowest);
    QCOMPARE(page->gauge()->maxFrequency, highest);

    // Each shown button plays its own note's sample.
    for (int i = 0; i < 10; ++i) {
        TuneButton* b = page->tuneButton(i);
        if (b->isHidden())
            continue;
        clearRecords();
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
        // The expected file is built from the prefix, the pitch 440 and the button's own text. For
        // example, the guitar's A2 button gives guitar_440_A2.mp3.
        QCOMPARE(playedFiles(), QStringList{resources() + prefix + "_440_" + b->text() + ".mp3"});
    }

    clearRecords();
    page->slotPlayVolumeNote();
    QCOMPARE(playedFiles(), QStringList{resources() + volumeNote + ".mp3"});
    // The volume note plays at the default volume of 60, since KeyVolume was removed in init().
    QCOMPARE(plays().first().second, 60);
}

void TestTunerPages::everySampleExists()
{
    QFETCH(PageFactory, factory);
    QFETCH(QString, volumeNote);
    std::unique_ptr<TunerBasePage> page(factory());
    page->show();
    // Every string, the bass guitar's B0 included.
    if (auto* bass = qobject_cast<BassGuitarTuner*>(page.get()))
        bass->slot5Strings();
    for (int pitch : offeredPitches) {
        QMWidgets::App::setSettingsValue("Pitch", pitch);
        clearRecords();
        int pressed = 0;
        for (int i = 0; i < 10; ++i) {
            TuneButton* b = page->tuneButton(i);
            if (b->isHidden())
                continue;
            ++pressed;
            QTest::mouseClick(b, Qt::LeftButton);
        }
        page->slotPlayVolumeNote();
        const QStringList files = playedFiles();
        // One file per shown button plus the volume note is expected. For example, the guitar at
        // 415 must give 6 + 1 = 7 files.
        QCOMPARE(files.size(), pressed + 1);
        for (const QString& file : files) {
            // Each path must carry the stored pitch between underscores and must exist on disk.
            QVERIFY2(file.contains(QString("_%1_").arg(pitch)), qPrintable(file));
            QVERIFY2(QFile::exists(file), qPrintable(file));
        }
    }
}

void TestTunerPages::pictures()
{
    QFETCH(PageFactory, factory);
    QFETCH(QString, picture);
    // The environment chooses the setup, and the app must agree with it. A small screen uses the
    // 1x picture even at ratio 2.
    const bool small = qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
    const bool ratio2 = qEnvironmentVariable("QT_SCALE_FACTOR") == "2";
    QCOMPARE(QMWidgets::App::isSmallScreen(), small);
    QCOMPARE(QMWidgets::App::devicePixelRatio(), ratio2 ? 2.0 : 1.0);
    const QString expected = ":/" + picture + (ratio2 && !small ? "_2x.jpg" : ".jpg");
    const QImage drawn(expected);
    QVERIFY(!drawn.isNull());
    // The 2x pictures are 1600 x 1400 and the others 800 x 700.
    QCOMPARE(drawn.size(), ratio2 && !small ? QSize(1600, 1400) : QSize(800, 700));
    std::unique_ptr<TunerBasePage> page(factory());
    // The file's image is converted to the pixmap's own format first, so that only the pixels are
    // compared, not the storage format.
    QCOMPARE(page->instrumentPixmap().toImage(), drawn.convertToFormat(page->instrumentPixmap().toImage().format()));
}

void TestTunerPages::bassGuitarStrings()
{
    BassGuitarTuner page;
    page.show();
    QCOMPARE(shownStrings(page), (QStringList{"E1", "A1", "D2", "G2"}));
    QPushButton* modes = page.modesPanel()->modesButton();
    QVERIFY(!modes->isHidden());
    QMenu* menu = modes->menu();
    QVERIFY(menu);
    // The menu holds exactly two actions, "5 Strings" first and "4 Strings" second.
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().at(0)->text(), QString("5 Strings"));
    QCOMPARE(menu->actions().at(1)->text(), QString("4 Strings"));
    menu->actions().at(0)->trigger();
    QCOMPARE(shownStrings(page), (QStringList{"B0", "E1", "A1", "D2", "G2"}));
    // Triggering "5 Strings" a second time leaves the five shown strings unchanged.
    menu->actions().at(0)->trigger();
    QCOMPARE(shownStrings(page), (QStringList{"B0", "E1", "A1", "D2", "G2"}));
    clearRecords();
    // With five strings, button 0 is B0 and plays the bassguitar_440_B0 sample.
    QTest::mouseClick(page.tuneButton(0), Qt::LeftButton);
    QCOMPARE(playedFiles(), QStringList{resources() + "bassguitar_440_B0.mp3"});
    menu->actions().at(1)->trigger();
    QCOMPARE(shownStrings(page), (QStringList{"E1", "A1", "D2", "G2"}));
    // The gauge keeps the five strings and the range whatever the choice.
    QCOMPARE(page.gauge()->stringNotes, (QStringList{"B0", "E1", "A1", "D2", "G2"}));
    // The lowest frequency stays at the five-string value, 23.8677, after the switch back to four
    // strings.
    QCOMPARE(page.gauge()->minFrequency, 23.8677);
}

TV_TEST_MAIN_APP(TestTunerPages)
#include "tst_tunerpages.moc"
