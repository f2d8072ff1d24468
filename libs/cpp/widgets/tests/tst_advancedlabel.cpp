// The advanced label: brightened while hovered (alpha kept), the margin,
// clicks from any button, the cursor, and the caption. Every picture the
// test takes is also saved as a PNG file in "advancedlabel-shots" under the
// working folder, for a person to look at.
#include "TestSupport.h"
#include "widgets/AdvancedLabel.h"

#include <QDir>
#include <QSignalSpy>

using namespace QMWidgets;

// Each case renders the label offscreen through shot, so no window needs to be shown or exposed.
class TestAdvancedLabel : public QObject
{
    Q_OBJECT
private slots:
    void hoverBrightens();
    void whiteLooksTheSameHovered();
    void transparentPixelsStayTransparent();
    void marginAboveHalfTheSizeDrawsNothing();
    void anyButtonClicks_data();
    void anyButtonClicks();
    void cursorFollowsTheMouse();
    void captionOnly();
};

namespace {

// What the label paints of its own, over transparency; saved for a look.
QImage shot(AdvancedLabel& label, const QString& name)
{
    // Starting from full transparency means a pixel the label does not paint keeps alpha 0. The
    // empty render flags draw no widget background, only what the label paints itself.
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QString folder = QDir::current().filePath("advancedlabel-shots");
    QDir().mkpath(folder);
    image.save(folder + "/" + name + ".png");
    return image;
}

void hover(AdvancedLabel& label, bool inside)
{
    // Raw Enter and Leave events sent straight to the label stand in for a real mouse.
    QEvent event(inside ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(&label, &event);
}

QPixmap solid(const QColor& colour, int w = 20, int h = 20)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

void TestAdvancedLabel::hoverBrightens()
{
    AdvancedLabel label;
    label.resize(20, 20);
    label.setPixmap(solid(QColor(100, 100, 100)));
    // The test expects hovering to add 30 to each channel: grey 100 becomes 130 at the centre and
    // at the corner (0, 19), so the whole picture brightens. Leaving restores 100.
    QCOMPARE(shot(label, "grey").pixel(10, 10), qRgb(100, 100, 100));
    hover(label, true);
    const QImage hovered = shot(label, "grey-hovered");
    QCOMPARE(hovered.pixel(10, 10), qRgb(130, 130, 130));
    QCOMPARE(hovered.pixel(0, 19), qRgb(130, 130, 130));
    hover(label, false);
    QCOMPARE(shot(label, "grey-left").pixel(10, 10), qRgb(100, 100, 100));
}

void TestAdvancedLabel::whiteLooksTheSameHovered()
{
    AdvancedLabel label;
    label.resize(24, 18);
    label.setMargin(3);
    label.setPixmap(solid(Qt::white, 7, 5));
    // White cannot get brighter, so the hovered render equals the plain one. The 7 x 5 picture
    // sits centred in 24 x 18 with margin 3, so (12, 9) is white and (1, 1) stays transparent.
    const QImage plain = shot(label, "white");
    hover(label, true);
    QCOMPARE(shot(label, "white-hovered"), plain);
    QCOMPARE(plain.pixel(12, 9), qRgb(255, 255, 255));
    QCOMPARE(qAlpha(plain.pixel(1, 1)), 0);
}

void TestAdvancedLabel::transparentPixelsStayTransparent()
{
    // Left half opaque blue-grey, right half fully transparent green.
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 200, 0, 0));
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x)
            picture.setPixel(x, y, qRgba(60, 60, 200, 255));
    }
    AdvancedLabel label;
    label.resize(20, 20);
    label.setPixmap(QPixmap::fromImage(picture));
    hover(label, true);
    const QImage hovered = shot(label, "half-transparent-hovered");
    // Hovered, 60, 60, 200 becomes 90, 90, 230, while the transparent half keeps alpha 0 instead
    // of picking up colour.
    QCOMPARE(hovered.pixel(4, 10), qRgb(90, 90, 230));
    QCOMPARE(qAlpha(hovered.pixel(16, 10)), 0);
}

void TestAdvancedLabel::marginAboveHalfTheSizeDrawsNothing()
{
    AdvancedLabel label;
    label.resize(20, 20);
    label.setPixmap(solid(Qt::red));
    // A margin of 11 on each side of 20 pixels leaves 20 - 22 = -2 pixels, so nothing is drawn,
    // hovered or not.
    label.setMargin(11);
    QImage empty(20, 20, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    QCOMPARE(shot(label, "margin-11"), empty);
    hover(label, true);
    QCOMPARE(shot(label, "margin-11-hovered"), empty);
    // A margin of 4 leaves a 12 x 12 area from pixel 4 to 15. Hovered red reads 255, 30, 30,
    // because red is already at 255.
    label.setMargin(4);
    const QImage framed = shot(label, "margin-4-hovered");
    QCOMPARE(qAlpha(framed.pixel(3, 3)), 0);
    QCOMPARE(framed.pixel(4, 4), qRgb(255, 30, 30));
    QCOMPARE(framed.pixel(15, 15), qRgb(255, 30, 30));
    QCOMPARE(qAlpha(framed.pixel(16, 16)), 0);
}

void TestAdvancedLabel::anyButtonClicks_data()
{
    QTest::addColumn<int>("buttonCode");
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void TestAdvancedLabel::anyButtonClicks()
{
    QFETCH(int, buttonCode);
    const auto button = Qt::MouseButton(buttonCode);
    AdvancedLabel label;
    label.resize(30, 30);
    QSignalSpy clicked(&label, &AdvancedLabel::clicked);
    // The signal comes on the press for left, right and middle buttons alike; the release adds no
    // second one.
    QTest::mousePress(&label, button, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    QTest::mouseRelease(&label, button, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
}

void TestAdvancedLabel::cursorFollowsTheMouse()
{
    AdvancedLabel label;
    // The minimum size is 16 x 16 even with nothing set. The cursor is a pointing hand only while
    // hovered.
    QCOMPARE(label.minimumSize(), QSize(16, 16));
    hover(label, true);
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    hover(label, false);
    QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
}

void TestAdvancedLabel::captionOnly()
{
    AdvancedLabel label;
    label.resize(80, 40);
    QImage empty(80, 40, QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    // With neither picture nor text the label paints nothing.
    QCOMPARE(shot(label, "nothing"), empty);
    label.setText("Play");
    const QImage captioned = shot(label, "caption");
    // Counts painted pixels in the top and bottom halves of the 40 rows: the caption must touch
    // only rows 0 to 19.
    int top = 0;
    int bottom = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (qAlpha(captioned.pixel(x, y)) != 0)
                ++(y < 20 ? top : bottom);
        }
    }
    QVERIFY(top > 0);
    QCOMPARE(bottom, 0);
}

TV_TEST_MAIN(TestAdvancedLabel)
#include "tst_advancedlabel.moc"
