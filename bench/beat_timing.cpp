// What a user hears of the metronome's beats, on the test sound server's
// null sink: the real metronome, shown offscreen, beats 41 times at 120 and
// 208 beats per minute while the sink's monitor is recorded; onsets are
// fitted to a straight grid. Ours against a new media player per beat,
// side by side, plus the processor time ours takes per minute of beating.
// Run under scripts/with-audio; exits 1 when ours misses a target.
//
//   bench_beat_timing             idle runs, and a minute at 208 bpm for the
//                                 processor time
//   bench_beat_timing --load      the same runs again beside a stand-in for a
//                                 parallel build, started and stopped here
//   bench_beat_timing --minutes N a soak of N minutes at 208 bpm (with
//                                 --load, beside the stand-in): missed beats,
//                                 the largest deviation from the grid of the
//                                 minute around each beat (and from one grid
//                                 for the whole soak), memory growth
//   bench_beat_timing --cpu       only the minute at 208 bpm
#include "OnsetDetector.h"
#include "QMMultiMedia/ClipMixer_p.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "music/metronome/Metronome.h"
#include "music/metronome/MetronomeControls.h"
#include "music/metronome/Metronome_p.h"
#include "widgets/App.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <unistd.h>
#include <vector>

namespace {

const int rate = 44100;
const int beats = 41;

struct Result
{
    double b = 0;       // ms per beat, of real time
    double clock = 1;   // recorded frames per nominal frame
    double sd = 0;      // ms
    double worst = 0;   // ms
    int missing = 0;
    int late = 0;
    int dry = 0;        // times our stream ran dry on the sound server
    double stalledMs = 0;  // the longest time the sound server stood still
    double cpuMsPerMin = 0; // processor time of this process per minute of beating
    std::vector<std::pair<double, double>> worstBeats; // (beat, ms off), largest first
    // Soak: each beat against the grid of the minute around it.
    double localSd = 0;
    double localWorst = 0;
};

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double residentMiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// ------------------------------------------------------------- the load

// One worker of the stand-in build: burns the processor for a while,
// allocates and touches a few hundred MB and lets them go, writes a file of
// tens of MB and syncs it, and again, until it is killed.
int loadWorker(const QString& dir)
{
    const QByteArray path = QDir(dir).filePath(QString("work-%1").arg(getpid())).toLocal8Bit();
    std::vector<char> block(1 << 20, 'x');
    volatile double sink = 0;
    for (unsigned round = 0;; ++round) {
        QElapsedTimer burn;
        burn.start();
        double x = round;
        while (burn.elapsed() < 300) {
            for (int i = 0; i < 100000; ++i)
                x = x * 1.0000001 + std::sqrt(x + i);
        }
        sink = sink + x;
        {
            const size_t bytes = size_t(200) << 20;
            char* memory = static_cast<char*>(std::malloc(bytes));
            for (size_t i = 0; memory && i < bytes; i += 4096)
                memory[i] = char(i);
            std::free(memory);
        }
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            for (int mb = 0; mb < 32; ++mb) {
                if (::write(fd, block.data(), block.size()) < 0)
                    break;
            }
            ::fsync(fd);
            ::close(fd);
            ::unlink(path.constData());
        }
    }
    return 0;
}

class LoadStandIn
{
public:
    void start()
    {
        const int count = 2 * QThread::idealThreadCount();
        for (int i = 0; i < count; ++i) {
            auto* worker = new QProcess;
            worker->setProcessChannelMode(QProcess::ForwardedChannels);
            worker->start(QCoreApplication::applicationFilePath(), {"--load-worker", m_dir.path()});
            m_workers.push_back(worker);
        }
        for (QProcess* worker : m_workers)
            worker->waitForStarted();
        // Let the machine fill up before anything is measured.
        wait(2000);
    }
    void stop()
    {
        for (QProcess* worker : m_workers)
            worker->kill();
        for (QProcess* worker : m_workers) {
            worker->waitForFinished(5000);
            delete worker;
        }
        m_workers.clear();
    }
    ~LoadStandIn() { stop(); }
    bool running() const { return !m_workers.empty(); }

private:
    QTemporaryDir m_dir;
    std::vector<QProcess*> m_workers;
};

