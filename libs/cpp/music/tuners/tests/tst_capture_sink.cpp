// The real capture: the default input of the test sound server is the
// monitor of its null sink, so a tone played into the sink comes back.
#include "TestSupport.h"
#include "TunerSpies.h"

#include "music/tuners/AudioInfo.h"
#include "music/tuners/ChromaticTunerManager.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QBuffer>
#include <QElapsedTimer>

#include <cmath>

class TestCaptureSink : public QObject
{
    Q_OBJECT
private slots:
    void hearsAToneFromTheSink();
};

namespace {

// Returns the default output unless its realm is "alsa"; in that case it returns the first listed
// output from another realm, and the default again if there is none.
QAudioDeviceInfo soundServerOutput()
{
    const QAudioDeviceInfo preferred = QAudioDeviceInfo::defaultOutputDevice();
    if (preferred.realm() != QLatin1String("alsa"))
        return preferred;
    const auto devices = QAudioDeviceInfo::availableDevices(QAudio::AudioOutput);
    for (const QAudioDeviceInfo& device : devices) {
        if (device.realm() != QLatin1String("alsa"))
            return device;
    }
    return preferred;
}

} // namespace

void TestCaptureSink::hearsAToneFromTheSink()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleSize(16);
    format.setSampleType(QAudioFormat::SignedInt);
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setCodec(QStringLiteral("audio/pcm"));
    QByteArray pcm;
    // Three seconds of 440 Hz at half scale: 44100 16-bit values per second.
    for (int i = 0; i < 3 * 44100; ++i) {
        const qint16 v = qint16(std::lround(0.5 * 32767 * std::sin(2 * M_PI * 440 * i / 44100.0)));
        pcm.append(reinterpret_cast<const char*>(&v), 2);
    }
    // source is declared before output, so the output is destroyed first while the buffer it reads
    // still exists.
    QBuffer source(&pcm);
    source.open(QIODevice::ReadOnly);
    QAudioOutput output(soundServerOutput(), format);
    output.start(&source);

    TunerTest::SpyGauge gauge;
    gauge.show();
    // The clock starts before the manager is fetched, so firstData covers creating the capture and
    // the first bytes reaching audioInfo().
    QElapsedTimer clock;
    clock.start();
    QMMusic::ChromaticTunerManager* manager = QMMusic::ChromaticTunerManager::instance();
    manager->addView(&gauge);
    QTRY_VERIFY_WITH_TIMEOUT(manager->audioInfo()->pos() > 0, 5000);
    const qint64 firstData = clock.elapsed();
    // The first data must arrive between 50 ms and 2 s after that point.
    QVERIFY2(firstData >= 50 && firstData <= 2000, qPrintable(QString::number(firstData)));

    auto goodReadings = [&gauge] {
        int good = 0;
        for (const TunerTest::Reading& r : gauge.shows) {
            // Only readings named A4 within two cents count; any other readings are ignored.
            if (r.note == "A" && r.octave == 4 && std::fabs(1200 * std::log2(r.frequency / 440)) < 2)
                ++good;
        }
        return good;
    };
    QTRY_VERIFY_WITH_TIMEOUT(goodReadings() >= 3, 10000);
    output.stop();
}

TV_TEST_MAIN(TestCaptureSink)
#include "tst_capture_sink.moc"
