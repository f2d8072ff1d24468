/*
 * Feeds raw PCM bytes of generated sine tones into an AudioInfo sink, then checks which attached
 * views it calls and with what readings. Each test builds a Fixture, writes bytes from tone() in
 * the fixture's format, and inspects the spies' call counts, clears and recorded shows. The format
 * rows vary channels, rate, sample type and byte order, while the unreadable rows expect no view
 * call at all. The last test installs a capture source factory so that the ChromaticTunerManager
 * singleton is fed by ToneSource through the event loop.
 */
#include "TestSupport.h"
#include "TunerSpies.h"

#include "music/tuners/AudioInfo.h"
#include "music/tuners/CaptureSource_p.h"
#include "music/tuners/ChromaticTunerManager.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <memory>

using TunerTest::PlainSpyView;
using TunerTest::SpyGauge;

namespace {

// Frames per analysed block as these tests see it: blockRunsAfter8191Values expects no reading
// after 8191 frames and one after the next frame.
const int kBlock = 8191;

QAudioFormat pcm(int rate, int channels, int bits, QAudioFormat::SampleType type,
                 QAudioFormat::Endian order = QAudioFormat::LittleEndian)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleSize(bits);
    f.setSampleType(type);
    f.setByteOrder(order);
    f.setCodec(QStringLiteral("audio/pcm"));
    return f;
}

QAudioFormat preferred()
{
    return pcm(44100, 2, 16, QAudioFormat::SignedInt);
}

template <typename T>
void put(QByteArray& out, T value, bool little)
{
    // The value is converted to the wanted byte order before its raw bytes are appended, so the
    // array holds that order whatever the host's order is.
    const T ordered = little ? qToLittleEndian(value) : qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&ordered), sizeof ordered);
}

// frames of a sine in the format; channel c carries gains[c] times it.
QByteArray tone(const QAudioFormat& f, double frequency, int frames, const QVector<double>& gains, double amplitude = 0.5)
{
    QByteArray out;
    const bool little = f.byteOrder() == QAudioFormat::LittleEndian;
    for (int t = 0; t < frames; ++t) {
        const double v = amplitude * std::sin(2 * M_PI * frequency * t / f.sampleRate());
        for (int c = 0; c < f.channelCount(); ++c) {
            // gains.value(c, 1.0) gives 1 for channels past the end of gains, so a short list
            // leaves the remaining channels at full level.
            const double s = v * gains.value(c, 1.0);
            if (f.sampleType() == QAudioFormat::Float) {
                // The float's bit pattern is copied into a quint32 so that put() can reorder its
                // bytes like an integer.
                const float x = float(s);
                quint32 bits;
                std::memcpy(&bits, &x, sizeof bits);
                put<quint32>(out, bits, little);
            } else if (f.sampleType() == QAudioFormat::UnSignedInt && f.sampleSize() == 8) {
                // Unsigned 8-bit samples centre on 128: s = 0.5 gives lround(191.5) = 192, and
                // qBound keeps the result within 0..255.
                out.append(char(quint8(qBound(0, int(std::lround(128 + s * 127)), 255))));
            } else if (f.sampleSize() == 16) {
                put<qint16>(out, qint16(std::lround(s * 32767)), little);
            } else if (f.sampleSize() == 32) {
                put<qint32>(out, qint32(std::lround(s * 2147483647.0)), little);
            } else {
                // 24-bit and other sizes: the bytes only matter by their count.
                out.append(QByteArray(f.sampleSize() / 8, '\x40'));
            }
        }
    }
    return out;
}

double cents(double frequency, double reference)
{
    // Signed distance in cents: 445 against 440 gives 1200 × log2(1.01136) ≈ 19.6.
    return 1200 * std::log2(frequency / reference);
}

// The sink with a plain view, then three gauges of which only the second
// is visible.
struct Fixture
{
    // Views are added in the order plain, gauges[0], gauges[1], gauges[2]; the tests expect only
    // the shown gauges[1] to be called while it exists.
    explicit Fixture(const QAudioFormat& format)
        : sink(format, nullptr)
    {
        sink.open(QIODevice::WriteOnly);
        sink.addView(&plain);
        for (auto& g : gauges) {
            g = std::make_unique<SpyGauge>();
            sink.addView(g.get());
        }
        gauges[1]->show();
    }
    // Declared before the views, so it is destroyed after all of them.
    QMMusic::AudioInfo sink;
    PlainSpyView plain;
    std::unique_ptr<SpyGauge> gauges[3];
};

} // namespace

