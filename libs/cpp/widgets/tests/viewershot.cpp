// Shows the image viewer with a drawn picture, saves what the screen shows
// as a PNG to the path given, and quits. Meant for a virtual screen.
#include "widgets/ImageViewer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Evening hills under a sun, with a lake: enough detail to see the scaling.
QImage scene()
{
    // Every coordinate below is in pixels of this 1600 by 1000 canvas.
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 620);
    sky.setColorAt(0, QColor(0x1c, 0x2f, 0x6b));
    sky.setColorAt(0.7, QColor(0xe8, 0x7a, 0x4a));
    sky.setColorAt(1, QColor(0xf7, 0xc8, 0x6a));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(QPointF(1120, 520), 150);
    sun.setColorAt(0, QColor(0xff, 0xf4, 0xc0));
    sun.setColorAt(0.5, QColor(0xff, 0xd0, 0x60));
    // The sun's rim is fully transparent, so the disc fades into the sky without an edge.
    sun.setColorAt(1, QColor(0xff, 0xd0, 0x60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(1120, 520), 150, 150);
    const QColor hills[] = {QColor(0x5b, 0x3a, 0x5e), QColor(0x3b, 0x2b, 0x4a), QColor(0x22, 0x1c, 0x33)};
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath path;
        // Bases 560, 620 and 680, drawn back to front, so each nearer, darker range covers the one
        // behind it.
        const qreal base = 560 + layer * 60;
        path.moveTo(0, 1000);
        path.lineTo(0, base);
        // The last curve ends at x 1800, outside the image, where the painter clips it.
        for (int x = 0; x <= 1600; x += 200)
            path.quadTo(x + 100, base - 120 + ((x / 200 + layer) % 3) * 50, x + 200, base);
        path.lineTo(1600, 1000);
        path.closeSubpath();
        p.setBrush(hills[layer]);
        p.drawPath(path);
    }
    QLinearGradient lake(0, 780, 0, 1000);
    lake.setColorAt(0, QColor(0xf0, 0xa0, 0x60));
    lake.setColorAt(1, QColor(0x1c, 0x2f, 0x6b));
    p.setBrush(lake);
    p.drawRect(QRectF(0, 800, 1600, 200));
    p.setPen(QPen(QColor(255, 255, 255, 120), 3));
    for (int i = 0; i < 8; ++i)
        p.drawLine(QPointF(980 + i * 12, 830 + i * 20), QPointF(1260 - i * 12, 830 + i * 20));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    // Made before argv is read, since QApplication removes the Qt options it recognizes from argc
    // and argv.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: viewershot OUT.png\n");
        // Exit code 2 marks a usage error, apart from 1 for a failed save.
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QMWidgets::ImageViewer viewer;
    viewer.setWindowTitle("Image viewer");
    viewer.resize(900, 650);
    viewer.move(40, 40);
    viewer.slotLoad(scene());
    viewer.show();
    // Stays 1 when the loop ends before the timer could save.
    int result = 1;
    QTimer::singleShot(1500, [&] {
        // Screen 0 is grabbed whole, not just the viewer, which is why the window is placed at
        // 40,40.
        const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        result = shot.save(out, "png") ? 0 : 1;
        app.quit();
    });
    app.exec();
    return result;
}