// ------------------------------------------------------------ analysis

// The test sink renders on a timer and rounds every block it takes down to
// whole microseconds, so its frames, and the recording, run a little faster
// than real time. Its rate is read off when the recording's bytes arrive:
// (monotonic ms, frames so far) pairs lie at or below the sink's true line,
// late by however long delivery took, so the line through the highest
// points near the start and near the end gives it.
double recordedFramesPerNominal(const std::vector<std::pair<double, double>>& arrivals)
{
    if (arrivals.size() < 20)
        return 1.0;
    const double span = arrivals.back().first - arrivals.front().first;
    if (span < 3000)
        return 1.0;
    double perMs = rate / 1000.0;
    for (int round = 0; round < 4; ++round) {
        // The highest point (against the current slope) in the first and
        // the last quarter of the run.
        auto highest = [&](double from, double to) {
            std::pair<double, double> best{0, -1e300};
            for (const auto& a : arrivals) {
                const double e = a.second - perMs * a.first;
                if (a.first >= from && a.first <= to && e > best.second)
                    best = {a.first, e};
            }
            return best;
        };
        const double t0 = arrivals.front().first;
        const auto first = highest(t0, t0 + span / 4);
        const auto last = highest(t0 + span * 3 / 4, t0 + span);
        if (last.first <= first.first)
            break;
        perMs += (last.second - first.second) / (last.first - first.first);
    }
    return perMs / (rate / 1000.0);
}

Result analyse(const QByteArray& pcm, double intervalMs, double clock, int count)
{
    const auto* s = reinterpret_cast<const int16_t*>(pcm.constData());
    const long samples = long(pcm.size() / 2);
    Onsets::Options options;
    options.holdoff = int(intervalMs * 0.4 * rate / 1000);
    const std::vector<long> found = Onsets::detect(s, samples, options);
    Result r;
    const int expected = count - 1; // the first beat is silent by design
    if (found.empty()) {
        r.missing = expected;
        return r;
    }
    // Number the onsets by the nominal interval, each from the one before:
    // the timer's whole milliseconds drift from the nominal interval by
    // half a beat within a few hundred beats, which a count from the first
    // onset would take for a missing beat. Then fit the grid.
    std::vector<std::pair<double, double>> points;
    for (long f : found) {
        const double t = f * 1000.0 / rate;
        const double n = points.empty() ? 0 : points.back().first + std::round((t - points.back().second) / intervalMs);
        points.push_back({n, t});
    }
    const Onsets::Grid grid = Onsets::fitGrid(points);
    r.clock = clock;
    // Onsets are numbered on the recording's own clock; the grid's slope is
    // then turned into real milliseconds.
    r.b = points.size() > 1 ? grid.b / clock : intervalMs;
    const double a = grid.a;
    const double n = double(points.size());
    double sq = 0;
    int hit = 0;
    std::vector<bool> seen(size_t(expected), false);
    for (auto& p : points) {
        const double dev = (p.second - (a + grid.b * p.first)) / clock;
        if (std::abs(dev) <= 0.25 * intervalMs && p.first >= 0 && p.first < expected && !seen[size_t(p.first)]) {
            seen[size_t(p.first)] = true;
            ++hit;
        }
        sq += dev * dev;
        r.worst = std::max(r.worst, std::abs(dev));
        r.worstBeats.push_back({p.first, dev});
    }
    // Over a long soak the test sink's own clock wanders with the load on
    // the machine (its rate differs by tens of parts per million from run
    // to run), and against one straight line for the whole hour that alone
    // moves beats by many milliseconds. What a listener hears is each beat
    // against its neighbours: the grid fitted to the half minute on either
    // side.
    const double halfWindow = 30000.0 / intervalMs;
    if (points.back().first - points.front().first > 4 * halfWindow) {
        double localSq = 0;
        size_t from = 0, to = 0;
        std::vector<std::pair<double, double>> window;
        for (const auto& p : points) {
            while (points[from].first < p.first - halfWindow)
                ++from;
            while (to < points.size() && points[to].first <= p.first + halfWindow)
                ++to;
            window.assign(points.begin() + long(from), points.begin() + long(to));
            const Onsets::Grid local = Onsets::fitGrid(window);
            const double dev = (p.second - (local.a + local.b * p.first)) / clock;
            localSq += dev * dev;
            r.localWorst = std::max(r.localWorst, std::abs(dev));
        }
        r.localSd = std::sqrt(localSq / n);
    }
    std::sort(r.worstBeats.begin(), r.worstBeats.end(),
              [](const auto& x, const auto& y) { return std::abs(x.second) > std::abs(y.second); });
    r.worstBeats.resize(std::min<size_t>(r.worstBeats.size(), 8));
    r.sd = std::sqrt(sq / n);
    r.missing = expected - hit;
    return r;
}

