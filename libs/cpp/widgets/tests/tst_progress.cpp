// The progress indicators as drawn: where the sector and the inner disc
// lie, the bar's fill, the stripe phase and its one timer, and the busy
// window's own countdown.
#include "TestSupport.h"
#include "widgets/Progress.h"

#include <QImage>
#include <QMovie>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QtMath>

using namespace QMWidgets;

class TestProgress : public QObject
{
    Q_OBJECT
private slots:
    void roundSectorInUpperRightQuadrant();
    void roundZeroDrawsNoSector();
    void simpleFillsHalf();
    void simplePhaseWrapsAndKeepsOneTimer();
    void updateIndicationClosesItself();
};

namespace {
QImage render(QWidget& widget, const QSize& size)
{
    widget.resize(size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    widget.render(&image);
    return image;
}

bool sectorGreen(QRgb c)
{
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
}
} // namespace

void TestProgress::roundSectorInUpperRightQuadrant()
{
    RoundProgress progress;
    progress.setValue(25);
    const QImage image = render(progress, QSize(300, 200));
    const QPoint c(149, 99);
    int inside = 0;
    // The ring between the inner disc (radius 90) and the edge (100).
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            const qreal r = qSqrt(qreal(x - c.x()) * (x - c.x()) + qreal(y - c.y()) * (y - c.y()));
            // The wide number may reach into the ring beside it.
            if (r < 92 || r > 98 || qAbs(y - c.y()) < 40)
                continue;
            const bool green = sectorGreen(image.pixel(x, y));
            const bool upperRight = x > c.x() + 2 && y < c.y() - 2;
            const bool outside = x < c.x() - 2 || y > c.y() + 2;
            if (upperRight)
                QVERIFY2(green, qPrintable(QString("no sector at %1,%2").arg(x).arg(y)));
            if (outside)
                QVERIFY2(!green, qPrintable(QString("sector at %1,%2").arg(x).arg(y)));
            inside += green;
        }
    }
    QVERIFY(inside > 100);
    // The inner disc, centred: solid on all four sides of the number.
    for (const QPoint& p : {QPoint(c.x() - 60, c.y() - 62), QPoint(c.x() + 60, c.y() - 62),
                            QPoint(c.x() - 60, c.y() + 62), QPoint(c.x() + 60, c.y() + 62)})
        QCOMPARE(QColor(image.pixel(p)), QColor(45, 45, 45));
    // Its edge, 180 across, lies at the same distance on every diagonal
    // (clear of the number): just inside it is solid, just outside the ring
    // shows.
    for (const QPoint& d : {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)}) {
        QCOMPARE(QColor(image.pixel(c + d * 61)), QColor(45, 45, 45));
        QVERIFY2(QColor(image.pixel(c + d * 66)) != QColor(45, 45, 45),
                 qPrintable(QString("disc reaches %1,%2").arg((c + d * 66).x()).arg((c + d * 66).y())));
    }
    QCOMPARE(RoundProgress::valueFont(200).pointSize(), 66);
    // The number is drawn in green inside the inner disc.
    int text = 0;
    for (int x = c.x() - 60; x < c.x() + 60; ++x)
        text += sectorGreen(image.pixel(x, c.y()));
    QVERIFY(text > 0);
}

void TestProgress::roundZeroDrawsNoSector()
{
    RoundProgress progress;
    const QImage image = render(progress, QSize(300, 200));
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 300; ++x) {
            const qreal r = qSqrt(qreal(x - 149) * (x - 149) + qreal(y - 99) * (y - 99));
            if (r >= 92 && r <= 98 && qAbs(y - 99) >= 40)
                QVERIFY(!sectorGreen(image.pixel(x, y)));
        }
    }
}

void TestProgress::simpleFillsHalf()
{
    SimpleProgress progress;
    progress.setValue(50);
    const QImage image = render(progress, QSize(400, 20));
    for (int x = 0; x < 400; ++x) {
        const QRgb c = image.pixel(x, 10);
        QVERIFY2(sectorGreen(c) == (x < 200), qPrintable(QString::number(x)));
    }
}

void TestProgress::simplePhaseWrapsAndKeepsOneTimer()
{
    SimpleProgress progress;
    progress.resize(400, 20);
    const int timer = progress.busyTimerId();
    QVERIFY(timer != 0);
    QList<int> phases;
    for (int i = 0; i < 22; ++i) {
        QTimerEvent tick(timer);
        QCoreApplication::sendEvent(&progress, &tick);
        phases.append(progress.phase());
    }
    QCOMPARE(phases.first(), 1);
    QCOMPARE(phases.at(19), 20);
    QCOMPARE(phases.at(20), 0);
    QCOMPARE(phases.at(21), 1);

    progress.setValue(0);
    progress.setValue(0);
    QCOMPARE(progress.busyTimerId(), timer);

    // A value ends the busy state at the next tick; 0 brings one timer back.
    progress.setValue(30);
    QTimerEvent tick(timer);
    QCoreApplication::sendEvent(&progress, &tick);
    QCOMPARE(progress.busyTimerId(), 0);
    progress.setValue(0);
    const int again = progress.busyTimerId();
    QVERIFY(again != 0);
    progress.setValue(0);
    QCOMPARE(progress.busyTimerId(), again);
}

void TestProgress::updateIndicationClosesItself()
{
    UpdateIndicationDialog dialog;
    dialog.setText("Checking");
    QVERIFY(!dialog.closeTimer()->isActive());
    dialog.show();
    QVERIFY(dialog.closeTimer()->isActive());
    QCOMPARE(dialog.closeTimer()->interval(), 10000);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(qAbs(dialog.windowOpacity() - 0.8) <= 1.0 / 255);
    QCOMPARE(dialog.animation()->state(), QMovie::Running);
    // Let the countdown run out at once instead of waiting ten seconds.
    dialog.closeTimer()->start(1);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.closeTimer()->isActive());
    QCOMPARE(dialog.animation()->state(), QMovie::NotRunning);
}

TV_TEST_MAIN(TestProgress)
#include "tst_progress.moc"
