// Pictures of the screen tools for a look by eye, taken on an X display
// (run it under xvfb-run): the cropper's help box over a grab of a drawn
// desktop, and the measurer with a selection. Writes cropper_help.png and
// measurer_selection.png into the folder given as the first argument. Full
// screen needs a window manager:
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c
//     'openbox & sleep 1; build/bin/screen_tools_shots build'

#include "widgets/ScreenCropper.h"

#include <QApplication>
#include <QDir>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

namespace {

// Something to grab: a gradient with a few shapes and a caption.
class Desktop : public QWidget
{
    Q_OBJECT
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, width(), height());
        sky.setColorAt(0, QColor(40, 90, 160));
        sky.setColorAt(1, QColor(200, 120, 60));
        painter.fillRect(rect(), sky);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 12; ++i) {
            painter.setBrush(QColor::fromHsv(i * 30, 160, 230, 180));
            painter.drawEllipse(QPoint(80 + i * 100, 150 + (i % 3) * 260), 60, 60);
        }
        QFont caption = font();
        caption.setPixelSize(48);
        painter.setFont(caption);
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(0, 0, 0, -40), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("Tempovisor"));
    }
};

bool exposed(QWidget* widget)
{
    return QTest::qWaitForWindowExposed(widget);
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(30);
    }
}

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

bool saveScreen(const QString& path)
{
    return QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build"));
    QDir().mkpath(out.path());

    Desktop desktop;
    desktop.showFullScreen();
    bool shown = exposed(&desktop);
    settle();

    QMWidgets::ScreenCropper cropper;
    cropper.grabScreen();
    shown = exposed(&cropper) && shown;
    settle();
    const bool cropperSaved = saveScreen(out.filePath(QStringLiteral("cropper_help.png")));
    cropper.slotClose();
    settle();

    QMWidgets::ScreenMeasurer measurer;
    measurer.grabScreen();
    measurer.setGeometry(140, 160, 1000, 700);
    measurer.show();
    shown = exposed(&measurer) && shown;
    settle();
    mouse(&measurer, QEvent::MouseButtonPress, QPoint(300, 200));
    mouse(&measurer, QEvent::MouseMove, QPoint(599, 349));
    settle();
    const bool measurerSaved = saveScreen(out.filePath(QStringLiteral("measurer_selection.png")));

    return shown && cropperSaved && measurerSaved ? 0 : 1;
}
#include "screen_tools_shots.moc"