// --------------------------------------------------------------- a run

struct RunOptions
{
    int tempo = 120;
    bool baseline = false;
    int count = beats;
    int sampleMs = 10;       // how often the recording's growth is read
    double* rssAtMinute = nullptr; // soak: resident memory after a minute
    double* rssAtEnd = nullptr;
};

Result runOnce(const RunOptions& o)
{
    using namespace QMMultiMedia;
    if (o.baseline)
        NativeAudioPlayerInternal::setBackendFactory(
            [](const QString&, QObject* parent) -> AudioBackend* { return new MediaPlayerBackend(parent); });
    else
        NativeAudioPlayerInternal::setBackendFactory({});
    const int lateBefore = ClipMixer::exists() ? ClipMixer::instance()->lateVoices() : 0;
    const int dryBefore = ClipMixer::exists() ? ClipMixer::instance()->dryRuns() : 0;

    QTemporaryDir dir;
    const QString file = dir.filePath("rec.raw");
    std::vector<std::pair<double, double>> arrivals;
    double stalledMs = 0;
    QProcess parec;
    parec.setStandardOutputFile(file);
    parec.start("parec", {"-d", "null.monitor", "--latency-msec=10", "--format=s16le", "--rate=44100", "--channels=1"});
    parec.waitForStarted();
    for (int i = 0; i < 300 && QFileInfo(file).size() == 0; ++i)
        wait(10);
    wait(300);

    double cpuPerMin = 0;
    {
        QMMusic::Metronome m;
        m.resize(540, 720);
        m.show();
        QMMusic::MetronomeTestAccess::timer(m).stop();
        int ticks = 0;
        QEventLoop loop;
        QElapsedTimer clock;
        double cpuAtStart = 0;
        QObject::connect(&QMMusic::MetronomeTestAccess::timer(m), &QTimer::timeout, [&] {
            if (++ticks >= o.count)
                loop.quit();
            if (ticks == 1 && o.rssAtMinute)
                QTimer::singleShot(60000, [&] { *o.rssAtMinute = residentMiB(); });
        });
        qint64 lastSize = -1;
        QTimer sample;
        QObject::connect(&sample, &QTimer::timeout, [&] {
            const qint64 size = QFileInfo(file).size();
            if (size == lastSize)
                return;
            const std::pair<double, double> now{clock.nsecsElapsed() / 1e6, double(size / 2)};
            // A long wait that brought little sound: the sound server
            // stood still along with this process, so the whole machine
            // paused; nothing that runs on it could keep time then.
            if (!arrivals.empty()) {
                const double waited = now.first - arrivals.back().first;
                const double heardMs = (now.second - arrivals.back().second) * 1000.0 / rate;
                if (waited > 100 && heardMs < waited / 2)
                    stalledMs = std::max(stalledMs, waited - heardMs);
            }
            arrivals.push_back(now);
            lastSize = size;
        });
        m.controls()->setTempo(o.tempo);
        clock.start();
        cpuAtStart = cpuMs();
        sample.start(o.sampleMs);
        loop.exec();
        const double cpu = cpuMs() - cpuAtStart;
        cpuPerMin = cpu / (clock.elapsed() / 60000.0);
        sample.stop();
        if (o.rssAtEnd)
            *o.rssAtEnd = residentMiB();
        QMMusic::MetronomeTestAccess::timer(m).stop();
        wait(1200);
    }
    parec.terminate();
    parec.waitForFinished(3000);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    Result r = analyse(f.readAll(), 60000.0 / o.tempo, recordedFramesPerNominal(arrivals), o.count);
    r.late = ClipMixer::exists() ? ClipMixer::instance()->lateVoices() - lateBefore : 0;
    r.dry = !o.baseline && ClipMixer::exists() ? ClipMixer::instance()->dryRuns() - dryBefore : 0;
    r.stalledMs = stalledMs;
    r.cpuMsPerMin = cpuPerMin;
    return r;
}

