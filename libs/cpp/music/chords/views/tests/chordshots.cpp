// Shows chord view frames in a real window, one chord at a time, then a
// chords page with a few chords filled in under the chords style sheet, its
// favourites menu and its settings dialog, then every instrument's chord
// page, then the chord map pages and their settings dialog, and saves what
// the screen shows of each as a PNG in the folder given, for a person to
// look at. Meant for a virtual screen, a large one and a small one:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/chordshots build/screens/chords
//   xvfb-run -a -s "-screen 0 400x700x24" build/bin/chordshots build/screens/chords
// The page's pictures carry "_small" in their names on a small screen.
#include "ScreenShots.h"

#include "music/chords/views/ChordView.h"
#include "music/chords/views/ChordsMainPage.h"
#include "music/chords/views/ChordsStyleSheet.h"
#include "music/chords/views/Transposer.h"
#include "widgets/App.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

// The chord pages' pictures (built with this program from their library).
bool takeChordPages(const QString& folder);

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

// A guitar page with a handful of chords in its tables.
class FixturePage : public QMMusic::ChordsMainPage
{
public:
    FixturePage()
    {
        setInstrument("guitar");
        fillChordsTable();
        chordView()->setChord(0, m_chordFingerings.at(0), "A");
        chordView()->setSampleFiles(m_chordSampleFiles.at(0));
    }

    void installShop() override {}
    void fillChordsTable() override
    {
        const struct
        {
            int index;
            QVector<int> frets; // string 1 (low E) first
        } chords[] = {{0, {-1, 0, 2, 2, 2, 0}},  {1, {-1, 0, 2, 2, 1, 0}}, {44, {-1, 3, 2, 0, 1, 0}},
                      {55, {-1, -1, 0, 2, 3, 2}}, {77, {0, 2, 2, 1, 0, 0}}, {110, {3, 2, 0, 0, 0, 3}}};
        const char* const open[] = {"E2", "A2", "D3", "G3", "B3", "E4"};
        const char* const names[] = {"C", "Cd", "D", "Dd", "E", "F", "Fd", "G", "Gd", "A", "Ad", "B"};
        for (const auto& chord : chords) {
            QStringList files;
            for (int s = 0; s < 6; ++s) {
                if (chord.frets[s] < 0) {
                    files << QString();
                    continue;
                }
                const QString note = QString::fromLatin1(open[s]);
                const int base = QString("C.D.EF.G.A.B").indexOf(note.at(0)) + 12 * note.at(1).digitValue();
                const int key = base + chord.frets[s];
                files << resourcesPath() + QString("guitar_440_%1%2.mp3").arg(names[key % 12]).arg(key / 12);
            }
            m_chordSampleFiles[chord.index] = files;
            m_chordFingerings[chord.index] = chord.frets;
        }
    }
};

using ScreenShots::save;
using ScreenShots::screenPart;

bool takePage(const QString& folder)
{
    QMMusic::buildChordsStyleSheet();
    const QString suffix = QMWidgets::App::isSmallScreen() ? "_small" : "";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FixturePage page;
    page.setWindowTitle("Tempovisor Chords");
    page.setTransposerChords({"B\nm", "E\nm", "F #\n7", "A\n7", "D\n", "G\nm"});
    page.setChord("C");
    page.resize(qMin(540, screen.width()), qMin(765, screen.height()));
    page.move(screen.topLeft());
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    QTest::qWait(400);
    bool ok = save(screenPart(page.frameGeometry()), folder + "/page" + suffix + ".png");

    // The favourites menu, opened from its button.
    QPushButton* favorites = nullptr;
    for (QPushButton* b : page.findChildren<QPushButton*>())
        if (b->text() == "Favorites")
            favorites = b;
    QPixmap menuShot;
    QTimer::singleShot(500, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (menu) {
            menuShot = screenPart(page.frameGeometry().united(menu->geometry()));
            menu->close();
        }
    });
    favorites->showMenu();
    ok = save(menuShot, folder + "/favorites_menu" + suffix + ".png") && ok;

    // The settings dialog, opened from the page bar.
    const QPixmap dialogShot = ScreenShots::modalDialogShot(page.findChild<QPushButton*>("SettingsButton"));
    ok = save(dialogShot, folder + "/settings_dialog" + suffix + ".png") && ok;
    return ok;
}

} // namespace

// The chord map pages, from their own library.
bool takeChordMaps(const QString& folder);

int main(int argc, char** argv)
{
    // A real window when there is a display to show it on.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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
    ok = takePage(folder) && ok;
    ok = takeChordPages(folder) && ok;
    ok = takeChordMaps(folder) && ok;
    return ok ? 0 : 1;
}
