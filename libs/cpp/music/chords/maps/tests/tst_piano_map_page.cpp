// The piano chord map page: its first chord on the compass, as many
// inversion buttons as the chord has notes, and the voicing sounded by the
// compass, the strip and the volume preview.
#include "AppTestMain.h"
#include "FakeAudioBackend.h"
#include "music/chords/maps/HarmolithFretboardBase.h"
#include "music/chords/maps/HarmolithListView.h"
#include "music/chords/maps/PianoCompassKeyboard.h"
#include "music/chords/maps/PianoCompassPage.h"
#include "music/chords/maps/PianoCompassWidget.h"
#include "music/chords/maps/PianoHarmolithMainPage.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

using QMMultiMedia::FakeAudioBackend;
using QMMusic::PianoHarmolithMainPage;

namespace {

QList<QPair<QString, int>> plays()
{
    // Only the fake backend's "play" calls are kept, in call order, each reduced to its file name
    // and volume.
    QList<QPair<QString, int>> list;
    for (const QMMultiMedia::FakeAudioCall& call : FakeAudioBackend::calls())
        if (call.operation == QLatin1String("play"))
            list.append({QFileInfo(call.path).fileName(), call.volume});
    return list;
}

QComboBox* combo(const PianoHarmolithMainPage& page, int which)
{
    // Combos are counted in findChildren order. value() gives nullptr when the index is out of
    // range.
    return page.findChildren<QComboBox*>("NotesCombo").value(which);
}

QPushButton* inversion(const PianoHarmolithMainPage& page, const QString& text)
{
    // The inversion button is found by its label, and nullptr is returned when no button has that
    // text.
    for (QPushButton* button : page.fretStrip()->findChildren<QPushButton*>("Inversion"))
        if (button->text() == text)
            return button;
    return nullptr;
}

QStringList shownInversions(const PianoHarmolithMainPage& page)
{
    QStringList shown;
    // Labels of the inversion buttons that are not hidden, in findChildren order.
    for (QPushButton* button : page.fretStrip()->findChildren<QPushButton*>("Inversion"))
        if (!button->isHidden())
            shown << button->text();
    return shown;
}

QStringList compassNotes(const PianoHarmolithMainPage& page)
{
    return page.compass()->keyboard()->notes();
}

} // namespace

class TestPianoMapPage : public QObject
{
    Q_OBJECT
private slots:
    // The fake audio backend is installed once for the whole class and removed at the end.
    void initTestCase() { FakeAudioBackend::install(); }
    void cleanupTestCase() { FakeAudioBackend::uninstall(); }
    void init()
    {
        // Clearing the settings and the recorded calls makes plays() see only this test's calls.
        QMWidgets::App::instance()->settings()->clear();
        FakeAudioBackend::calls().clear();
    }

    void newPage()
    {
        PianoHarmolithMainPage page;
        QCOMPARE(page.instrument(), QString("piano"));
        QCOMPARE(page.chordName(), QString("C Maj"));
        QCOMPARE(page.fretStrip()->fret(), 1);
        QVERIFY(inversion(page, "I")->isChecked());
        QCOMPARE(compassNotes(page), (QStringList{"C4", "E4", "G4"}));
        QCOMPARE(page.compass()->violinPage()->notes(), (QStringList{"C4", "E4", "G4"}));
        QCOMPARE(page.compass()->bassPage()->chordName(), QString("C Maj"));
        QVERIFY(page.compass()->keyboard()->adviser());
        // The list view and the info label stay hidden. There is one tuning and three inversion
        // buttons for the triad, and nothing sounds on construction.
        QVERIFY(page.listView()->isHidden());
        QVERIFY(page.infoLabel()->isHidden());
        QCOMPARE(page.tunings().size(), 1);
        QCOMPARE(shownInversions(page), (QStringList{"I", "II", "III"}));
        QVERIFY(plays().isEmpty());
    }

