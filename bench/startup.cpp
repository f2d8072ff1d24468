// The program's start-up against a bare toolkit window of the same minimum
// size: the time from starting the process to its first window on screen,
// and its peak resident memory 3 s later, each from a fresh home on a
// virtual display of its own, the median of five runs taken in turn. Run
// under scripts/with-audio; exits 1 when the program takes more than 1.5
// times the bare window's time or 1.3 times its memory.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <poll.h>
#include <signal.h>
#include <vector>

namespace {

struct Sample
{
    double startMs = -1;
    double peakMiB = -1;
};

// The peak resident set of a running process, from the kernel.
double peakMiB(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

class Display
{
public:
    bool open()
    {
        // A virtual display of our own: its number comes back on a pipe.
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000) || !m_server.waitForReadyRead(10000))
            return false;
        m_name = ":" + QString::fromLatin1(m_server.readLine().trimmed());
        m_connection = xcb_connect(qPrintable(m_name), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        // Every window that the programs map shows up as a child of the root.
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }
    ~Display()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
    QString name() const { return m_name; }

    void drain()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            free(event);
    }
    // Waits up to timeoutMs for a window to be mapped.
    bool waitForMap(int timeoutMs)
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < timeoutMs) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                free(event);
                if (mapped)
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }

private:
    QProcess m_server;
    QString m_name;
    xcb_connection_t* m_connection = nullptr;
};

Sample measure(Display& display, const QString& program, int settleMs)
{
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/.config");
    env.insert("XDG_DATA_HOME", home.path() + "/.local/share");
    env.insert("XDG_CACHE_HOME", home.path() + "/.cache");
    env.insert("DISPLAY", display.name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    // No service on the network answers: the program must not wait for one.
    env.insert("TEMPOVISOR_SERVICE_BASE", "http://127.0.0.1:1");
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    display.drain();
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    Sample s;
    if (!process.waitForStarted(5000))
        return s;
    if (display.waitForMap(20000))
        s.startMs = clock.nsecsElapsed() / 1e6;
    QThread::msleep(unsigned(settleMs));
    s.peakMiB = peakMiB(process.processId());
    ::kill(pid_t(process.processId()), SIGTERM);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(2000);
    }
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    const QString ours = dir + "/Tempovisor";
    const QString bare = dir + "/bench_bare_window";
    int runs = 5;
    const QStringList args = app.arguments();
    if (args.contains("--runs"))
        runs = std::max(1, args.value(args.indexOf("--runs") + 1).toInt());

    Display display;
    if (!display.open()) {
        std::fprintf(stderr, "bench_startup: no virtual display (Xvfb is needed)\n");
        return 2;
    }
    std::vector<double> oursStart, oursPeak, bareStart, barePeak;
    for (int run = 0; run < runs; ++run) {
        // In turn, so that a busy spell of the machine hits both alike.
        for (bool isOurs : run % 2 ? std::vector<bool>{true, false} : std::vector<bool>{false, true}) {
            const Sample s = measure(display, isOurs ? ours : bare, 3000);
            std::printf("  run %d  %-9s start %7.1f ms  peak %6.1f MiB\n", run + 1, isOurs ? "ours" : "bare",
                        s.startMs, s.peakMiB);
            std::fflush(stdout);
            (isOurs ? oursStart : bareStart).push_back(s.startMs);
            (isOurs ? oursPeak : barePeak).push_back(s.peakMiB);
        }
    }
    const double os = median(oursStart), bs = median(bareStart);
    const double op = median(oursPeak), bp = median(barePeak);
    std::printf("median    ours start %.1f ms  peak %.1f MiB\n", os, op);
    std::printf("median    bare start %.1f ms  peak %.1f MiB\n", bs, bp);
    const double startRatio = bs > 0 ? os / bs : 0;
    const double peakRatio = bp > 0 ? op / bp : 0;
    std::printf("ratios    start %.2fx (target 1.5x)  peak %.2fx (target 1.3x)\n", startRatio, peakRatio);
    const bool ok = os > 0 && bs > 0 && op > 0 && bp > 0 && startRatio <= 1.5 && peakRatio <= 1.3;
    std::printf(ok ? "targets met\n" : "a target was missed\n");
    return ok ? 0 : 1;
}
