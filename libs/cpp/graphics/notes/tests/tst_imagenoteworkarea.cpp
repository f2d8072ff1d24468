/*
 * Tests for ImageNoteWorkArea that drive the widget with synthetic mouse events and then inspect
 * its transparent drawing layer, the composed picture, the undo and redo stacks, the emitted
 * signals, the text entry and the cursor. Fixture loads a picture, sets red colour and thickness
 * 3, then shows the widget and waits for it to be exposed. The gesture helpers repaint after
 * release because a figure only reaches the layer on paint. The helpers gapsAlong and
 * gapsAroundEllipse count sample points whose alpha is under 64, so zero means an unbroken line.
 * Save tests register the file-dialog answer with answerPicker before calling slotSave, since the
 * dialog is modal.
 */
#include "AppTestMain.h"

#include "graphics/ImageFilters.h"
#include "graphics/notes/ImageNoteWorkArea.h"
#include "graphics/notes/NoteEditWidget.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cmath>
#include <memory>

using QMWidgets::ImageNoteWorkArea;
using Mode = QMWidgets::ImageNoteWorkArea::Mode;

// Registering Mode as a metatype lets QTest::addColumn and QFETCH carry it in data rows.
Q_DECLARE_METATYPE(QMWidgets::ImageNoteWorkArea::Mode)