// A run during which the machine paused is measured again, up to twice:
// such a pause says nothing about either player.
Result run(const RunOptions& o)
{
    Result r = runOnce(o);
    for (int again = 0; again < 2 && r.stalledMs > 0; ++again) {
        std::printf("  (the machine paused for %.0f ms during the %s run; measured again)\n", r.stalledMs,
                    o.baseline ? "baseline" : "our");
        r = runOnce(o);
    }
    return r;
}

void print(const char* who, const Result& r)
{
    std::printf("  %-9s b %.3f ms  sd %6.3f ms  max %7.3f ms  missing %d  late %d  dry %d  cpu %6.0f ms/min"
                "  (sink clock %+.0f ppm)\n",
                who, r.b, r.sd, r.worst, r.missing, r.late, r.dry, r.cpuMsPerMin, (r.clock - 1) * 1e6);
    std::fflush(stdout);
}

double loadAverage()
{
    QFile f("/proc/loadavg");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().split(' ').value(0).toDouble();
}

// Processor ticks of each thread of this process, by thread id.
std::map<QString, std::pair<QString, long>> threadTicks()
{
    std::map<QString, std::pair<QString, long>> ticks;
    const QStringList tasks = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile stat("/proc/self/task/" + task + "/stat");
        QFile comm("/proc/self/task/" + task + "/comm");
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        ticks[task] = {QString::fromUtf8(comm.readAll().trimmed()), fields.value(11).toLong() + fields.value(12).toLong()};
    }
    return ticks;
}

