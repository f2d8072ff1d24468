// The suite's windows are plain raster windows: showing them on a real X
// screen, a translucent one among them, loads no OpenGL driver. That driver
// is what a first window would otherwise spend most of its start on, and a
// good part of the program's memory.
#include "TestSupport.h"
#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QFile>
#include <QWidget>

using namespace QMWidgets;

namespace {

// The vendor OpenGL libraries and drivers mapped into this process. The
// dispatch libraries (libGL, libGLX, libGLdispatch) come with the toolkit's
// own linking and hold no driver.
QStringList driversMapped()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return {"/proc/self/maps unreadable"};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        const QString file = path.section('/', -1);
        const bool driver = file.startsWith("libGLX_") || file.startsWith("libEGL_") || file.contains("_dri.so")
            || file.startsWith("libLLVM");
        if (line.contains('/') && driver && !found.contains(file))
            found << file;
    }
    return found;
}

} // namespace

class TestRasterWindows : public QObject
{
    Q_OBJECT
private slots:
    void windowsLoadNoOpenGlDriver()
    {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QWidget window;
        window.setMinimumSize(540, 765);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        BubbleWindow bubble(&window, Qt::darkGreen);
        bubble.resize(200, 80);
        bubble.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bubble));
        QCOMPARE(driversMapped(), QStringList());
    }
};

int main(int argc, char** argv)
{
    TvTest::isolateEnvironment();
    App app(argc, argv, "Tobrine", "Tempovisor");
    App::restoreDefaultMessageHandler();
    TestRasterWindows tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_raster_windows.moc"