namespace {

// Builds the event with both local and global positions and delivers it synchronously with
// sendEvent, so the widget has handled it before the call returns and the real cursor is never
// involved.
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(p), QPointF(w->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void press(QWidget* w, const QPoint& p)
{
    sendMouse(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
}

void move(QWidget* w, const QPoint& p)
{
    // A move reports NoButton as the causing button but keeps Left in the held buttons, as a real
    // drag does.
    sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton);
}

void release(QWidget* w, const QPoint& p)
{
    // On release Left is the button that changed, and no buttons remain held.
    sendMouse(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
}

// One gesture from a to b, committed by a single paint.
void drag(ImageNoteWorkArea* area, const QPoint& a, const QPoint& b)
{
    press(area, a);
    // A click with no move reaches the widget as press then release at one point.
    if (a != b)
        move(area, b);
    release(area, b);
    // repaint rather than update, so the paint happens now and not on a later event loop turn.
    area->repaint();
}

QPixmap whitePicture(int w = 200, int h = 150)
{
    // The default 200x150 size is the size newPicture checks the widget and layer against.
    QPixmap p(w, h);
    p.fill(Qt::white);
    return p;
}

// A picture with sharp detail, so a blur shows.
QPixmap stripedPicture(int w = 200, int h = 150)
{
    // Pixels alternate colour in 4-pixel columns and 6-pixel rows; for example (0,0) is white,
    // (4,0) is black and (4,6) is white again.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, ((x / 4 + y / 6) % 2) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return QPixmap::fromImage(image);
}

QImage argb(const QPixmap& p)
{
    // Converting to ARGB32, which is not premultiplied, makes pixel() values directly comparable
    // with qRgba.
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

int alphaAt(const QImage& image, const QPointF& p)
{
    // The point is rounded to the nearest pixel, so half-pixel samples land on whole pixels.
    return qAlpha(image.pixel(qRound(p.x()), qRound(p.y())));
}

// Points sampled every half pixel along a line from a to b (ends excluded
// by the fractions given) whose alpha is below 64.
int gapsAlong(const QImage& image, const QPointF& a, const QPointF& b, qreal from = 0.0, qreal to = 1.0)
{
    int gaps = 0;
    const qreal length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // Two samples per pixel of length; from (20,20) to (60,60) the length is about 56.57, so steps
    // is 113 and 114 points are tested.
    const int steps = int(length * 2);
    for (int i = 0; i <= steps; ++i) {
        // from and to narrow the sampled part; 0.1 and 0.9 skip the ends, where a line meets other
        // strokes or tapers.
        const qreal t = from + (to - from) * i / steps;
        if (alphaAt(image, a + (b - a) * t) < 64)
            ++gaps;
    }
    return gaps;
}

int gapsAroundEllipse(const QImage& image, const QRectF& r)
{
    int gaps = 0;
    // One sample per degree, 360 in all, on the outline of the ellipse inscribed in r.
    for (int deg = 0; deg < 360; ++deg) {
        const qreal t = deg * M_PI / 180.0;
        const QPointF p(r.center().x() + r.width() / 2 * std::cos(t), r.center().y() + r.height() / 2 * std::sin(t));
        if (alphaAt(image, p) < 64)
            ++gaps;
    }
    return gaps;
}

// Each test builds its own widget, so no state carries over between tests.
struct Fixture
{
    explicit Fixture(const QPixmap& picture = whitePicture())
    {
        area.slotSetPixmap(picture);
        area.slotSetColor(Qt::red);
        area.slotSetThikness(3);
        area.show();
        exposed = QTest::qWaitForWindowExposed(&area);
    }
    ImageNoteWorkArea area;
    bool exposed = false;
};

} // namespace

class TestImageNoteWorkArea : public QObject
{
    Q_OBJECT
private slots:
    void newPicture();
    void tools_data();
    void tools();
    void blurCoversFigures();
    void zeroLengthArrow();
    void fastStrokeUnbroken();
    void undoRedoSequence();
    void undoRedoSignalOrder();
    void textEntryGeometry_data();
    void textEntryGeometry();
    void acceptDrawsWrappedText();
    void cancelLeavesUndoEntry();
    void otherToolWithinTimerEndsInText();
    void fontSteps();
    void textStyleFollowsColour();
    void saveWritesComposedPicture();
    void saveWithOpenEntryHidesButtons();
    void saveIntoFolderNameKeepsUnsaved();
    void saveCancelled();
    void cursorLeavesOverrideAlone();
    void cursorTintedByColour();
};

void TestImageNoteWorkArea::newPicture()
{
    ImageNoteWorkArea area;
    QStringList order;
    connect(&area, &ImageNoteWorkArea::redoAvailable, [&](bool on) { order << QString("redo %1").arg(on); });
    connect(&area, &ImageNoteWorkArea::undoAvailable, [&](bool on) { order << QString("undo %1").arg(on); });
    area.slotSetPixmap(whitePicture());
    // Loading a picture announces redo off before undo off, with no changed signal.
    QCOMPARE(order, QStringList({"redo 0", "undo 0"}));
    QCOMPARE(area.size(), QSize(200, 150));
    const QImage layer = argb(area.layer());
    QCOMPARE(layer.size(), QSize(200, 150));
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            QCOMPARE(layer.pixel(x, y), 0u);
    QVERIFY(area.undoStack().isEmpty());
    QVERIFY(area.redoStack().isEmpty());
    // A freshly loaded picture already counts as unsaved.
    QVERIFY(area.isChanged());
}

void TestImageNoteWorkArea::tools_data()
{
    QTest::addColumn<Mode>("mode");
    // The dash flag is set for every row, but only the oval and arrow checks depend on it.
    QTest::addColumn<bool>("dash");
    QTest::newRow("pen") << ImageNoteWorkArea::Pen << false;
    QTest::newRow("eraser") << ImageNoteWorkArea::Eraser << false;
    QTest::newRow("highlighter") << ImageNoteWorkArea::Highlighter << false;
    QTest::newRow("rectangle") << ImageNoteWorkArea::Rectangle << false;
    QTest::newRow("filled rectangle") << ImageNoteWorkArea::FilledRectangle << false;
    QTest::newRow("oval dashed") << ImageNoteWorkArea::Oval << true;
    QTest::newRow("arrow dashed") << ImageNoteWorkArea::Arrow << true;
    QTest::newRow("arrow solid") << ImageNoteWorkArea::Arrow << false;
}

void TestImageNoteWorkArea::tools()
{
    QFETCH(Mode, mode);
    QFETCH(bool, dash);
    Fixture f;
    f.area.slotSetDashLine(dash);
    // The eraser needs ink to remove, so a stroke is drawn first with the mode the fixture leaves;
    // red at (40,40) proves it landed.
    if (mode == ImageNoteWorkArea::Eraser) {
        drag(&f.area, QPoint(20, 20), QPoint(60, 60));
        QCOMPARE(qRed(argb(f.area.layer()).pixel(40, 40)), 255);
    }
    f.area.slotSetMode(mode);

    if (mode == ImageNoteWorkArea::Oval) {
        // A narrow oval stays solid whatever the dash flag; a large one is dashed.
        drag(&f.area, QPoint(20, 20), QPoint(24, 60));
        QCOMPARE(gapsAroundEllipse(argb(f.area.layer()), QRectF(20, 20, 4, 40)), 0);
        drag(&f.area, QPoint(100, 20), QPoint(140, 60));
        QVERIFY(gapsAroundEllipse(argb(f.area.layer()), QRectF(100, 20, 40, 40)) > 0);
        return;
    }

    drag(&f.area, QPoint(20, 20), QPoint(60, 60));
    const QImage layer = argb(f.area.layer());
    const QImage composed = argb(f.area.editedPixmap());
    switch (mode) {
    case ImageNoteWorkArea::Pen:
        QCOMPARE(layer.pixel(40, 40), qRgba(255, 0, 0, 255));
        QCOMPARE(gapsAlong(layer, QPointF(20, 20), QPointF(60, 60)), 0);
        QCOMPARE(qAlpha(layer.pixel(100, 40)), 0);
        break;
    // The erased layer is transparent both mid-stroke and near the start, so the composed picture
    // shows the white picture there.
    case ImageNoteWorkArea::Eraser:
        QCOMPARE(layer.pixel(40, 40), 0u);
        QCOMPARE(layer.pixel(21, 21), 0u);
        QCOMPARE(composed.pixel(40, 40), qRgba(255, 255, 255, 255));
        break;
    case ImageNoteWorkArea::Highlighter: {
        const QColor c = QColor::fromRgba(layer.pixel(40, 40));
        QCOMPARE(c.red(), 255);
        // The highlighter paints the colour at an alpha near 25; a tolerance of 2 allows for
        // rounding in blending.
        QVERIFY2(qAbs(c.alpha() - 25) <= 2, qPrintable(QString::number(c.alpha())));
        break;
    }
    case ImageNoteWorkArea::Rectangle:
        // The outline runs through the left edge x=20 and the right edge x=60 of the dragged
        // rectangle, while its inside stays empty.
        QCOMPARE(layer.pixel(20, 40), qRgba(255, 0, 0, 255));
        QCOMPARE(layer.pixel(60, 40), qRgba(255, 0, 0, 255));
        QCOMPARE(qAlpha(layer.pixel(40, 40)), 0);
        break;
    case ImageNoteWorkArea::FilledRectangle:
        QCOMPARE(layer.pixel(20, 40), qRgba(255, 0, 0, 255));
        // The filled rectangle fills its inside with the colour at alpha 200 and keeps an opaque
        // edge.
        QCOMPARE(qAlpha(layer.pixel(40, 40)), 200);
        QCOMPARE(qRed(layer.pixel(40, 40)), 255);
        break;
    case ImageNoteWorkArea::Arrow: {
        // The head reaches 30 back along the shaft and 12 to either side.
        const QPointF tip(60, 60);
        // Dividing by the square root of 2 gives unit direction lengths: back is 30 pixels from
        // the tip along the shaft, near (38.79,38.79), and side is a 12-pixel perpendicular, near
        // (8.49,-8.49).
        const QPointF back = tip + QPointF(-30, -30) / std::sqrt(2.0);
        const QPointF side = QPointF(12, -12) / std::sqrt(2.0);
        QCOMPARE(gapsAlong(layer, tip, back + side, 0.1, 0.9), 0);
        QCOMPARE(gapsAlong(layer, tip, back - side, 0.1, 0.9), 0);
        // Only the first 16 pixels of the shaft are checked, where dashes must leave gaps and a
        // solid line must not.
        const int shaftGaps = gapsAlong(layer, QPointF(20, 20), QPointF(36, 36));
        if (dash)
            QVERIFY(shaftGaps > 0);
        else
            QCOMPARE(shaftGaps, 0);
        // Nothing beyond the head's reach.
        QCOMPARE(qAlpha(layer.pixel(back.x() + side.x() * 2, back.y() + side.y() * 2)), 0);
        break;
    }
    default:
        // Any new data row whose mode has no case fails here rather than passing unchecked.
        QFAIL("no check for this mode");
    }
}

void TestImageNoteWorkArea::blurCoversFigures()
{
    const QPixmap picture = stripedPicture();
    Fixture f(picture);
    f.area.slotSetMode(ImageNoteWorkArea::FilledRectangle);
    // The filled rectangle covers the whole blur area and beyond, so the blur has ink to cover.
    drag(&f.area, QPoint(10, 10), QPoint(90, 90));
    f.area.slotSetMode(ImageNoteWorkArea::Blur);
    // Dragged from bottom-right to top-left; the blurred rectangle must still come out as the
    // normalised rectangle.
    drag(&f.area, QPoint(60, 60), QPoint(20, 20));
    // Built from two corners, this rectangle includes both, so it is 41x41 pixels.
    const QRect rect(QPoint(20, 20), QPoint(60, 60));
    // The expected result blurs the original picture and not the red figure, so inside the area
    // the layer must show the blurred picture in place of the figure.
    const QImage expected = MGraphX::blurRect(picture.toImage(), rect, 10, false).convertToFormat(QImage::Format_ARGB32);
    const QImage layer = argb(f.area.layer());
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            QCOMPARE(layer.pixel(x, y), expected.pixel(x, y));
    // Outside the blurred area the figure stays.
    QCOMPARE(layer.pixel(80, 80), qRgba(255, 0, 0, 200));
    // Without a visible blur the pixel comparison above would prove nothing; the striped picture
    // makes at least one of these two pixels differ.
    QVERIFY(expected.pixel(40, 40) != picture.toImage().pixel(40, 40) || expected.pixel(41, 40) != picture.toImage().pixel(41, 40));
}

void TestImageNoteWorkArea::zeroLengthArrow()
{
    Fixture f;
    f.area.slotSetMode(ImageNoteWorkArea::Arrow);
    // Start and end coincide, so the arrow has no direction; only ink within 3 pixels of the point
    // may appear.
    drag(&f.area, QPoint(50, 50), QPoint(50, 50));
    const QImage layer = argb(f.area.layer());
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAbs(x - 50) > 3 || qAbs(y - 50) > 3)
                QCOMPARE(qAlpha(layer.pixel(x, y)), 0);
}

void TestImageNoteWorkArea::fastStrokeUnbroken()
{
    Fixture f;
    press(&f.area, QPoint(10, 10));
    for (int x = 30; x <= 110; x += 20)
        move(&f.area, QPoint(x, 10 + (x / 20 % 2) * 20));
    release(&f.area, QPoint(110, 30));
    f.area.repaint();
    const QImage layer = argb(f.area.layer());
    QPoint last(10, 10);
    for (int x = 30; x <= 110; x += 20) {
        const QPoint next(x, 10 + (x / 20 % 2) * 20);
        // Each jump between reported positions must be drawn as a joined segment, not as separate
        // dots.
        QCOMPARE(gapsAlong(layer, last, next), 0);
        last = next;
    }
}

namespace {

// Which of three probe spots the layer shows painted, as "ABC" letters.
QString marks(const QPixmap& layer)
{
    const QImage image = argb(layer);
    QString s;
    // A probe counts as painted when its alpha is anything above zero.
    if (qAlpha(image.pixel(20, 20)))
        s += 'A';
    if (qAlpha(image.pixel(80, 20)))
        s += 'B';
    if (qAlpha(image.pixel(140, 20)))
        s += 'C';
    return s;
}

QStringList marksOf(const QVector<QPixmap>& stack)
{
    QStringList out;
    for (const QPixmap& p : stack)
        out << marks(p);
    return out;
}

} // namespace

void TestImageNoteWorkArea::undoRedoSequence()
{
    Fixture f;
    // Zero-length drags leave one dot at each probe spot, marked A, B and C.
    drag(&f.area, QPoint(20, 20), QPoint(20, 20));
    drag(&f.area, QPoint(80, 20), QPoint(80, 20));
    f.area.slotUndo();
    QCOMPARE(marks(f.area.layer()), QString("A"));
    // Drawing after an undo does not empty the redo stack: it still holds the state with A and B.
    drag(&f.area, QPoint(140, 20), QPoint(140, 20));
    QCOMPARE(marks(f.area.layer()), QString("AC"));
    // The undo stack holds each state from before a step, oldest first, starting with the empty
    // layer.
    QCOMPARE(marksOf(f.area.undoStack()), QStringList({"", "A"}));
    QCOMPARE(marksOf(f.area.redoStack()), QStringList({"AB"}));
    // Redo brings back the state with A and B and pushes the current state with A and C onto the
    // undo stack.
    f.area.slotRedo();
    QCOMPARE(marks(f.area.layer()), QString("AB"));
    QCOMPARE(marksOf(f.area.undoStack()), QStringList({"", "A", "AC"}));
    QVERIFY(f.area.redoStack().isEmpty());
    // Undo swaps them back, so the state with A and B returns to the redo stack.
    f.area.slotUndo();
    QCOMPARE(marks(f.area.layer()), QString("AC"));
    QCOMPARE(marksOf(f.area.undoStack()), QStringList({"", "A"}));
    QCOMPARE(marksOf(f.area.redoStack()), QStringList({"AB"}));
    // Undo and redo leave the unsaved flag alone.
    QVERIFY(f.area.isChanged());
}

void TestImageNoteWorkArea::undoRedoSignalOrder()
{
    Fixture f;
    QStringList order;
    connect(&f.area, &ImageNoteWorkArea::redoAvailable, [&](bool on) { order << QString("redo %1").arg(on); });
    connect(&f.area, &ImageNoteWorkArea::undoAvailable, [&](bool on) { order << QString("undo %1").arg(on); });
    connect(&f.area, &ImageNoteWorkArea::changed, [&] { order << "changed"; });
    f.area.slotUndo();
    // Undo with nothing to undo still reports both availabilities, undo first, and emits no
    // changed.
    QCOMPARE(order, QStringList({"undo 0", "redo 0"}));
    order.clear();
    drag(&f.area, QPoint(20, 20), QPoint(20, 20));
    // A new figure enables undo and then reports changed.
    QCOMPARE(order, QStringList({"undo 1", "changed"}));
    order.clear();
    f.area.slotUndo();
    // Undo and redo report changed before the availability signals, each naming first the stack it
    // took from.
    QCOMPARE(order, QStringList({"changed", "undo 0", "redo 1"}));
    order.clear();
    f.area.slotRedo();
    QCOMPARE(order, QStringList({"changed", "redo 0", "undo 1"}));
}

void TestImageNoteWorkArea::textEntryGeometry_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("entry");
    // A click opens the entry at the press point with a default size of 220x90.
    QTest::newRow("click") << QPoint(30, 40) << QPoint(30, 40) << QRect(30, 40, 220, 90);
    // This drag is 60 by 40, a Manhattan length of 100, and still gives the default-size entry.
    QTest::newRow("drag of 100") << QPoint(30, 40) << QPoint(90, 80) << QRect(30, 40, 220, 90);
    // This drag is 100 by 50, a Manhattan length of 150, and the entry takes the normalised
    // rectangle of the drag, 101x51 pixels with both corners included.
    QTest::newRow("drag of 150 up and left") << QPoint(200, 150) << QPoint(100, 100)
                                             << QRect(QPoint(100, 100), QPoint(200, 150));
}

void TestImageNoteWorkArea::textEntryGeometry()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, entry);
    Fixture f(whitePicture(400, 300));
    f.area.slotSetMode(ImageNoteWorkArea::Text);
    drag(&f.area, from, to);
    QVERIFY(f.area.noteEntry()->isVisible());
    QCOMPARE(f.area.noteEntry()->geometry(), entry);
    // Opening the entry pushes one undo state even before any text is accepted.
    QCOMPARE(f.area.undoStack().size(), 1);
}

