// What the chord chart and the tablature draw, probed pixel by pixel on the
// lines and markers of a view of known size.
#include "AppTestMain.h"

#include "music/chords/views/ChordBaseView_p.h"

#include <QImage>

using namespace QMMusic;

namespace {

const int W = 260;
const int H = 200;

bool dark(const QImage& image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

// Length of the dark run through (x, y), across (horizontal) or down.
int run(const QImage& image, int x, int y, bool horizontal)
{
    if (!dark(image, x, y))
        return 0;
    int before = 0;
    int after = 0;
    if (horizontal) {
        while (x - before - 1 >= 0 && dark(image, x - before - 1, y))
            ++before;
        while (x + after + 1 < image.width() && dark(image, x + after + 1, y))
            ++after;
    } else {
        while (y - before - 1 >= 0 && dark(image, x, y - before - 1))
            ++before;
        while (y + after + 1 < image.height() && dark(image, x, y + after + 1))
            ++after;
    }
    return before + 1 + after;
}

void setLeftHand(bool left)
{
    QMWidgets::App::setSettingsValue("KeyLeftHand", left);
}

QImage paint(ChordBaseView& view, const QString& instrument, const QVector<int>& fingering, int w = W, int h = H)
{
    view.setInstrument(instrument);
    view.setChord(0, fingering, QString());
    view.resize(w, h);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    view.render(&image);
    return image;
}

} // namespace

class TestChordViewsPaint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void guitarChart();
    void leftHandMirrorsTheChart();
    void bass2Chart();
    void banjoChart();
    void chartAtPixelRatio();
    void tablatureBar_data();
    void tablatureBar();
    void tablatureNumbers_data();
    void tablatureNumbers();
    void emptyFingeringDrawsNoString();
};

void TestChordViewsPaint::init()
{
    QMWidgets::App::instance()->settings()->clear();
}

void TestChordViewsPaint::guitarChart()
{
    ChordStandardView view;
    // Entry 0 muted, 1 at fret 3, 2 at fret 2, 3 open, 4 at fret 1, 5 open.
    const QImage image = paint(view, "guitar", {-1, 3, 2, 0, 1, 0});

    // Six strings 27 pixels apart, from x = 30 to 230, 4 pixels thick.
    for (int y : {37, 64, 91, 118, 145, 172}) {
        for (int x = 30; x <= 230; ++x)
            QVERIFY2(dark(image, x, y), qPrintable(QString("string at %1, %2").arg(x).arg(y)));
        QVERIFY(!dark(image, 234, y));
        QCOMPARE(run(image, 212, y, false), 4);
    }
    // Between the strings only the frets: at x = 30 + 33 j.
    for (int x = 35; x < 234; ++x) {
        const bool fret = (x - 28) % 33 < 4;
        QCOMPARE(dark(image, x, 50), fret);
        QCOMPARE(dark(image, x, 160), fret);
    }
    // The frets run from the top string to the bottom one only.
    for (int j = 1; j <= 6; ++j) {
        QCOMPARE(run(image, 30 + 33 * j, 50, true), 4);
        QVERIFY(!dark(image, 30 + 33 * j, 32));
        QVERIFY(!dark(image, 30 + 33 * j, 177));
    }
    // The nut: 10 pixels wide, from the top string to the bottom one.
    QCOMPARE(run(image, 30, 105, true), 10);
    QCOMPARE(run(image, 30, 105, false), 172 - 37 + 10);

    // Fret 3 on entry 1 (y = 145): a filled disc in (103, 135, 20, 20).
    QVERIFY(dark(image, 113, 139));
    QVERIFY(dark(image, 113, 151));
    QVERIFY(dark(image, 107, 141));
    QVERIFY(!dark(image, 113, 131));
    QVERIFY(!dark(image, 98, 139));
    QVERIFY(!dark(image, 125, 139));
    // Fret 2 on entry 2 (y = 118) and fret 1 on entry 4 (y = 64).
    QVERIFY(dark(image, 80, 112) && dark(image, 80, 124));
    QVERIFY(dark(image, 47, 58) && dark(image, 47, 70));
    QVERIFY(!dark(image, 80, 58) && !dark(image, 47, 112));

    // Open entry 3 (y = 91): a ring in (5, 81, 20, 20), hollow.
    QVERIFY(dark(image, 15, 81));
    QVERIFY(dark(image, 15, 101));
    QVERIFY(dark(image, 5, 91));
    QVERIFY(dark(image, 25, 91));
    QVERIFY(!dark(image, 15, 91));
    QVERIFY(!dark(image, 15, 86));
    // Muted entry 0 (y = 172): the two diagonals of (5, 162, 20, 20).
    QVERIFY(dark(image, 15, 172));
    QVERIFY(dark(image, 7, 164) && dark(image, 23, 164) && dark(image, 7, 180) && dark(image, 23, 180));
    QVERIFY(!dark(image, 15, 164) && !dark(image, 15, 180));
    // Nothing before the nut for the pressed strings.
    QVERIFY(!dark(image, 15, 145) && !dark(image, 15, 118));
}

