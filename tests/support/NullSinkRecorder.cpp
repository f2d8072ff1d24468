/*
 * Keeps the sound server's null sink busy with pacat feeding it /dev/zero, while parec records the
 * sink's monitor as 16-bit mono at 44100 Hz into m_recorded, one chunk per readyRead. Tests call
 * start, take a byte mark, play something, then call heardSince for the samples after that mark.
 */
#include "NullSinkRecorder.h"

#include <QTest>

#include <cmath>

namespace TvTest {

NullSinkRecorder::~NullSinkRecorder()
{
    stop();
}

void NullSinkRecorder::start()
{
    // Something always plays on the sink, so its monitor never pauses.
    m_keepAlive.setStandardInputFile("/dev/zero");
    m_keepAlive.start("pacat", {"-d", "null", "--latency-msec=10"});
    QVERIFY2(m_keepAlive.waitForStarted(), "pacat is needed");
    connect(&m_recorder, &QProcess::readyReadStandardOutput, this,
            [this] { m_recorded += m_recorder.readAllStandardOutput(); });
    m_recorder.start("parec", {"-d", "null.monitor", "--format=s16le", "--rate=44100", "--channels=1",
                               "--latency-msec=10"});
    QVERIFY2(m_recorder.waitForStarted(), "parec is needed");
    // Listen only once data flows.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorded.size() > SampleRate / 5, 5000);
}

void NullSinkRecorder::stop()
{
    // Processes that never started or have already ended are skipped, so stop can run again from
    // the destructor after a test's own call.
    for (QProcess* p : {&m_recorder, &m_keepAlive}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->kill();
        p->waitForFinished(2000);
    }
}

void NullSinkRecorder::heardSince(qint64 mark, std::vector<float>* heard)
{
    heard->clear();
    // Two seconds of 16-bit mono is 2 * 44100 * 2 = 176400 bytes past mark; the extra 300 ms lets
    // chunks still in flight land before the buffer is read.
    QTRY_VERIFY_WITH_TIMEOUT(m_recorded.size() - mark >= 2 * SampleRate * 2, 5000);
    QTest::qWait(300);

    const auto* pcm = reinterpret_cast<const qint16*>(m_recorded.constData()) + mark / 2;
    const size_t count = size_t(m_recorded.size() - mark) / 2;
    // The sound starts where the recording first rises above -40 dBFS.
    size_t onset = 0;
    while (onset < count && std::abs(pcm[onset] / 32768.0f) < 0.01f)
        ++onset;
    // 0.8 * 44100 = 35280 samples must follow the onset.
    QVERIFY2(onset + size_t(0.8 * SampleRate) <= count, "nothing was heard");
    heard->resize(count - onset);
    for (size_t i = onset; i < count; ++i)
        (*heard)[i - onset] = pcm[i] / 32768.0f;
}

} // namespace TvTest