void TestImageNoteWorkArea::acceptDrawsWrappedText()
{
    Fixture f(whitePicture(400, 300));
    f.area.slotSetMode(ImageNoteWorkArea::Text);
    drag(&f.area, QPoint(50, 60), QPoint(50, 60));
    QSignalSpy changed(&f.area, &ImageNoteWorkArea::changed);
    f.area.noteEntry()->textEdit()->setPlainText("many words that cannot fit on one line of a narrow note");
    // The accept button is found by its object name, so the test fails if it is renamed.
    QTest::mouseClick(f.area.noteEntry()->findChild<QPushButton*>("NoteEditWidgetAccept"), Qt::LeftButton);
    // After acceptance the mode is TextAccepted for a time and only later returns to Text, which
    // the QTRY_COMPARE below waits for.
    QCOMPARE(f.area.mode(), ImageNoteWorkArea::TextAccepted);
    QVERIFY(!f.area.noteEntry()->isVisible());
    QVERIFY(f.area.noteEntry()->textEdit()->toPlainText().isEmpty());
    QVERIFY(changed.count() >= 1);

    const QImage layer = argb(f.area.layer());
    QRect inked;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)))
                inked |= QRect(x, y, 1, 1);
    // The entry sits at (50,60) with size 220x90; the ink must lie inside it, inset by 3 pixels at
    // the left and top, ending at (269,149).
    const QRect box(QPoint(53, 63), QPoint(50 + 219, 60 + 89));
    QVERIFY2(box.contains(inked), qPrintable(QString("%1,%2 %3x%4").arg(inked.x()).arg(inked.y())
                                                 .arg(inked.width()).arg(inked.height())));
    // Ink taller than two lines of the entry font shows that the long text was wrapped to the
    // entry width.
    QVERIFY(inked.height() > 2 * QFontMetrics(f.area.noteEntry()->textEdit()->currentFont()).height());
    QTRY_COMPARE(f.area.mode(), ImageNoteWorkArea::Text);
}