void TestChordViewsPaint::leftHandMirrorsTheChart()
{
    const QVector<int> fingering = {-1, 3, 2, 0, 1, 0};
    ChordStandardView right;
    const QImage rightImage = paint(right, "guitar", fingering);
    setLeftHand(true);
    ChordStandardView left;
    const QImage leftImage = paint(left, "guitar", fingering);
    // Above the fret numbers the picture is the mirror image.
    const QRect chart(0, 0, W, 178);
    QCOMPARE(leftImage.copy(chart), rightImage.copy(chart).mirrored(true, false));
    // The nut now stands at the right.
    QCOMPARE(run(leftImage, W - 31, 105, true), 10);
    QVERIFY(dark(leftImage, W - 1 - 113, 139));
}

void TestChordViewsPaint::bass2Chart()
{
    ChordStandardView view;
    // Four strings (y = 48, 86, 124, 162); fret 5 on entry 0.
    const QImage image = paint(view, "bass2", {5, -1, -1, -1});
    // Nine fret lines 25 pixels apart, and no thick nut.
    int lines = 0;
    for (int x = 26; x < W; ++x) {
        if (dark(image, x, 67) && !dark(image, x - 1, 67))
            ++lines;
    }
    QCOMPARE(lines, 9);
    for (int j = 0; j <= 8; ++j)
        QCOMPARE(run(image, 30 + 25 * j, 67, true), 4);
    // Fret 5 lies in the first space (30 to 55).
    QVERIFY(dark(image, 43, 156) && dark(image, 43, 168));
    QVERIFY(!dark(image, 68, 156) && !dark(image, 68, 168));
}

void TestChordViewsPaint::banjoChart()
{
    ChordStandardView view;
    // Five strings (y = 41, 72, 103, 134, 165), all open.
    const QImage image = paint(view, "banjo", {0, 0, 0, 0, 0});
    // Frets and nut end at the fourth line; the fifth still runs across.
    QVERIFY(dark(image, 129, 120));
    QVERIFY(!dark(image, 129, 150));
    QVERIFY(dark(image, 30, 120));
    QVERIFY(!dark(image, 30, 150));
    QCOMPARE(run(image, 30, 120, true), 10);
    for (int x = 30; x <= 230; ++x)
        QVERIFY(dark(image, x, 165));
    // The bottom string's ring is drawn all the same.
    QVERIFY(dark(image, 15, 155) && !dark(image, 15, 165));
}

void TestChordViewsPaint::chartAtPixelRatio()
{
    // Run also with QT_SCALE_FACTOR=2: the box is drawn at device pixels.
    const int n = int(QMWidgets::App::devicePixelRatio());
    QCOMPARE(n, qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2 ? 2 : 1);
    ChordStandardView view;
    view.setInstrument("guitar");
    view.setChord(0, {-1, 3, 2, 0, 1, 0}, QString());
    view.resize(W, H);
    const QPixmap chart = ChordViewAccess::stringChart(view);
    QCOMPARE(chart.size(), QSize(W * n, H * n));
    QCOMPARE(chart.devicePixelRatio(), qreal(n));
    const QImage shot = view.grab().toImage();
    QCOMPARE(shot.size(), QSize(W * n, H * n));
    // A string line 4 logical pixels thick, a fret line likewise.
    QCOMPARE(run(shot, 212 * n, 37 * n, false), 4 * n);
    QCOMPARE(run(shot, 63 * n, 50 * n, true), 4 * n);
}

