// The media search's duration probe on the real player: a playable wave
// file counts as audio, and garbage behind an audio name is an other file
// once the player's bounded wait gives up.
#include "QMMultiMedia/MediaSearchDialog.h"
#include "TestSupport.h"
#include "WavSynth.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace QMMultiMedia;

class TestMediaSearchAudio : public QObject
{
    Q_OBJECT
private slots:
    void probes();
};

void TestMediaSearchAudio::probes()
{
    QTemporaryDir tmp;
    QDir r(tmp.path());
    QVERIFY(WavSynth::write(r.filePath("tone.wav"), WavSynth::make(44100, 1, 16, 22050, WavSynth::sine(440, 44100, 0.3))));
    {
        QFile garbage(r.filePath("noise.ogg"));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        QByteArray bytes(4096, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char((i * 7919 + 13) & 0xFF);
        garbage.write(bytes);
    }
    MediaSearchDialog search;
    search.setUrls({QUrl::fromLocalFile(tmp.path())});
    QElapsedTimer clock;
    clock.start();
    search.slotStart();
    QVERIFY2(clock.elapsed() < 6000, "the probes end within the player's bounded wait");
    QCOMPARE(search.audioFiles(), QVector<QString>{r.filePath("tone.wav")});
    QCOMPARE(search.otherFiles(), QVector<QString>{r.filePath("noise.ogg")});
}

TV_TEST_MAIN(TestMediaSearchAudio)
#include "tst_mediasearch_audio.moc"
