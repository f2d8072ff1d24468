/*
 * Checks ChromaticWidget: its 800 × 800 resource pictures, the indicator layer and note colour
 * chosen for a shown note, what clearNote and a repaint leave behind, the texts it draws and the
 * size of a grabbed picture. Private state is read through ChromaticWidgetAccess after the widget
 * has been shown or grabbed, because several of these values are only expected once painting has
 * happened.
 */
#include "TestSupport.h"

#include "music/tuners/ChromaticWidget.h"
#include "music/tuners/ChromaticWidget_p.h"
#include "widgets/App.h"

#include <QDir>
#include <QStandardPaths>

#include <cmath>
#include <limits>

using QMMusic::ChromaticWidget;
using QMMusic::ChromaticWidgetAccess;

namespace {

// Expected note colours: green or yellow for in-tune readings, and red for any deviation outside
// that band, NaN included.
const QColor kGreen(0, 255, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

} // namespace

class TestChromaticWidget : public QObject
{
    Q_OBJECT
private slots:
    void picturesLoad();
    void newGaugeShowsBelowRange();
    void indicatorAndColour_data();
    void indicatorAndColour();
    void clearNotePaintsTheBackgroundOnly();
    void frequencyText_data();
    void frequencyText();
    void grab();
};

void TestChromaticWidget::picturesLoad()
{
    // The dial, the centre lamp 0_0, and five steps on each of two sides: twelve pictures in all.
    QStringList names = {":/ChromaticWidget.png", ":/ChromaticWidget_0_0.png"};
    for (int side = 1; side <= 2; ++side) {
        for (int step = 1; step <= 5; ++step)
            names << QString(":/ChromaticWidget_%1_%2.png").arg(side).arg(step);
    }
    for (const QString& name : names) {
        const QImage picture(name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        QCOMPARE(picture.size(), QSize(800, 800));
    }
    // The lamps are layers over the dial: transparent at the corners.
    QCOMPARE(qAlpha(QImage(":/ChromaticWidget_1_3.png").pixel(5, 5)), 0);
}

void TestChromaticWidget::newGaugeShowsBelowRange()
{
    ChromaticWidget gauge;
    QCOMPARE(gauge.objectName(), QString("ChromaticWidget"));
    QVERIFY(qobject_cast<QMMusic::ChromaticTunerView*>(&gauge));
    gauge.resize(235, 235);
    gauge.grab();
    // A fresh gauge shows step 1 on side 2, the same layer as a frequency below the range, with no
    // colour and no text.
    QCOMPARE(ChromaticWidgetAccess::indicator(gauge), QString("2_1"));
    QVERIFY(!ChromaticWidgetAccess::noteColour(gauge).isValid());
    QVERIFY(ChromaticWidgetAccess::texts(gauge).isEmpty());
}

void TestChromaticWidget::indicatorAndColour_data()
{
    QTest::addColumn<float>("frequency");
    QTest::addColumn<float>("deviation");
    QTest::addColumn<bool>("stringE2");
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<QColor>("colour");
    // Side 1 holds sharp readings and side 2 flat ones; the step falls from 5 towards 1 as the
    // deviation grows, and a frequency outside minFrequency..maxFrequency takes step 1 with no
    // colour.
    QTest::newRow("in tune, a string") << 82.4f << 0.3f << true << "0_0" << kGreen;
    QTest::newRow("in tune, no string") << 82.4f << 0.3f << false << "0_0" << kYellow;
    // Boundaries: 0.65 either way is in tune, 0.66 is sharp, and −1 still takes step 5 while −1.01
    // takes step 4.
    QTest::newRow("0.65 in tune") << 82.4f << 0.65f << true << "0_0" << kGreen;
    QTest::newRow("0.66 sharp") << 82.4f << 0.66f << true << "1_5" << kRed;
    QTest::newRow("-0.65 in tune") << 82.4f << -0.65f << true << "0_0" << kGreen;
    QTest::newRow("-1 flat") << 82.4f << -1.0f << true << "2_5" << kRed;
    QTest::newRow("-1.01 flat") << 82.4f << -1.01f << true << "2_4" << kRed;
    QTest::newRow("2.5 sharp") << 82.4f << 2.5f << true << "1_3" << kRed;
    QTest::newRow("3.5 sharp") << 82.4f << 3.5f << true << "1_2" << kRed;
    QTest::newRow("-3.5 flat") << 82.4f << -3.5f << true << "2_2" << kRed;
    QTest::newRow("4.5 past the end") << 82.4f << 4.5f << true << "1_1" << kRed;
    // A NaN deviation gives no indicator layer at all but still a red colour.
    QTest::newRow("NaN") << 82.4f << std::numeric_limits<float>::quiet_NaN() << true << "" << kRed;
    QTest::newRow("800 Hz above the range") << 800.0f << 0.0f << true << "1_1" << QColor();
    QTest::newRow("20 Hz below the range") << 20.0f << 0.0f << true << "2_1" << QColor();
}

void TestChromaticWidget::indicatorAndColour()
{
    QFETCH(float, frequency);
    QFETCH(float, deviation);
    QFETCH(bool, stringE2);
    QFETCH(QString, indicator);
    QFETCH(QColor, colour);
    ChromaticWidget gauge;
    gauge.resize(235, 235);
    gauge.minFrequency = 27.5;
    gauge.maxFrequency = 699.255;
    // With E2 among stringNotes an in-tune E2 is green; without it the same reading is yellow.
    if (stringE2)
        gauge.stringNotes = QStringList{"E2", "A2"};
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    gauge.showNote("E", 2, frequency, deviation);
    QCOMPARE(ChromaticWidgetAccess::indicator(gauge), indicator);
    QCOMPARE(ChromaticWidgetAccess::noteColour(gauge), colour);
    // Texts are drawn exactly when a colour is set.
    QCOMPARE(ChromaticWidgetAccess::texts(gauge).isEmpty(), !colour.isValid());
}

void TestChromaticWidget::clearNotePaintsTheBackgroundOnly()
{
    ChromaticWidget gauge;
    gauge.resize(235, 235);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    gauge.showNote("E", 2, 82.4f, 0.3f);
    QCOMPARE(ChromaticWidgetAccess::indicator(gauge), QString("0_0"));
    const QImage withNote = gauge.grab().toImage();
    gauge.clearNote();
    // clearNote empties the indicator and colour at once, but a repaint brings back the 0_0 layer
    // and a picture identical to the one taken with the note.
    QCOMPARE(ChromaticWidgetAccess::indicator(gauge), QString());
    QVERIFY(!ChromaticWidgetAccess::noteColour(gauge).isValid());
    gauge.repaint();
    QCOMPARE(ChromaticWidgetAccess::indicator(gauge), QString("0_0"));
    QCOMPARE(gauge.grab().toImage(), withNote);
}

void TestChromaticWidget::frequencyText_data()
{
    QTest::addColumn<float>("frequency");
    QTest::addColumn<QString>("text");
    QTest::newRow("82.4") << 82.4f << "82.4Hz";
    QTest::newRow("146.832") << 146.832f << "146.832Hz";
}

void TestChromaticWidget::frequencyText()
{
    QFETCH(float, frequency);
    QFETCH(QString, text);
    ChromaticWidget gauge;
    gauge.resize(235, 235);
    gauge.showNote("D", 3, frequency, 0);
    // grab() renders the widget, which fills the texts read below: the note with its octave, and
    // the frequency followed by Hz with no space.
    gauge.grab();
    QCOMPARE(ChromaticWidgetAccess::texts(gauge), QStringList({"D3", text}));
}

void TestChromaticWidget::grab()
{
    ChromaticWidget gauge;
    gauge.resize(235, 235);
    gauge.stringNotes = QStringList{"E2"};
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    gauge.showNote("E", 2, 82.4f, 0.3f);
    const QPixmap picture = gauge.grab();
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    // The grab has the widget size times the device pixel ratio, and the scaled dial picture must
    // be at least that large in each direction.
    QCOMPARE(picture.size(), QSize(235, 235) * ratio);
    const QSize scaled = ChromaticWidgetAccess::pictureSize(gauge);
    QVERIFY(scaled.width() >= int(235 * ratio) && scaled.height() >= int(235 * ratio));
    // Each run saves the picture under grabs in the working directory, creating it if it is
    // missing, with the ratio in the file name.
    const QString dir = QDir::currentPath() + "/grabs";
    QDir().mkpath(dir);
    const QString file = QString("%1/chromaticwidget_ratio%2.png").arg(dir).arg(ratio);
    QVERIFY(picture.save(file, "PNG"));
    qInfo("grab saved as %s", qPrintable(file));
}

TV_TEST_MAIN(TestChromaticWidget)
#include "tst_chromaticwidget.moc"