class TestAudioInfo : public QObject
{
    Q_OBJECT
private slots:
    void blockRunsAfter8191Values();
    void silenceClears();
    void formatsRead440_data();
    void formatsRead440();
    void outOfRangeCallsNoView();
    void unreadableFormatsStoreNothing_data();
    void unreadableFormatsStoreNothing();
    void deletedGaugeLeavesTheList();
    void managerTakesItsSourceFromTheFactory();
};

void TestAudioInfo::blockRunsAfter8191Values()
{
    Fixture fx(preferred());
    const QByteArray bytes = tone(preferred(), 440, kBlock + 1, {1, 1});
    // Two channels of 16 bits make four bytes per frame, so the first write is exactly 8191 frames
    // and the second adds one whole frame.
    const int frame = 4;
    fx.sink.write(bytes.constData(), qint64(kBlock) * frame);
    QCOMPARE(fx.gauges[1]->calls(), 0);
    fx.sink.write(bytes.constData() + qint64(kBlock) * frame, frame);
    QCOMPARE(fx.gauges[1]->calls(), 1);
    QCOMPARE(fx.gauges[1]->shows.size(), 1);
    QCOMPARE(fx.plain.calls(), 0);
    QCOMPARE(fx.gauges[0]->calls() + fx.gauges[2]->calls(), 0);
}

void TestAudioInfo::silenceClears()
{
    Fixture fx(preferred());
    // Values of 19 on the 16-bit scale are still silence.
    const QByteArray quiet = tone(preferred(), 440, 3 * kBlock + 1, {1, 1}, 19.0 / 32767);
    // 3 × 8191 + 1 = 24574 frames peaking at 19 go in as one write; the shown gauge must be
    // cleared exactly three times and shown nothing.
    fx.sink.write(quiet);
    QCOMPARE(fx.gauges[1]->clears, 3);
    QCOMPARE(fx.gauges[1]->shows.size(), 0);
}

void TestAudioInfo::formatsRead440_data()
{
    QTest::addColumn<QAudioFormat>("format");
    QTest::addColumn<QVector<double>>("gains");
    QTest::newRow("stereo equal") << preferred() << QVector<double>{1, 1};
    QTest::newRow("left only") << preferred() << QVector<double>{1, 0};
    QTest::newRow("mono") << pcm(44100, 1, 16, QAudioFormat::SignedInt) << QVector<double>{1};
    QTest::newRow("48 kHz") << pcm(48000, 2, 16, QAudioFormat::SignedInt) << QVector<double>{1, 1};
    QTest::newRow("unsigned 8-bit") << pcm(44100, 2, 8, QAudioFormat::UnSignedInt) << QVector<double>{1, 1};
    QTest::newRow("float") << pcm(44100, 2, 32, QAudioFormat::Float) << QVector<double>{1, 1};
    QTest::newRow("big-endian") << pcm(44100, 2, 16, QAudioFormat::SignedInt, QAudioFormat::BigEndian)
                                << QVector<double>{1, 1};
    QTest::newRow("signed 32-bit") << pcm(44100, 1, 32, QAudioFormat::SignedInt) << QVector<double>{1};
}

void TestAudioInfo::formatsRead440()
{
    QFETCH(QAudioFormat, format);
    QFETCH(QVector<double>, gains);
    Fixture fx(format);
    // Three blocks' worth at the format's own rate, in calls of 1001 frames.
    const QByteArray bytes = tone(format, 440, 3 * kBlock * format.sampleRate() / 44100 + 10, gains);
    // 1001 frames per write is 4004 bytes in stereo 16-bit, and the last write takes only what is
    // left, so each block is gathered across several writes.
    const int chunk = 1001 * format.bytesPerFrame();
    for (int at = 0; at < bytes.size(); at += chunk)
        fx.sink.write(bytes.constData() + at, qMin(chunk, bytes.size() - at));
    const auto& shows = fx.gauges[1]->shows;
    // At least two readings are needed, and every one must name A4 within one cent of 440 Hz.
    QVERIFY2(shows.size() >= 2, qPrintable(QString::number(shows.size())));
    for (const TunerTest::Reading& r : shows) {
        QCOMPARE(r.note, QString("A"));
        QCOMPARE(r.octave, 4);
        QVERIFY2(std::fabs(cents(r.frequency, 440)) < 1, qPrintable(QString::number(r.frequency)));
    }
    QCOMPARE(fx.plain.calls(), 0);
}