void TestImageNoteWorkArea::cancelLeavesUndoEntry()
{
    Fixture f(whitePicture(400, 300));
    drag(&f.area, QPoint(20, 20), QPoint(20, 20));
    f.area.slotSetMode(ImageNoteWorkArea::Text);
    drag(&f.area, QPoint(50, 60), QPoint(50, 60));
    f.area.noteEntry()->textEdit()->setPlainText("dropped");
    QTest::mouseClick(f.area.noteEntry()->findChild<QPushButton*>("NoteEditWidgetReject"), Qt::LeftButton);
    QVERIFY(!f.area.noteEntry()->isVisible());
    QVERIFY(f.area.noteEntry()->textEdit()->toPlainText().isEmpty());
    // The undo state pushed on opening the entry stays after cancelling and equals the layer,
    // which still holds only the dot at A.
    QCOMPARE(argb(f.area.undoStack().last()), argb(f.area.layer()));
    QCOMPARE(marks(f.area.layer()), QString("A"));
    // A direct call is no click and does nothing.
    f.area.slotSetMode(ImageNoteWorkArea::Pen);
    f.area.slotEditCanceled();
    QCOMPARE(f.area.mode(), ImageNoteWorkArea::Pen);
}

void TestImageNoteWorkArea::otherToolWithinTimerEndsInText()
{
    Fixture f(whitePicture(400, 300));
    f.area.slotSetMode(ImageNoteWorkArea::Text);
    drag(&f.area, QPoint(50, 60), QPoint(50, 60));
    // The entry opens and is accepted with no text typed.
    QTest::mouseClick(f.area.noteEntry()->findChild<QPushButton*>("NoteEditWidgetAccept"), Qt::LeftButton);
    f.area.slotSetMode(ImageNoteWorkArea::Pen);
    // Even after switching to Pen straight after accepting, the pending return to Text still takes
    // effect.
    QTRY_COMPARE(f.area.mode(), ImageNoteWorkArea::Text);
}

