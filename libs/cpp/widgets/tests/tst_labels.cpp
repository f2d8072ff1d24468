// The label family: where a picture is drawn for a size, ratio and mode,
// what the painted pixels show (also at a pixel ratio of 2), the busy
// window and the animation label.
#include "AppTestMain.h"
#include "widgets/Label.h"

#include <QMovie>
#include <QProcess>

using namespace QMWidgets;

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void pixelProbe();
    void pixelProbeAtRatioTwo();
    void withoutPictureLikeQLabel();
    void halfOpacity();
    void waitLabel();
    void movieLabelScales();
    void movieLabelPlaysWhileShown();
};

void TestLabels::placement_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("scaled");
    QTest::addColumn<QRect>("target");
    // Scaled is in device pixels and target in widget coordinates. Here 200 × 100 at ratio 2 is
    // 400 × 200 device pixels, so fitting 400 × 400 gives 200 × 200, shown as 100 × 100 centred at
    // x (200 − 100) / 2 = 50.
    QTest::newRow("fit at ratio 2") << QSize(200, 100) << 2.0 << QSize(400, 400) << 0 << QSize(200, 200)
                                    << QRect(50, 0, 100, 100);
    // Cover fills the whole 400 × 200 device area, so the picture stays 400 × 400 (200 × 200
    // logical). It is placed at the top-left, not centred.
    QTest::newRow("cover at ratio 2") << QSize(200, 100) << 2.0 << QSize(400, 400) << 1 << QSize(400, 400)
                                      << QRect(0, 0, 200, 200);
    QTest::newRow("fit at ratio 1") << QSize(200, 100) << 1.0 << QSize(400, 400) << 0 << QSize(100, 100)
                                    << QRect(50, 0, 100, 100);
    // Fitting 300 × 100 into 100 × 100 gives 100 × 33, centred at y (100 − 33) / 2 = 33.
    QTest::newRow("fit, wide picture") << QSize(100, 100) << 1.0 << QSize(300, 100) << 0 << QSize(100, 33)
                                       << QRect(0, 33, 100, 33);
    // Mode 7 behaves as cover. 100 × 50 at ratio 1.5 is 150 × 75, which a square covers at 150 ×
    // 150, shown as 100 × 100.
    QTest::newRow("cover, any mode but 0") << QSize(100, 50) << 1.5 << QSize(10, 10) << 7 << QSize(150, 150)
                                           << QRect(0, 0, 100, 100);
}

void TestLabels::placement()
{
    QFETCH(QSize, widget);
    QFETCH(double, ratio);
    QFETCH(QSize, picture);
    QFETCH(int, mode);
    QFETCH(QSize, scaled);
    QFETCH(QRect, target);
    const Label::Placement at = Label::placement(widget, ratio, picture, mode);
    QCOMPARE(at.scaled, scaled);
    QCOMPARE(at.target, target);
}

namespace {
// A 200 x 100 label in mode 0 with a red 400 x 400 picture: red only in the
// centred square from x 50 to 150.
bool probe(QString* message)
{
    Label label;
    label.setStyleSheet("background: white");
    label.resize(200, 100);
    QPixmap red(400, 400);
    red.fill(Qt::red);
    label.setPixmap(red);
    const QImage image = label.grab().toImage();
    // Logical probe points are scaled by the grabbed image's ratio, so the same checks hold at
    // ratio 1 and 2.
    const qreal r = image.devicePixelRatio();
    auto at = [&](int x, int y) { return QColor(image.pixel(int(x * r), int(y * r))); };
    *message = QString("ratio %1, size %2x%3").arg(r).arg(image.width()).arg(image.height());
    // (52, 2) and (147, 97) sit just inside the red square's corners, and x 40 and 160 lie outside
    // it on the white.
    return at(100, 50) == Qt::red && at(52, 2) == Qt::red && at(147, 97) == Qt::red && at(40, 50) != Qt::red
        && at(160, 50) != Qt::red;
}
} // namespace