void TestAudioInfo::outOfRangeCallsNoView()
{
    Fixture fx(preferred());
    // Above C8 but with a period the search still spans (9.8 values).
    fx.sink.write(tone(preferred(), 4500, 3 * kBlock + 1, {1, 1}));
    QCOMPARE(fx.gauges[1]->calls(), 0);
}

void TestAudioInfo::unreadableFormatsStoreNothing_data()
{
    QTest::addColumn<QAudioFormat>("format");
    QTest::newRow("24-bit") << pcm(44100, 2, 24, QAudioFormat::SignedInt);
    QTest::newRow("frame size 0") << pcm(44100, 0, 16, QAudioFormat::SignedInt);
    QTest::newRow("4-bit samples") << pcm(44100, 2, 4, QAudioFormat::SignedInt);
}

void TestAudioInfo::unreadableFormatsStoreNothing()
{
    QFETCH(QAudioFormat, format);
    Fixture fx(format);
    // For frame size 0 and for 4-bit samples tone() returns no bytes (no channels, or 4 / 8 = 0
    // bytes per sample), so a filler of 3 × 8191 × 4 bytes of 0x40 is written instead.
    QByteArray bytes = tone(format, 440, 3 * kBlock, {1, 1});
    if (bytes.isEmpty())
        bytes = QByteArray(3 * kBlock * 4, '\x40');
    fx.sink.write(bytes);
    // A single byte follows as a partial frame; it too must reach no view.
    fx.sink.write(bytes.constData(), 1);
    QCOMPARE(fx.gauges[1]->calls() + fx.plain.calls(), 0);
}

void TestAudioInfo::deletedGaugeLeavesTheList()
{
    Fixture fx(preferred());
    const QByteArray block = tone(preferred(), 440, kBlock, {1, 1});
    fx.sink.write(block);
    fx.sink.write(block);
    QCOMPARE(fx.gauges[1]->shows.size(), 1);
    // The shown gauge is destroyed while still registered; the following writes must not reach it,
    // and their readings go to the plain view instead.
    fx.gauges[1].reset();
    fx.sink.write(block);
    fx.sink.write(block);
    // With no gauge visible, the plain view is the last one that counts.
    QCOMPARE(fx.plain.shows.size(), 2);
}

namespace {

// Pushes three blocks of a 440 Hz tone, mono at 48 kHz, once started.
class ToneSource : public QMMusic::CaptureSource
{
    Q_OBJECT
public:
    using CaptureSource::CaptureSource;
    // A fixed mono 48 kHz 16-bit format, independent of any device.
    QAudioFormat format() const override { return pcm(48000, 1, 16, QAudioFormat::SignedInt); }
    void start(QIODevice* sink) override
    {
        const QByteArray bytes = tone(format(), 440, 3 * 8916, {1});
        // The write is queued on the event loop, so the bytes arrive after start() has returned;
        // the lambda holds the sink pointer and its own copy of the bytes.
        QMetaObject::invokeMethod(this, [sink, bytes] { sink->write(bytes); }, Qt::QueuedConnection);
    }
};

} // namespace

void TestAudioInfo::managerTakesItsSourceFromTheFactory()
{
    int made = 0;
    // The factory has to be set before the first instance() call; the test expects exactly one
    // source to have been made once instance() has returned.
    QMMusic::setCaptureSourceFactory([&made](QObject* parent) {
        ++made;
        return new ToneSource(parent);
    });
    SpyGauge gauge;
    gauge.show();
    QMMusic::ChromaticTunerManager* manager = QMMusic::ChromaticTunerManager::instance();
    QCOMPARE(QMMusic::ChromaticTunerManager::instance(), manager);
    QCOMPARE(manager->parent(), QCoreApplication::instance());
    QCOMPARE(made, 1);
    // With A4 = 415, A#4 is 415 × 2^(1/12) ≈ 439.68 Hz, so the 440 Hz tone reads about 1.3 cents
    // sharp of it.
    manager->setA4(415);
    manager->addView(&gauge);
    // QTRY_VERIFY spins the event loop, which lets the queued write run and the readings arrive.
    QTRY_VERIFY(gauge.shows.size() >= 2);
    for (const TunerTest::Reading& r : gauge.shows) {
        // 440 Hz is a sharp A#4 against A4 = 415.
        QCOMPARE(r.note, QString("A#"));
        QCOMPARE(r.octave, 4);
        QVERIFY(std::fabs(cents(r.frequency, 440)) < 1);
    }
    QMMusic::setCaptureSourceFactory({});
}

TV_TEST_MAIN(TestAudioInfo)
#include "tst_audioinfo.moc"