void TestImageNoteWorkArea::fontSteps()
{
    ImageNoteWorkArea area;
    QMWidgets::NoteEditWidget* entry = area.noteEntry();
    QFont font;
    font.setPointSize(12);
    area.slotSetFont(font);
    entry->textEdit()->setPlainText("note");
    // The widget is never shown; from 12 points one step up gives 17 and one step down gives 12
    // again.
    entry->slotIncrease();
    QCOMPARE(entry->fontPointSize(), 17.0);
    entry->slotDecrease();
    QCOMPARE(entry->fontPointSize(), 12.0);
    font.setPointSize(3);
    area.slotSetFont(font);
    entry->slotDecrease();
    // From 3 points, a step down stops at 1 and does not go to -2.
    QCOMPARE(entry->fontPointSize(), 1.0);
}

void TestImageNoteWorkArea::textStyleFollowsColour()
{
    ImageNoteWorkArea area;
    // The default text colour is yellow; the background is a nearly transparent dark tint.
    QCOMPARE(area.noteEntry()->textEdit()->styleSheet(),
             QString("QTextEdit{color: #ffff00; background: rgba(10, 10, 10, 5);}"));
    // Changing the colour rewrites the whole stylesheet and keeps the background.
    area.slotSetColor(Qt::red);
    QCOMPARE(area.noteEntry()->textEdit()->styleSheet(),
             QString("QTextEdit{color: #ff0000; background: rgba(10, 10, 10, 5);}"));
}