    void inversionsFollowTheChord()
    {
        PianoHarmolithMainPage page;
        // "7" in the third notes combo adds a note, so a fourth inversion appears. An empty choice
        // brings back three.
        combo(page, 2)->setCurrentText("7");
        QCOMPARE(shownInversions(page), (QStringList{"I", "II", "III", "IV"}));
        combo(page, 2)->setCurrentText("");
        QCOMPARE(shownInversions(page), (QStringList{"I", "II", "III"}));

        inversion(page, "II")->click();
        QCOMPARE(page.fretStrip()->fret(), 2);
        // Inversion II raises the root an octave: C4 E4 G4 becomes E4 G4 C5.
        QCOMPARE(compassNotes(page), (QStringList{"E4", "G4", "C5"}));
    }

    // From V of a five-note chord to a triad: the strip falls back to III
    // and the triad's highest inversion shows.
    void highInversionFallsBack()
    {
        PianoHarmolithMainPage page;
        combo(page, 2)->setCurrentText("9");
        QCOMPARE(shownInversions(page).size(), 5);
        inversion(page, "V")->click();
        QCOMPARE(page.fretStrip()->fret(), 5);
        combo(page, 2)->setCurrentText("");
        QVERIFY(inversion(page, "III")->isChecked());
        QCOMPARE(page.fretStrip()->fret(), 3);
        // Inversion III raises both root and third: G4 C5 E5.
        QCOMPARE(compassNotes(page), (QStringList{"G4", "C5", "E5"}));
    }

    void everyPlayOpensTheVoicing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("compass button") << "compass";
        QTest::newRow("keyboard click") << "keyboard";
        QTest::newRow("strip button") << "strip";
    }

    void everyPlayOpensTheVoicing()
    {
        QFETCH(QString, source);
        // The stored volume of 41 must reach every note, whichever control plays the chord.
        QMWidgets::App::setSettingsValue("KeyVolume", 41);
        PianoHarmolithMainPage page;
        if (source == "compass") {
            page.compass()->findChild<QPushButton*>("PlayButton")->click();
        } else if (source == "strip") {
            page.fretStrip()->findChild<QPushButton*>("PlayButton")->click();
        } else {
            QWidget* keyboard = page.compass()->keyboard();
            // The keyboard click is sent as a raw press and release at one fixed point.
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QApplication::sendEvent(keyboard, &press);
            QApplication::sendEvent(keyboard, &release);
        }
        // All three sources play the same three files, lowest note first, each at volume 41.
        QCOMPARE(plays(), (QList<QPair<QString, int>>{
                              {"piano_440_C4.mp3", 41}, {"piano_440_E4.mp3", 41}, {"piano_440_G4.mp3", 41}}));
    }

    // The volume preview of the settings dialog sounds the voicing once.
    void volumePreviewPlaysTheVoicing()
    {
        PianoHarmolithMainPage page;
        // Inversion II is chosen before the dialog opens, so the preview must sound E4 G4 C5
        // rather than the root position.
        inversion(page, "II")->click();
        // The callback is registered before the click that opens the dialog, so it can drive the
        // dialog while it is open.
        TvTest::whenModal([](QWidget* dialog) {
            auto* slider = dialog->findChild<QSlider*>();
            // Holding the slider, moving it to 25 and releasing it gives a single preview at
            // volume 25.
            slider->setSliderDown(true);
            slider->setSliderPosition(25);
            slider->setSliderDown(false);
            static_cast<QDialog*>(dialog)->accept();
        });
        page.findChild<QPushButton*>("SettingsButton")->click();
        QCOMPARE(plays(), (QList<QPair<QString, int>>{
                              {"piano_440_E4.mp3", 25}, {"piano_440_G4.mp3", 25}, {"piano_440_C5.mp3", 25}}));
    }
};

TV_TEST_MAIN_APP(TestPianoMapPage)
#include "tst_piano_map_page.moc"
