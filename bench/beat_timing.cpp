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
    double b = 0;       // ms per beat
    double sd = 0;      // ms
    double worst = 0;   // ms
    int missing = 0;
    int late = 0;
};

void wait(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

Result analyse(const QByteArray& pcm, double intervalMs)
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
    r.b = points.size() > 1 ? grid.b : intervalMs;
    const double a = grid.a;
    const double n = double(points.size());
    double sq = 0;
    int hit = 0;
    std::vector<bool> seen(size_t(expected), false);
    for (auto& p : points) {
        const double dev = p.second - (a + r.b * p.first);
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

Result run(int tempo, bool baseline)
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
        while (ticks < beats)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QMMusic::MetronomeTestAccess::timer(m).stop();
        wait(1200);
    }
    parec.terminate();
    parec.waitForFinished(3000);
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    Result r = analyse(f.readAll(), 60000.0 / tempo);
    r.late = ClipMixer::exists() ? ClipMixer::instance()->lateVoices() - lateBefore : 0;
    return r;
}

void print(const char* who, const Result& r)
{
    std::printf("  %-9s b %.3f ms  tempo %.3f  sd %.3f ms  max %.3f ms  missing %d  late %d\n", who, r.b,
                r.b > 0 ? 60000.0 / r.b : 0.0, r.sd, r.worst, r.missing, r.late);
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