namespace {

// Accepts the save picker with the name it proposes, or with typed, which
// is taken as it is even when it names a folder.
void answerPicker(const QString& typed, bool cancel = false)
{
    // The handler is registered before slotSave opens the dialog and runs once the dialog is
    // modal.
    TvTest::whenModal([typed, cancel](QWidget* modal) {
        auto* picker = qobject_cast<QFileDialog*>(modal);
        QVERIFY(picker);
        if (cancel) {
            picker->reject();
            return;
        }
        if (typed.isEmpty()) {
            // accept is virtual, so this cast still runs the file dialog's own accept and takes
            // the proposed name.
            static_cast<QDialog*>(picker)->accept();
            return;
        }
        picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
        // The qualified call skips QFileDialog's override, so a name naming a folder closes the
        // dialog instead of opening that folder.
        picker->QDialog::accept();
    });
}

QStringList savedFiles(const QString& folder)
{
    // Only files match, so a folder named taken.png is not counted.
    return QDir(folder).entryList({"*.png"}, QDir::Files);
}

} // namespace

void TestImageNoteWorkArea::saveWritesComposedPicture()
{
    QTemporaryDir dir;
    Fixture f(stripedPicture());
    // The directory is set with a trailing slash, but reads back below as dir.path() without it.
    QMWidgets::App::instance()->setLastSaveDirectory(dir.path() + "/");
    drag(&f.area, QPoint(20, 20), QPoint(60, 60));
    answerPicker(QString());
    f.area.slotSave();
    const QStringList files = savedFiles(dir.path());
    QCOMPARE(files.size(), 1);
    // The proposed name is EditedScreenShot_ followed by a date and time with four-digit year and
    // two-digit parts.
    QVERIFY2(QRegularExpression("^EditedScreenShot_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.png$")
                 .match(files.first()).hasMatch(), qPrintable(files.first()));
    QImage saved(dir.filePath(files.first()));
    QVERIFY(!saved.isNull());
    // Both sides are compared as RGB32, so the check covers the picture with the figure composed
    // on it, ignoring alpha.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             f.area.editedPixmap().toImage().convertToFormat(QImage::Format_RGB32));
    // A successful save clears the unsaved flag.
    QVERIFY(!f.area.isChanged());
    QCOMPARE(QMWidgets::App::instance()->lastSaveDirectory(), dir.path());
    // The next figure makes the work unsaved again.
    drag(&f.area, QPoint(80, 80), QPoint(90, 90));
    QVERIFY(f.area.isChanged());
}

