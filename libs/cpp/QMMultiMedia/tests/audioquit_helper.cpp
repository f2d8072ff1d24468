// Started by tst_audiooutput: plays clips and quits while they sound, so
// the test can see that the process ends at once and cleanly.
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "WavSynth.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString clip = dir.filePath("tone.wav");
    const QString song = dir.filePath("song.wav");
    WavSynth::write(clip, WavSynth::make(44100, 2, 16, 44100 * 2, WavSynth::sine(330, 44100, 0.3)));
    // Float samples go to the media player: both paths are busy at the quit.
    WavSynth::write(song, WavSynth::make(44100, 1, 32, 44100 * 4, WavSynth::sine(220, 44100, 0.3), WavSynth::Float));

    for (int i = 0; i < 8; ++i) {
        QTimer::singleShot(i * 20, [clip] { (new QMMultiMedia::NativeAudioPlayer)->play(clip); });
    }
    auto* longSound = new QMMultiMedia::NativeAudioPlayer(&app);
    longSound->play(song);
    QTimer::singleShot(600, [&app] {
        std::printf("quit\n");
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
