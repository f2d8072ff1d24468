// Shows chord view frames in a real window, one chord at a time, and saves
// what the screen shows of each as a PNG in the folder given, for a person
// to look at. Meant for a virtual screen:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/chordshots build/screens/chords
#include "TestSupport.h"

#include "music/chords/views/ChordView.h"
#include "widgets/App.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <cstdio>

namespace {

struct Shot
{
    const char* file;
    const char* instrument;
    QVector<int> fingering;
    const char* name;
    int index;
    bool leftHanded;
};

QVector<int> pianoKeys(std::initializer_list<int> pressed)
{
    QVector<int> keys(24, 1);
    for (int key : pressed)
        keys[key] = 0;
    return keys;
}

bool take(const Shot& shot, const QString& folder)
{
    QMWidgets::App::setSettingsValue("KeyLeftHand", shot.leftHanded);
    QMMusic::ChordView frame;
    frame.setWindowTitle(QString::fromLatin1(shot.file));
    frame.setStyleSheet("QPushButton#PlayButton { min-width: 48px; min-height: 48px; }"
                        "QFrame[objectName^=\"InstrumentLabel_\"] { background: #6a4a30; border-radius: 6px; }");
    frame.setInstrument(QString::fromLatin1(shot.instrument));
    frame.setChord(shot.index, shot.fingering, QString::fromLatin1(shot.name));
    frame.resize(780, 420);
    frame.move(40, 40);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return false;
    QTest::qWait(300);
    QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(frame.winId());
    if (picture.isNull())
        picture = frame.grab();
    const QString path = folder + "/" + QString::fromLatin1(shot.file) + ".png";
    const bool saved = picture.save(path, "png");
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    TvTest::isolateEnvironment();
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");
    QMWidgets::App::restoreDefaultMessageHandler();
    if (argc < 2) {
        std::fprintf(stderr, "usage: chordshots OUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "chordshots: cannot make %s\n", argv[1]);
        return 1;
    }
    const Shot shots[] = {
        {"guitar_A", "guitar", {0, 0, 2, 2, 2, 0}, "A", 0, false},
        {"guitar_A_left", "guitar", {0, 0, 2, 2, 2, 0}, "A", 0, true},
        {"piano_C", "piano", pianoKeys({0, 4, 7}), "C", 44, false},
        {"piano_C_left", "piano", pianoKeys({0, 4, 7}), "C", 44, true},
        {"bass2_A", "bass2", {5, 7, 7, 6}, "A", 0, false},
        {"banjo_C", "banjo", {0, 2, 0, 1, 2}, "C", 44, false},
    };
    bool ok = true;
    for (const Shot& shot : shots)
        ok = take(shot, folder) && ok;
    return ok ? 0 : 1;
}