void TestImageNoteWorkArea::saveWithOpenEntryHidesButtons()
{
    QTemporaryDir dir;
    Fixture f(whitePicture(400, 300));
    QMWidgets::App::instance()->setLastSaveDirectory(dir.path() + "/");
    // Buttons that would show as solid magenta wherever they are drawn.
    f.area.noteEntry()->setStyleSheet("QPushButton{background-color: #ff00ff; border: none; min-height: 16px;"
                                      " min-width: 16px;}");
    f.area.slotSetMode(ImageNoteWorkArea::Text);
    drag(&f.area, QPoint(50, 60), QPoint(50, 60));
    f.area.noteEntry()->textEdit()->setPlainText("WWWW");
    auto magenta = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += QColor(image.pixel(x, y)) == QColor(255, 0, 255);
        return n;
    };
    // Before saving, the magenta buttons show in a grab of the widget, so their absence in the
    // saved file is meaningful.
    QVERIFY(magenta(f.area.grab().toImage()) > 0);
    answerPicker(QString());
    f.area.slotSave();
    const QStringList files = savedFiles(dir.path());
    QCOMPARE(files.size(), 1);
    const QImage saved(dir.filePath(files.first()));
    // The saved picture contains no magenta, so the entry's buttons are left out of it.
    QCOMPARE(magenta(saved), 0);
    // The typed text is in the picture although the note was not accepted.
    int dark = 0;
    // This range is the entry's area, from (50,60) over 220x90 pixels.
    for (int y = 60; y < 150; ++y)
        for (int x = 50; x < 270; ++x)
            dark += qGray(saved.pixel(x, y)) < 128;
    QVERIFY(dark > 0);
    // The buttons are visible again once the save is done.
    QVERIFY(f.area.noteEntry()->findChild<QPushButton*>("NoteEditWidgetAccept")->isVisible());
}

