// The position strips: the fret strip's starting fret per instrument word,
// its buttons and clicks, and the inversion strip's buttons following the
// chord's note count.
#include "TestSupport.h"
#include "music/chords/maps/HarmolithFretboard.h"
#include "music/chords/maps/HarmolithInversions.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using QMMusic::HarmolithFretboard;
using QMMusic::HarmolithFretboardBase;
using QMMusic::HarmolithInversions;

namespace {

// Frets 1 to 22 are scanned. The result is the single checked fret, 0 when none is checked, and -1
// as soon as a second checked button turns up, so comparing with one fret also proves the check is
// exclusive.
int checkedFret(const HarmolithFretboard& strip)
{
    int checked = 0;
    for (int fret = 1; fret <= 22; ++fret)
        if (strip.button(fret)->isChecked()) {
            if (checked)
                return -1; // two checked
            checked = fret;
        }
    return checked;
}

// Unlike checkedFret, this returns the first checked of buttons 1 to 6, or 0, and does not notice
// a second check.
int checkedInversion(const HarmolithInversions& strip)
{
    for (int i = 1; i <= 6; ++i)
        if (strip.button(i)->isChecked())
            return i;
    return 0;
}

} // namespace

class TestFretStrip : public QObject
{
    Q_OBJECT
private slots:
    // For each instrument word, the button that ends up checked and the position fret() reports.
    // An empty or unknown word checks no button, yet fret() still reports 1.
    void startingFret_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("position");
        QTest::newRow("guitar") << "guitar" << 1 << 1;
        QTest::newRow("ukulele") << "ukulele" << 3 << 3;
        QTest::newRow("balalaika") << "balalaika" << 3 << 3;
        QTest::newRow("mandolin") << "mandolin" << 2 << 2;
        QTest::newRow("bass") << "bass" << 2 << 2;
        QTest::newRow("banjo") << "banjo" << 2 << 2;
        QTest::newRow("none") << "" << 0 << 1;
        QTest::newRow("piano") << "piano" << 0 << 1;
    }

    void startingFret()
    {
        QFETCH(QString, word);
        QFETCH(int, checked);
        QFETCH(int, position);
        HarmolithFretboard strip;
        // The spy is attached before setInstrument, so the zero count below shows that choosing an
        // instrument moves the check and the position without emitting fretChanged.
        QSignalSpy changes(&strip, &HarmolithFretboardBase::fretChanged);
        strip.setInstrument(word);
        QCOMPARE(checkedFret(strip), checked);
        QCOMPARE(strip.fret(), position);
        QCOMPARE(changes.count(), 0);
    }

    void buttons()
    {
        HarmolithFretboard strip;
        // A new strip has a minimum height of 44.
        QCOMPARE(strip.minimumHeight(), 44);
        for (int fret = 1; fret <= 22; ++fret) {
            QPushButton* button = strip.button(fret);
            // Object names pick each button's look: fret 1 is Fret1 and fret 12 is Fret4. Odd
            // frets other than 11 and 13 (3, 5, 7, 9, 15, 17, 19, 21) are Fret3, and every other
            // fret, for example 2, 11 or 13, is Fret2.
            const QString expected = fret == 1                                                       ? "Fret1"
                                     : fret == 12                                                    ? "Fret4"
                                     : (fret % 2 == 1 && fret != 11 && fret != 13) ? "Fret3"
                                                                                                     : "Fret2";
            QCOMPARE(button->objectName(), expected);
            // Frets 18 to 22 start hidden, and 17 is the last one shown.
            QCOMPARE(button->isHidden(), fret >= 18);
            QVERIFY(button->isCheckable());
            QVERIFY(button->isFlat());
        }
        // Exactly 22 push buttons exist, so this strip has no play button, unlike
        // HarmolithInversions, which owns a PlayButton.
        QCOMPARE(strip.findChildren<QPushButton*>().size(), 22);
    }

    void clicks()
    {
        HarmolithFretboard strip;
        strip.setInstrument("guitar");
        // The strip is shown so the simulated mouse clicks reach its buttons.
        strip.show();
        QSignalSpy changes(&strip, &HarmolithFretboardBase::fretChanged);
        QTest::mouseClick(strip.button(7), Qt::LeftButton);
        QCOMPARE(strip.fret(), 7);
        QCOMPARE(checkedFret(strip), 7);
        // The checked button again: the same position once more.
        QTest::mouseClick(strip.button(7), Qt::LeftButton);
        // Clicking the already checked button does not uncheck it and is not silent: it emits
        // fretChanged again with the same position, 7.
        QCOMPARE(changes.count(), 2);
        QCOMPARE(changes.at(1).at(0).toInt(), 7);
    }

    void setFret_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("checked");
        QTest::addColumn<bool>("logs");
        // In-range positions check their own button, hidden 20 included. Out-of-range 0 and 23 log
        // "Unknown fret: n" at debug level and check fret 1, while fret() and the signal still
        // carry the requested number.
        QTest::newRow("5") << 5 << 5 << false;
        QTest::newRow("hidden 20") << 20 << 20 << false;
        QTest::newRow("22") << 22 << 22 << false;
        QTest::newRow("0") << 0 << 1 << true;
        QTest::newRow("23") << 23 << 1 << true;
    }

    void setFret()
    {
        QFETCH(int, position);
        QFETCH(int, checked);
        QFETCH(bool, logs);
        HarmolithFretboard strip;
        strip.setInstrument("guitar");
        QSignalSpy changes(&strip, &HarmolithFretboardBase::fretChanged);
        if (logs)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Unknown fret: %1").arg(position)));
        strip.setFret(position);
        QCOMPARE(strip.fret(), position);
        QCOMPARE(checkedFret(strip), checked);
        // Checking fret 20 does not make its hidden button visible.
        QCOMPARE(strip.button(20)->isHidden(), true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.at(0).at(0).toInt(), position);
    }

    void inversionButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("visible"); // buttons I to visible shown
        QTest::newRow("1 changes nothing") << 1 << 6;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("3") << 3 << 3;
        QTest::newRow("4") << 4 << 4;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("6") << 6 << 6;
        QTest::newRow("7 changes nothing") << 7 << 6;
    }

    void inversionButtons()
    {
        QFETCH(int, count);
        QFETCH(int, visible);
        HarmolithInversions strip;
        QCOMPARE(strip.fret(), 1);
        QCOMPARE(checkedInversion(strip), 1);
        strip.showInversions(count);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(strip.button(i)->isHidden(), i > visible);
            QCOMPARE(strip.button(i)->objectName(), QString("Inversion"));
        }
        QCOMPARE(checkedInversion(strip), 1);
    }

    void hiddenInversionMovesCheckAndPosition()
    {
        HarmolithInversions strip;
        strip.show();
        QSignalSpy changes(&strip, &HarmolithFretboardBase::fretChanged);
        QTest::mouseClick(strip.button(5), Qt::LeftButton);
        QCOMPARE(strip.fret(), 5);
        QCOMPARE(changes.count(), 1);
        // Hiding the checked button V moves the check to the highest button still shown, III, and
        // moves the position to 3 without a second fretChanged.
        strip.showInversions(3);
        QCOMPARE(checkedInversion(strip), 3);
        // What is checked is what plays.
        QCOMPARE(strip.fret(), 3);
        QCOMPARE(changes.count(), 1);

        // The click on II is the second signal. showInversions(2) then keeps II checked and emits
        // nothing, so the count stays at 2.
        QTest::mouseClick(strip.button(2), Qt::LeftButton);
        strip.showInversions(2);
        QCOMPARE(checkedInversion(strip), 2);
        QCOMPARE(strip.fret(), 2);
        QCOMPARE(changes.count(), 2);
    }

    void inversionSetFretOnlyLogs()
    {
        HarmolithInversions strip;
        QSignalSpy changes(&strip, &HarmolithFretboardBase::fretChanged);
        // HarmolithInversions replaces setFret with a debug message only: the position stays 1 and
        // no signal is emitted.
        QTest::ignoreMessage(QtDebugMsg, "Not implemented: HarmolithInversions::setFret(const int&)");
        strip.setFret(4);
        QCOMPARE(strip.fret(), 1);
        QCOMPARE(changes.count(), 0);
    }

    void playButton()
    {
        HarmolithInversions strip;
        auto* play = strip.findChild<QPushButton*>("PlayButton");
        QVERIFY(play);
        // The play button exists but starts hidden. A programmatic click() still works on a hidden
        // button and emits play once.
        QVERIFY(play->isHidden());
        QSignalSpy plays(&strip, &HarmolithFretboardBase::play);
        play->click();
        QCOMPARE(plays.count(), 1);
    }
};

TV_TEST_MAIN(TestFretStrip)
#include "tst_fretstrip.moc"
