// What a user hears of the metronome's beats, on the test sound server's
// null sink: the real metronome, shown offscreen, beats 41 times at 120 and
// 208 beats per minute while the sink's monitor is recorded; onsets are
// fitted to a straight grid. Our clip path against a new media player per
// beat. Run under scripts/with-audio; exits 1 when ours misses a target.
#include "OnsetDetector.h"
#include "QMMultiMedia/ClipMixer_p.h"
#include "QMMultiMedia/NativeAudioPlayer_p.h"
#include "music/metronome/Metronome.h"
#include "music/metronome/MetronomeControls.h"
#include "music/metronome/Metronome_p.h"
#include "widgets/App.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <cstdio>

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
    double stalledMs = 0; // the longest time the sound server stood still
};

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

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

Result analyse(const QByteArray& pcm, double intervalMs, double clock)
{
    const auto* s = reinterpret_cast<const int16_t*>(pcm.constData());
    const long count = long(pcm.size() / 2);
    Onsets::Options options;
    options.holdoff = int(intervalMs * 0.4 * rate / 1000);
    const std::vector<long> found = Onsets::detect(s, count, options);
    Result r;
    const int expected = beats - 1; // the first beat is silent by design
    if (found.empty()) {
        r.missing = expected;
        return r;
    }
    // Number the onsets by the nominal interval, then fit the grid.
    std::vector<double> ms;
    for (long f : found)
        ms.push_back(f * 1000.0 / rate);
    std::vector<std::pair<double, double>> points;
    for (double t : ms)
        points.push_back({std::round((t - ms[0]) / intervalMs), t});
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
    }
    r.sd = std::sqrt(sq / n);
    r.missing = expected - hit;
    return r;
}

Result runOnce(int tempo, bool baseline)
{
    using namespace QMMultiMedia;
    if (baseline)
        NativeAudioPlayerInternal::setBackendFactory(
            [](const QString&, QObject* parent) -> AudioBackend* { return new MediaPlayerBackend(parent); });
    else
        NativeAudioPlayerInternal::setBackendFactory({});
    const int lateBefore = ClipMixer::exists() ? ClipMixer::instance()->lateVoices() : 0;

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

    {
        QMMusic::Metronome m;
        m.resize(540, 720);
        m.show();
        QMMusic::MetronomeTestAccess::timer(m).stop();
        int ticks = 0;
        QObject::connect(&QMMusic::MetronomeTestAccess::timer(m), &QTimer::timeout, [&] { ++ticks; });
        m.controls()->setTempo(tempo);
        QElapsedTimer clock;
        clock.start();
        qint64 lastSize = -1;
        while (ticks < beats) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const qint64 size = QFileInfo(file).size();
            if (size != lastSize) {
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
            }
        }
        QMMusic::MetronomeTestAccess::timer(m).stop();
        wait(1200);
    }
    parec.terminate();
    parec.waitForFinished(3000);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    Result r = analyse(f.readAll(), 60000.0 / tempo, recordedFramesPerNominal(arrivals));
    r.late = ClipMixer::exists() ? ClipMixer::instance()->lateVoices() - lateBefore : 0;
    r.stalledMs = stalledMs;
    return r;
}

// A run during which the machine paused is measured again, up to twice:
// such a pause says nothing about either player.
Result run(int tempo, bool baseline)
{
    Result r = runOnce(tempo, baseline);
    for (int again = 0; again < 2 && r.stalledMs > 0; ++again) {
        std::printf("  (the machine paused for %.0f ms during the %s run; measured again)\n", r.stalledMs,
                    baseline ? "baseline" : "clip-path");
        r = runOnce(tempo, baseline);
    }
    return r;
}

void print(const char* who, const Result& r)
{
    std::printf("  %-9s b %.3f ms  tempo %.3f  sd %.3f ms  max %.3f ms  missing %d  late %d  (sink clock %+.0f ppm)\n",
                who, r.b, r.b > 0 ? 60000.0 / r.b : 0.0, r.sd, r.worst, r.missing, r.late, (r.clock - 1) * 1e6);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");

    // Keeps the null sink running between runs.
    QProcess keepalive;
    keepalive.setStandardInputFile("/dev/zero");
    keepalive.start("pacat", {"-d", "null", "--latency-msec=10"});
    keepalive.waitForStarted();

    bool ok = true;
    for (int tempo : {120, 208}) {
        const double nominal = 60000.0 / tempo;
        std::printf("%d bpm (nominal %.1f ms, whole-ms timer %d ms)\n", tempo, nominal, 60000 / tempo);
        for (int pass = 0; pass < 2; ++pass) {
            const Result ours = run(tempo, false);
            const Result base = run(tempo, true);
            print("ours", ours);
            print("baseline", base);
            std::printf("  ratios   sd %.1fx  max %.1fx\n", ours.sd > 0 ? base.sd / ours.sd : 0.0,
                        ours.worst > 0 ? base.worst / ours.worst : 0.0);
            const double target = 60000 / tempo;
            if (ours.sd > 1.0 || ours.worst > 3.0 || ours.missing > 0 || std::abs(ours.b - target) > 0.1)
                ok = false;
        }
    }
    keepalive.kill();
    keepalive.waitForFinished(1000);
    std::printf(ok ? "targets met\n" : "a target was missed\n");
    return ok ? 0 : 1;
}