// The processor time ours takes while beating at 208 bpm for a minute,
// with nothing recorded, as a share of one core; the threads that took it
// are listed.
double cpuShareAt208()
{
    QMMultiMedia::NativeAudioPlayerInternal::setBackendFactory({});
    QMMusic::Metronome m;
    m.resize(540, 720);
    m.show();
    m.controls()->setTempo(208);
    wait(2000);
    QElapsedTimer clock;
    clock.start();
    const double before = cpuMs();
    const auto ticksBefore = threadTicks();
    wait(60000);
    const double share = (cpuMs() - before) / clock.elapsed() * 100.0;
    const double tick = 100.0 / double(sysconf(_SC_CLK_TCK)) / (clock.elapsed() / 1000.0);
    for (const auto& thread : threadTicks()) {
        const long used = thread.second.second - (ticksBefore.count(thread.first) ? ticksBefore.at(thread.first).second : 0);
        if (used > 0)
            std::printf("  thread %-16s %.2f %%\n", qPrintable(thread.second.first), used * tick);
    }
    return share;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load-worker") == 0)
        return loadWorker(QString::fromLocal8Bit(argv[2]));

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");
    const QStringList args = app.arguments();
    const bool withLoad = args.contains("--load");
    const int minutes = args.contains("--minutes") ? args.value(args.indexOf("--minutes") + 1).toInt() : 0;

    // Keeps the null sink running between recorded runs. Its small latency
    // makes the sink take small blocks, and every stream on it with them, so
    // it is gone before the processor time is measured: there the program
    // plays alone, as a user runs it.
    QProcess keepalive;
    keepalive.setStandardInputFile("/dev/zero");
    auto stopKeepalive = [&keepalive] {
        keepalive.kill();
        keepalive.waitForFinished(1000);
    };
    if (!args.contains("--cpu")) {
        keepalive.start("pacat", {"-d", "null", "--latency-msec=10"});
        keepalive.waitForStarted();
    }

    bool ok = true;
    LoadStandIn load;
    if (args.contains("--cpu")) {
        const double share = cpuShareAt208();
        std::printf("processor time while beating at 208 bpm: %.2f %% of one core (target 1 %%),"
                    " load average %.1f\n", share, loadAverage());
        ok = share <= 1.0;
    } else if (minutes > 0) {
        if (withLoad)
            load.start();
        std::printf("soak: %d minutes at 208 bpm%s, load average %.1f\n", minutes,
                    withLoad ? " beside the stand-in build" : "", loadAverage());
        std::fflush(stdout);
        RunOptions o;
        o.tempo = 208;
        o.count = minutes * 208;
        o.sampleMs = 500;
        double rssAtMinute = -1, rssAtEnd = -1;
        o.rssAtMinute = &rssAtMinute;
        o.rssAtEnd = &rssAtEnd;
        const Result r = runOnce(o);
        print("ours", r);
        std::printf("  against the grid of the minute around each beat: sd %.3f ms  max %.3f ms;"
                    " our stream ran dry %d times\n", r.localSd, r.localWorst, r.dry);
        std::printf("  farthest beats from the one grid:");
        for (const auto& beat : r.worstBeats)
            std::printf(" #%.0f (%.1f s) %+.3f ms,", beat.first, beat.first * 60.0 / 208, beat.second);
        std::printf("\n  resident memory %.1f MiB after a minute, %.1f MiB at the end: growth %.2f MiB;"
                    " the sound server stood still for up to %.0f ms; load average %.1f\n",
                    rssAtMinute, rssAtEnd, rssAtEnd - rssAtMinute, r.stalledMs, loadAverage());
        if (r.missing > 0 || r.late > 0 || r.localWorst > 1.5 || rssAtEnd - rssAtMinute >= 1.0)
            ok = false;
    } else {
        const std::vector<bool> conditions = withLoad ? std::vector<bool>{false, true} : std::vector<bool>{false};
        for (bool loaded : conditions) {
            if (loaded)
                load.start();
            for (int tempo : {120, 208}) {
                const double nominal = 60000.0 / tempo;
                std::printf("%s, %d bpm (nominal %.1f ms, whole-ms timer %d ms), load average %.1f\n",
                            loaded ? "under load" : "idle", tempo, nominal, 60000 / tempo, loadAverage());
                RunOptions o;
                o.tempo = tempo;
                const Result ours = run(o);
                o.baseline = true;
                const Result base = run(o);
                print("ours", ours);
                print("baseline", base);
                std::printf("  ratios   sd %.1fx  max %.1fx\n", ours.sd > 0 ? base.sd / ours.sd : 0.0,
                            ours.worst > 0 ? base.worst / ours.worst : 0.0);
                const double sdTarget = loaded ? 0.5 : 0.25;
                const double maxTarget = loaded ? 1.5 : 0.5;
                if (ours.sd > sdTarget || ours.worst > maxTarget || ours.missing > 0 || ours.late > 0
                    || std::abs(ours.b - 60000 / tempo) > 0.1)
                    ok = false;
            }
            load.stop();
        }
        stopKeepalive();
        const double share = cpuShareAt208();
        std::printf("processor time while beating at 208 bpm: %.2f %% of one core (target 1 %%),"
                    " load average %.1f\n", share, loadAverage());
        if (share > 1.0)
            ok = false;
    }
    load.stop();
    stopKeepalive();
    std::printf(ok ? "targets met\n" : "a target was missed\n");
    return ok ? 0 : 1;
}