void TestLabels::pixelProbe()
{
    // In the child run, the result is printed instead of asserted, so the parent can read both the
    // verdict and the ratio.
    if (qEnvironmentVariableIsSet("TV_LABEL_PROBE")) {
        QString message;
        const bool ok = probe(&message);
        std::printf("%s %s\n", ok ? "probe-ok" : "probe-failed", qPrintable(message));
        return;
    }
    QString message;
    QVERIFY2(probe(&message), qPrintable(message));
}

void TestLabels::pixelProbeAtRatioTwo()
{
    if (qEnvironmentVariableIsSet("TV_LABEL_PROBE"))
        QSKIP("runs in the parent process only");
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    env.insert("TV_LABEL_PROBE", "1");
    process.setProcessEnvironment(env);
    // The same binary is rerun with only this slot, a scale factor of 2 and the probe flag set.
    process.start(QCoreApplication::applicationFilePath(), {"pixelProbe"});
    QVERIFY(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Requiring "ratio 2" after "probe-ok" fails the test if the child passed only because it ran
    // at ratio 1.
    QVERIFY2(output.contains("probe-ok ratio 2"), qPrintable(output));
}

void TestLabels::withoutPictureLikeQLabel()
{
    Label label;
    QLabel plain;
    for (QLabel* l : {static_cast<QLabel*>(&label), &plain}) {
        l->setText("Some text");
        l->resize(120, 40);
    }
    // Without a picture, the pixels must match a plain QLabel exactly.
    QCOMPARE(label.grab().toImage(), plain.grab().toImage());
}

void TestLabels::halfOpacity()
{
    Label label;
    label.setStyleSheet("background: white");
    label.resize(100, 100);
    QPixmap black(10, 10);
    black.fill(Qt::black);
    label.setPixmap(black);
    label.setOpacity(0.5);
    const QColor mid = QColor(label.grab().toImage().pixel(50, 50));
    // Black over white at half opacity gives a red channel near 127. The range 100 to 155 leaves
    // room for blending and rounding.
    QVERIFY2(mid.red() > 100 && mid.red() < 155, qPrintable(mid.name()));
    label.setOpacity(1.0);
    QCOMPARE(QColor(label.grab().toImage().pixel(50, 50)), QColor(Qt::black));
}

void TestLabels::waitLabel()
{
    WaitLabel wait("Please wait");
    QCOMPARE(wait.text(), QString("Please wait"));
    QVERIFY(wait.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(wait.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(wait.height(), 300);
    // The tolerance is one 1/255 opacity step.
    QVERIFY(qAbs(wait.windowOpacity() - 0.5) <= 1.0 / 255);
    auto* animation = wait.findChild<QLabel*>();
    QVERIFY(animation);
    QVERIFY(animation->movie());
    QCOMPARE(animation->movie()->state(), QMovie::Running);
    QCOMPARE(animation->size(), QSize(69, 69));
}

void TestLabels::movieLabelScales()
{
    MovieLabel label(":/pix/loading.gif");
    label.resize(110, 55);
    label.show();
    // A 110 × 55 label gives a movie scaled to 100 × 50.
    QCOMPARE(label.movie()->scaledSize(), QSize(100, 50));
    QCOMPARE(label.objectName(), QString("MovieLabel"));
}

void TestLabels::movieLabelPlaysWhileShown()
{
    MovieLabel label(":/pix/loading.gif");
    QCOMPARE(label.movie()->state(), QMovie::NotRunning);
    label.setStopTimeout(50);
    label.show();
    QCOMPARE(label.movie()->state(), QMovie::Running);
    // With a 50 ms stop timeout, the movie starts on show and stops by itself soon after.
    QTRY_COMPARE(label.movie()->state(), QMovie::NotRunning);
    label.hide();
    label.setStopTimeout(-1);
    label.show();
    // A timeout of −1 disables the stop: after 120 ms, well past the old 50 ms, it is still
    // running. Hiding stops it either way.
    QTest::qWait(120);
    QCOMPARE(label.movie()->state(), QMovie::Running);
    label.hide();
    QCOMPARE(label.movie()->state(), QMovie::NotRunning);
}

TV_TEST_MAIN_APP(TestLabels)
#include "tst_labels.moc"
