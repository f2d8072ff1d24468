// The mixing core between two threads, as the program runs it: requests
// come from one thread while another renders a made-up stream whose clock
// points arrive up to 5 ms late. Every sound is placed where it belongs,
// every clip comes back to the requesting side, and the render thread
// never allocates or frees memory.
#include "QMMultiMedia/ClipMixerCore.h"
#include "QMMultiMedia/EventSignal.h"
#include "TestSupport.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <thread>

using namespace QMMultiMedia;

namespace {

// Heap use on threads that asked to be watched.
thread_local bool t_watched = false;
std::atomic<int> g_watchedAllocations{0};

void noteAllocation()
{
    if (t_watched)
        g_watchedAllocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

void* operator new(std::size_t size)
{
    noteAllocation();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    if (p)
        noteAllocation();
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

constexpr int kRate = 44100;
constexpr qint64 kMs = 1000000;
constexpr qint64 kLatency = 3087; // 70 ms
constexpr int kBlock = 88;        // 2 ms

// Renders a stream whose true clock runs 200 ppm fast, on a thread of its
// own, only as far as the test allows: so the test decides what the stream
// has reached when a request comes, whatever the machine's speed.
class StreamThread
{
public:
    explicit StreamThread(ClipMixerCore* core)
        : m_core(core)
        , m_thread([this] { run(); })
    {
    }
    ~StreamThread()
    {
        m_quit = true;
        m_thread.join();
    }
    // Lets the stream render up to this frame (or the end of the block that
    // holds it) and waits until it has.
    void renderUntil(qint64 frame)
    {
        m_allowed = frame;
        while (m_rendered.load() < frame)
            std::this_thread::yield();
    }
    double trueRate() const { return kRate * (1 + 200e-6); }
    // The moment a frame truly goes out.
    qint64 timeOf(double frame) const { return qint64(std::llround(frame / trueRate() * 1e9)); }
    std::vector<qint16> output; // read once the stream stands still
    int allocations() const { return m_allocations; }

private:
    void run()
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> late(0, 5.0 * kMs);
        std::vector<qint16> block(size_t(kBlock) * 2);
        output.reserve(size_t(kRate) * 2 * 40);
        while (!m_quit) {
            const qint64 rendered = m_rendered.load();
            if (rendered >= m_allowed.load()) {
                std::this_thread::yield();
                continue;
            }
            t_watched = true;
            const int before = g_watchedAllocations.load();
            m_core->render(block.data(), kBlock);
            m_core->clockPoint(timeOf(double(rendered + kBlock)) + qint64(late(random)), rendered + kBlock);
            m_allocations += g_watchedAllocations.load() - before;
            t_watched = false;
            output.insert(output.end(), block.begin(), block.end());
            m_rendered = rendered + kBlock;
        }
    }

    ClipMixerCore* m_core;
    std::atomic<bool> m_quit{false};
    std::atomic<qint64> m_allowed{0};
    std::atomic<qint64> m_rendered{0};
    int m_allocations = 0;
    std::thread m_thread;
};

ClipPtr constantClip(qint16 value, qint64 frames)
{
    auto clip = std::make_shared<ClipData>();
    clip->samples.assign(size_t(frames * 2), value);
    return clip;
}

} // namespace

class TestMixerThreads : public QObject
{
    Q_OBJECT
private slots:
    void soundsAcrossThreads();
    void stoppedAndCrowdedVoicesComeBack();
};

void TestMixerThreads::soundsAcrossThreads()
{
    ClipMixerCore core(kRate, 2, kLatency);
    EventSignal signal;
    core.setEventSignal(&signal);
    std::vector<ClipPtr> clips;
    std::vector<qint64> stamps;
    {
        StreamThread stream(&core);
        // Beats every 288 ms from 6 s on, each asked for 300 ms ahead of
        // its time, after the clock has had time to settle.
        const double rate = stream.trueRate();
        qint64 at = 0;
        for (int beat = 0; beat < 60; ++beat) {
            const qint64 due = 6000 * kMs + beat * 288 * kMs;
            stream.renderUntil(qint64((due - 300 * kMs) * rate / 1e9));
            clips.push_back(constantClip(qint16(100 + beat), 441));
            stamps.push_back(due);
            core.start(quint64(beat + 1), clips.back(), due, 0, 1.0f);
            at = due;
        }
        stream.renderUntil(qint64((at + 500 * kMs) * rate / 1e9));

        // Each sound starts at its time plus the latency, on the true clock.
        const std::vector<qint16>& out = stream.output;
        for (int beat = 0; beat < 60; ++beat) {
            const qint64 truth = std::llround(stamps[size_t(beat)] * rate / 1e9) + kLatency;
            qint64 found = -1;
            for (qint64 f = truth - 2000; f < truth + 2000 && found < 0; ++f) {
                if (out[size_t(f * 2)] == 100 + beat)
                    found = f;
            }
            const double offMs = (found - truth) * 1000.0 / rate;
            QVERIFY2(found >= 0 && std::abs(offMs) <= 0.1,
                     qPrintable(QString("beat %1 placed %2 ms off").arg(beat).arg(offMs)));
        }
        QCOMPARE(stream.allocations(), 0);
    }
    // Every voice ended, and its clip is the caller's alone again.
    int ended = 0;
    ClipMixerCore::Event event;
    while (core.nextEvent(&event)) {
        QVERIFY(event.kind == ClipMixerCore::Event::Ended);
        ++ended;
    }
    QCOMPARE(ended, 60);
    for (const ClipPtr& clip : clips)
        QCOMPARE(clip.use_count(), 1L);
    QCOMPARE(core.lateVoices(), 0);
}

void TestMixerThreads::stoppedAndCrowdedVoicesComeBack()
{
    // More voices than the core mixes at once, half of them stopped, and
    // more requests than its ring holds between two blocks.
    ClipMixerCore core(kRate, 2, kLatency);
    std::vector<ClipPtr> clips;
    int ended = 0;
    {
        StreamThread stream(&core);
        stream.renderUntil(kRate);
        for (int i = 0; i < 400; ++i) {
            clips.push_back(constantClip(10, kRate));
            core.start(quint64(i + 1), clips.back(), 0, 0, 0.5f);
            if (i % 2)
                core.stop(quint64(i));
        }
        ClipMixerCore::Event event;
        for (qint64 until = 2 * kRate; ended < 200 || until < 8 * kRate; until += kRate / 2) {
            stream.renderUntil(until);
            while (core.nextEvent(&event))
                ended += event.kind == ClipMixerCore::Event::Ended;
            QVERIFY2(until < 30 * kRate, "voices went missing");
        }
        QCOMPARE(stream.allocations(), 0);
    }
    // Stopped voices are released without an end; the others end, some at
    // once for want of room.
    QCOMPARE(ended, 200);
    for (const ClipPtr& clip : clips)
        QCOMPARE(clip.use_count(), 1L);
}

TV_TEST_MAIN_CORE(TestMixerThreads)
#include "tst_mixerthreads.moc"