void TestChordViewsPaint::tablatureBar_data()
{
    QTest::addColumn<bool>("leftHanded");
    QTest::newRow("right hand") << false;
    QTest::newRow("left hand") << true;
}

void TestChordViewsPaint::tablatureBar()
{
    QFETCH(bool, leftHanded);
    setLeftHand(leftHanded);
    ChordTabView view;
    // Six lines at y = 42, 69, 96, 123, 150, 177.
    const QImage image = paint(view, "guitar", {-1, -1, -1, -1, -1, -1});
    for (int y : {42, 69, 96, 123, 150, 177}) {
        for (int x = 40; x <= W - 40; ++x)
            QVERIFY(dark(image, x, y));
        QCOMPARE(run(image, W / 2, y, false), 4);
    }
    const int bar = leftHanded ? W - 40 : 40;
    const int second = leftHanded ? W - 44 : 44;
    const int other = leftHanded ? 40 : W - 40;
    for (int y = 44; y <= 175; y += 5) {
        QVERIFY(dark(image, bar, y));
        QVERIFY(dark(image, second, y));
    }
    QVERIFY(!dark(image, other, 48));
    QVERIFY(!dark(image, bar, 185));
    QVERIFY(!dark(image, bar, 37));
}

void TestChordViewsPaint::tablatureNumbers_data()
{
    QTest::addColumn<QVector<int>>("fingering");
    QTest::addColumn<QVector<bool>>("numbered"); // top line first
    QTest::newRow("entry 0 on the bottom line") << QVector<int>{3, -1, -1, -1, -1, -1}
                                               << QVector<bool>{false, false, false, false, false, true};
    QTest::newRow("last entry on the top line") << QVector<int>{-1, -1, -1, -1, -1, 0}
                                                << QVector<bool>{true, false, false, false, false, false};
    QTest::newRow("muted lines have no number") << QVector<int>{-1, 3, 2, 0, 1, 0}
                                                << QVector<bool>{true, true, true, true, true, false};
    QTest::newRow("four strings") << QVector<int>{12, -1, 0, -7} << QVector<bool>{false, true, false, true};
}

void TestChordViewsPaint::tablatureNumbers()
{
    QFETCH(QVector<int>, fingering);
    QFETCH(QVector<bool>, numbered);
    ChordTabView view;
    const QImage image = paint(view, "guitar", fingering);
    const int n = fingering.size();
    const int step = (H - 10) / (n + 1);
    for (int i = 1; i <= n; ++i) {
        const int y = 15 + i * step;
        bool ink = false;
        for (int yy = y - 12; yy <= y + 12; ++yy) {
            if (yy >= y - 2 && yy <= y + 1)
                continue; // the line itself
            for (int x = W / 2 - 2; x <= W / 2 + 40; ++x)
                ink = ink || dark(image, x, yy);
        }
        QVERIFY2(ink == numbered.at(i - 1), qPrintable(QString("line %1").arg(i)));
    }
}

void TestChordViewsPaint::emptyFingeringDrawsNoString()
{
    // Before the first chord: the box has no strings and no markers.
    ChordStandardView chart;
    const QImage image = paint(chart, "guitar", {});
    for (int y = 20; y < H - 40; ++y)
        QVERIFY(!dark(image, 150, y));
    ChordTabView tab;
    const QImage tabImage = paint(tab, "guitar", {});
    for (int y = 20; y < H; ++y)
        QVERIFY(!dark(tabImage, W / 2 + 20, y));
}

TV_TEST_MAIN_APP(TestChordViewsPaint)
#include "tst_chordviews_paint.moc"
