// The compass widget: staff cards a third of the shorter side, the play
// button's click, every chord to all three pictures, the adviser for the
// MIDI drags.
#include "AppTestMain.h"
#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/maps/PianoCompassKeyboard.h"
#include "music/chords/maps/PianoCompassPage.h"
#include "music/chords/maps/PianoCompassWidget.h"
#include "music/chords/views/ChordBaseView_p.h"
#include "widgets/App.h"

#include <QApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using QMMusic::PianoCompassWidget;

class TestCompassWidget : public QObject
{
    Q_OBJECT
private slots:
    // Clearing the app settings before every test keeps values stored by one test, such as the
    // drag content that adviserReachesAllThree sets, from reaching the next.
    void init() { QMWidgets::App::instance()->settings()->clear(); }

    // Each row pairs a resize with the expected staff side, a third of the shorter side after
    // integer division: 450 / 3 = 150, 301 / 3 = 100 because 301 is the short side here, and 100 /
    // 3 = 33.
    void stavesAreAThirdOfTheShortSide_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("side");
        QTest::newRow("600 x 450") << QSize(600, 450) << 150;
        QTest::newRow("301 x 1000") << QSize(301, 1000) << 100;
        QTest::newRow("100 x 100") << QSize(100, 100) << 33;
    }

    void stavesAreAThirdOfTheShortSide()
    {
        QFETCH(QSize, size);
        QFETCH(int, side);
        PianoCompassWidget compass;
        // Before any resize event, both staff pages start at 120 by 120.
        QCOMPARE(compass.violinPage()->size(), QSize(120, 120));
        QCOMPARE(compass.bassPage()->size(), QSize(120, 120));
        // The resize event is sent straight to the widget with an invalid old size, so only the
        // widget's own resize handling runs and nothing has to be shown.
        QResizeEvent event(size, QSize());
        QApplication::sendEvent(&compass, &event);
        // A minimum and a maximum that both equal the side make each page a fixed square. The bass
        // page is checked through its maximum only.
        QCOMPARE(compass.violinPage()->minimumSize(), QSize(side, side));
        QCOMPARE(compass.violinPage()->maximumSize(), QSize(side, side));
        QCOMPARE(compass.bassPage()->maximumSize(), QSize(side, side));
    }

    void playButtonClicks()
    {
        PianoCompassWidget compass;
        QSignalSpy clicks(&compass, &PianoCompassWidget::clicked);
        // The play button is found by its object name, so renaming it breaks this lookup.
        auto* button = compass.findChild<QPushButton*>("PlayButton");
        QVERIFY(button);
        button->click();
        QCOMPARE(clicks.count(), 1);
    }

    void notesReachAllThree()
    {
        PianoCompassWidget compass;
        // The pictures taken before any notes are set serve as the baselines that the chord
        // pictures must differ from.
        const QImage bareTreble = compass.violinPage()->picture().toImage();
        const QImage bareBass = compass.bassPage()->picture().toImage();
        const QImage bareKeys = compass.keyboard()->picture().toImage();
        compass.setNotes({"C4", "E4", "G4"}, "C Maj");
        // Casting all three to PianoCompassItem lets one loop check the interface they share:
        // notes, chord name and a drag pixmap that is no longer null.
        for (QMMusic::PianoCompassItem* item :
             {static_cast<QMMusic::PianoCompassItem*>(compass.keyboard()),
              static_cast<QMMusic::PianoCompassItem*>(compass.violinPage()),
              static_cast<QMMusic::PianoCompassItem*>(compass.bassPage())}) {
            QCOMPARE(item->notes(), (QStringList{"C4", "E4", "G4"}));
            QCOMPARE(item->chordName(), QString("C Maj"));
            QVERIFY(!item->dragPixmap().isNull());
        }
        const QImage cMajorTreble = compass.violinPage()->picture().toImage();
        const QImage cMajorBass = compass.bassPage()->picture().toImage();
        QVERIFY(cMajorTreble != bareTreble);
        QVERIFY(cMajorBass != bareBass);
        // The treble and bass pictures also differ from each other, so each page draws its own
        // staff rather than sharing one image.
        QVERIFY(cMajorTreble != cMajorBass);
        QVERIFY(compass.keyboard()->picture().toImage() != bareKeys);

        // A first note that is no capital letter: only the keyboard changes.
        compass.setNotes({"c4", "A4"}, "odd");
        // The staff pictures stay equal to the C major ones, yet the pages still store the new
        // notes, and the keyboard draws something other than its bare picture.
        QCOMPARE(compass.violinPage()->picture().toImage(), cMajorTreble);
        QCOMPARE(compass.bassPage()->picture().toImage(), cMajorBass);
        QCOMPARE(compass.violinPage()->notes(), (QStringList{"c4", "A4"}));
        QVERIFY(compass.keyboard()->picture().toImage() != bareKeys);
        QCOMPARE(compass.keyboard()->notes(), (QStringList{"c4", "A4"}));
    }

    void adviserReachesAllThree()
    {
        // The drag content setting is stored as 1 before the widgets are built. The list view test
        // uses the same value for its MIDI drags.
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
        QMMusic::PianoChordsAdviser adviser;
        PianoCompassWidget compass;
        compass.setNotes({"C4", "E4", "G4"}, "C Maj");
        // One setAdviser call on the compass forwards the same pointer to the keyboard and to both
        // staff pages. The notes are set before the adviser, and that order is accepted.
        compass.setAdviser(&adviser);
        QVERIFY(compass.keyboard()->adviser() == &adviser);
        QVERIFY(compass.violinPage()->adviser() == &adviser);
        QVERIFY(compass.bassPage()->adviser() == &adviser);
        // A null adviser is forwarded too: each item then builds a drag with no mime data, even
        // though its notes are still set.
        compass.setAdviser(nullptr);
        QVERIFY(!compass.keyboard()->buildChordDrag().mimeData);
        QVERIFY(!compass.violinPage()->buildChordDrag().mimeData);
        QVERIFY(!compass.bassPage()->buildChordDrag().mimeData);
    }
};

TV_TEST_MAIN_APP(TestCompassWidget)
#include "tst_compass_widget.moc"
