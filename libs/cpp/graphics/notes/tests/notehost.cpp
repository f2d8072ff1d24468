// A small owner for the annotation editor, for a person to look at it:
// shows the editor with a drawn desktop picture, draws a pen stroke, a
// rectangle, an arrow, a blur and an accepted note, and saves the window
// as "imagenotes.png" into the folder given as the argument. A request for
// a new screenshot is answered with a newly drawn picture.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/notehost build/screens/imagenotes
#include "graphics/notes/ImageNoteEditor.h"
#include "graphics/notes/ImageNoteWorkArea.h"
#include "graphics/notes/NoteEditWidget.h"
#include "widgets/App.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>

#include <cstdio>

namespace {

// A made-up desktop: a gradient, two windows with title bars and lines of
// "text", and a row of icons.
QPixmap desktopPicture(int variant)
{
    // A fixed 1280×720 opaque image; every gesture in main lies well inside it.
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 1280, 720);
    // Each variant lightens the gradient start by 10 percent. Variant 0 is lighter(100), which
    // leaves it unchanged; variant 1 is lighter(110). So every new shot looks different.
    sky.setColorAt(0, QColor(0x2d, 0x5f, 0x8a).lighter(100 + variant * 10));
    sky.setColorAt(1, QColor(0x7a, 0x4f, 0x9c));
    p.fillRect(image.rect(), sky);
    // Two overlapping windows; the second one starts at (420,240) and covers part of the first.
    const QRect windows[] = {QRect(40, 40, 560, 380), QRect(420, 240, 700, 420)};
    for (const QRect& w : windows) {
        p.setPen(QColor(0x30, 0x30, 0x30));
        p.setBrush(QColor(0xf6, 0xf6, 0xf4));
        p.drawRoundedRect(w, 8, 8);
        p.setBrush(QColor(0xd8, 0xdc, 0xe2));
        // A 30-pixel title bar across the top of each window.
        p.drawRect(QRect(w.left(), w.top(), w.width(), 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x9a, 0xa4, 0xb0));
        for (int line = 0; line < 10; ++line)
            p.drawRoundedRect(QRect(w.left() + 24, w.top() + 52 + line * 30, w.width() - 60 - (line % 3) * 70, 12), 4, 4);
    }
    for (int i = 0; i < 6; ++i) {
        // Six icons, 90 px apart along the right edge, with the hue stepping by 60 degrees.
        p.setBrush(QColor::fromHsv(i * 60, 160, 220));
        p.drawRoundedRect(QRect(1180, 40 + i * 90, 56, 56), 10, 10);
    }
    return QPixmap::fromImage(image);
}

void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The global position comes from mapToGlobal, so handlers that read either position see the
    // same point.
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

void gesture(QMWidgets::ImageNoteWorkArea* area, const QList<QPoint>& points)
{
    // A left press at the first point, moves with the left button held, then a release at the last
    // point.
    mouse(area, QEvent::MouseButtonPress, points.first(), Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i < points.size(); ++i)
        mouse(area, QEvent::MouseMove, points.at(i), Qt::NoButton, Qt::LeftButton);
    mouse(area, QEvent::MouseButtonRelease, points.last(), Qt::LeftButton, Qt::NoButton);
    // repaint paints at once rather than queuing an update, so the paint pass for this gesture
    // finishes before the next gesture starts.
    area->repaint();
}

bool waitExposed(QWidget* w)
{
    QElapsedTimer clock;
    clock.start();
    // Waits at most 5 seconds, handling events in 50 ms slices, until the window is exposed.
    while (!(w->windowHandle() && w->windowHandle()->isExposed()) && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return w->windowHandle() && w->windowHandle()->isExposed();
}

} // namespace

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");
    QMWidgets::App::restoreDefaultMessageHandler();
    // Exit code 2 means a usage error and 1 means any other failure; success prints the saved path
    // and returns 0.
    if (argc < 2) {
        std::fprintf(stderr, "usage: notehost OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "notehost: cannot make %s\n", argv[1]);
        return 1;
    }

    QMWidgets::ImageNoteEditor editor;
    int shots = 0;
    // shots is raised before drawing, so the first shown picture is variant 0 and each request
    // gives 1, 2 and so on.
    QObject::connect(&editor, &QMWidgets::ImageNoteEditor::doNewScreenShot, &editor, [&] {
        editor.slotSetPixmap(desktopPicture(++shots));
        editor.show();
    });
    editor.slotSetPixmap(desktopPicture(shots));
    editor.show();
    if (!waitExposed(&editor)) {
        std::fprintf(stderr, "notehost: the window never showed\n");
        return 1;
    }

    QMWidgets::ImageNoteWorkArea* area = editor.workArea();
    area->slotSetColor(QColor(0xe0, 0x20, 0x20));
    // Red at thickness 4 applies to the stroke, rectangle, arrow and blur below.
    area->slotSetThikness(4);
    // The area is still in its default Pen mode, so this draws a zigzag.
    gesture(area, {{60, 470}, {100, 440}, {140, 480}, {180, 445}, {230, 490}});
    area->slotSetMode(QMWidgets::ImageNoteWorkArea::Rectangle);
    gesture(area, {{50, 60}, {330, 170}});
    area->slotSetMode(QMWidgets::ImageNoteWorkArea::Arrow);
    gesture(area, {{520, 120}, {350, 110}});
    area->slotSetMode(QMWidgets::ImageNoteWorkArea::Blur);
    gesture(area, {{440, 250}, {640, 330}});
    area->slotSetColor(QColor(0x10, 0x60, 0xd0));
    area->slotSetMode(QMWidgets::ImageNoteWorkArea::Text);
    // Press and release at one point make a plain click in Text mode. The next lines use the note
    // entry after this click.
    gesture(area, {{80, 200}, {80, 200}});
    area->noteEntry()->textEdit()->setPlainText(QStringLiteral("Check this setting before the release"));
    // The button is found by the object name NoteEditWidget gives it; click emits okClicked.
    area->noteEntry()->findChild<QPushButton*>(QStringLiteral("NoteEditWidgetAccept"))->click();
    // Lets queued work finish before the window is grabbed.
    QCoreApplication::processEvents();

    const QString path = QDir(folder).filePath(QStringLiteral("imagenotes.png"));
    if (!editor.grab().save(path, "PNG")) {
        std::fprintf(stderr, "notehost: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}