void TestImageNoteWorkArea::saveIntoFolderNameKeepsUnsaved()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("taken.png"));
    Fixture f;
    // The home folder is set first, so a change to the chosen file's folder can be seen after the
    // failed save.
    QMWidgets::App::instance()->setLastSaveDirectory(QDir::homePath() + "/");
    answerPicker(dir.filePath("taken.png"));
    f.area.slotSave();
    // Writing to a path that is a folder fails, so the work stays unsaved and no png appears, yet
    // the last save folder is still updated.
    QVERIFY(f.area.isChanged());
    QCOMPARE(QMWidgets::App::instance()->lastSaveDirectory(), dir.path());
    QVERIFY(savedFiles(dir.path()).isEmpty());
}

void TestImageNoteWorkArea::saveCancelled()
{
    QTemporaryDir dir;
    Fixture f;
    QMWidgets::App::instance()->setLastSaveDirectory(dir.path() + "/");
    answerPicker(QString(), true);
    f.area.slotSave();
    QVERIFY(f.area.isChanged());
    QVERIFY(savedFiles(dir.path()).isEmpty());
    // A cancelled dialog leaves the work unsaved and the last save folder reading back as
    // dir.path().
    QCOMPARE(QMWidgets::App::instance()->lastSaveDirectory(), dir.path());
}

void TestImageNoteWorkArea::cursorLeavesOverrideAlone()
{
    Fixture f;
    // A hundred enter and leave pairs must leave no application override cursor behind.
    for (int i = 0; i < 100; ++i) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&f.area, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&f.area, &leave);
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    f.area.slotSetMode(ImageNoteWorkArea::FilledOval);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&f.area, &enter);
    // FilledOval shows the plain arrow cursor.
    QCOMPARE(f.area.cursor().shape(), Qt::ArrowCursor);
}

void TestImageNoteWorkArea::cursorTintedByColour()
{
    Fixture f;
    auto countColour = [](const QImage& image, QRgb rgb) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) == 255 && (image.pixel(x, y) & 0xffffff) == (rgb & 0xffffff);
        return n;
    };
    const QImage plain(":/Pen_cur.png");
    // The pen cursor image has opaque blue pixels, which the tinting replaces.
    QVERIFY(countColour(plain, qRgb(0, 0, 255)) > 0);
    f.area.slotSetColor(QColor(0, 200, 0));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&f.area, &enter);
    // The cursor is built on the Enter event, so the colour must be set before it is sent.
    const QImage tinted = f.area.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(tinted.size(), plain.size());
    QCOMPARE(f.area.cursor().hotSpot(), QPoint(16, 16));
    QCOMPARE(countColour(tinted, qRgb(0, 0, 255)), 0);
    // Every opaque blue pixel becomes the chosen green, and none stay blue; size and the 16,16 hot
    // spot are kept.
    QCOMPARE(countColour(tinted, qRgb(0, 200, 0)), countColour(plain, qRgb(0, 0, 255)));
    // A colour change shows at the next entry only.
    f.area.slotSetColor(QColor(200, 0, 0));
    // Without a new Enter the cursor keeps its old tint, so no red pixels appear yet.
    QCOMPARE(countColour(f.area.cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                         qRgb(200, 0, 0)), 0);
    QCOMPARE(f.area.cursor().shape(), Qt::BitmapCursor);
}

TV_TEST_MAIN_APP(TestImageNoteWorkArea)
#include "tst_imagenoteworkarea.moc"
