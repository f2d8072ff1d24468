// Builds each tuner application window in turn, the way a tuner program
// would start it, lets its gauge hear a pluck of its first string, and saves
// a picture of the window as a PNG into the folder given. On a small screen
// it also saves the all-instruments window showing the chooser, then a
// page with its Back button. Meant for a virtual screen:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/tunerhost OUT_FOLDER
#include "TestSupport.h"
#include "TunerTestKit.h"
#include "music/tuners/TunerMainPages.h"
#include "music/tuners/TunersExplorer.h"
#include "music/tuners/TunersMainPage.h"
#include "widgets/App.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QIODevice>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Half a second of a plucked string, handed to the tuners instead of a
// sound input: decaying harmonics, the upper ones fading faster.
void pluck(double frequency)
{
    QIODevice* sink = TunerTestKit::FeedSource::feedSink();
    if (!sink)
        return;
    QByteArray bytes;
    const int count = 22050;
    for (int i = 0; i < count; ++i) {
        const double t = i / 44100.0;
        double v = 0;
        for (int n = 1; n <= 8 && n * frequency < 16000; ++n)
            v += std::fabs(std::sin(0.13 * n * M_PI)) / n * std::exp(-t * (0.8 + 0.4 * n)) *
                 std::sin(2 * M_PI * n * frequency * t);
        const qint16 sample = qint16(std::lround(0.45 * 32767 * v));
        bytes.append(reinterpret_cast<const char*>(&sample), 2);
    }
    sink->write(bytes);
}

// Equal temperament at A4 = 440 Hz, from a name such as "E2".
double frequencyOf(const QString& note)
{
    static const QString letters = QStringLiteral("C D EF G A B");
    const int semitone = letters.indexOf(note.at(0));
    const int octave = note.mid(1).toInt();
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Window
{
    QString file;
    QString title;
    QString firstString;
    std::function<QMMusic::BaseMainPage*()> make;
};

template <typename Page>
std::function<QMMusic::BaseMainPage*()> make()
{
    return [] { return new Page; };
}

bool save(QWidget* window, const QString& path)
{
    // A resize can ask for another layout pass (the string buttons grow
    // with their row): let the window settle first.
    for (int pass = 0; pass < 5; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const bool saved = window->grab().save(path, "png");
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// Shows a window built the way a tuner program starts it.
std::unique_ptr<QMMusic::BaseMainPage> open(const Window& w)
{
    QCoreApplication::setApplicationName(w.title);
    std::unique_ptr<QMMusic::BaseMainPage> page(w.make());
    page->installShop();
    page->setWindowTitle(w.title);
    page->setMinimumSize(300, 400);
    // The window takes the size the tuners main page restored, plus the bar.
    if (auto* tuners = page->findChild<QMMusic::TunersMainPage*>())
        page->resize(tuners->width(), tuners->height() + page->promoMenuBar()->sizeHint().height());
    page->move(0, 0);
    page->show();
    if (!QTest::qWaitForWindowExposed(page.get()))
        std::fprintf(stderr, "tunerhost: %s was not shown\n", qPrintable(w.title));
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    // The screen of the virtual display, not the offscreen stand-in that
    // the test environment picks when no platform is named.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    TvTest::isolateEnvironment();
    TunerTestKit::installFeedCapture();
    QMWidgets::App app(argc, argv, "Tobrine", "Tuners");
    QMWidgets::App::restoreDefaultMessageHandler();
    app.setIndependentBuild(true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: tunerhost OUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "tunerhost: cannot make %s\n", argv[1]);
        return 1;
    }

    const QSize screen = QGuiApplication::primaryScreen()->virtualSize();
    std::printf("screen %dx%d%s\n", screen.width(), screen.height(),
                QMWidgets::App::isSmallScreen() ? " (small)" : "");

    using namespace QMMusic;
    const QList<Window> windows = {
        {"violin", "Violin Tuner", "G3", make<ViolinTunerMainPage>()},
        {"viola", "Viola Tuner", "C3", make<ViolaTunerMainPage>()},
        {"cello", "Cello Tuner", "C2", make<CelloTunerMainPage>()},
        {"doublebass", "Double Bass Tuner", "E1", make<DoubleBassTunerMainPage>()},
        {"guitar", "Guitar Tuner", "E2", make<GuitarTunerMainPage>()},
        {"bassguitar", "Bass Guitar Tuner", "E1", make<BassTunerMainPage>()},
        {"ukulele", "Ukulele Tuner", "G4", make<UkuleleTunerMainPage>()},
        {"banjo", "Banjo Tuner", "G4", make<BanjoTunerMainPage>()},
        {"balalaika", "Balalaika Tuner", "E4", make<BalalaikaTunerMainPage>()},
        {"mandolin", "Mandolin Tuner", "G3", make<MandolinTunerMainPage>()},
        {"dombra", "Dombra Tuner", "D3", make<DombraTunerMainPage>()},
        {"tuners", "Tuners", "E2", make<OctavoroMainPage>()},
    };
    bool ok = true;
    for (const Window& w : windows) {
        std::unique_ptr<BaseMainPage> page = open(w);
        pluck(frequencyOf(w.firstString));
        ok = save(page.get(), out + "/" + w.file + ".png") && ok;
    }

    if (QMWidgets::App::isSmallScreen()) {
        const Window all = windows.last();
        std::unique_ptr<BaseMainPage> page = open(all);
        TunersMainPage* tuners = static_cast<OctavoroMainPage*>(page.get())->tunersPage();
        tuners->slotGoHome();
        ok = save(page.get(), out + "/tuners_small_chooser.png") && ok;
        tuners->explorer()->findChild<QPushButton*>("GuitarButton")->click();
        pluck(frequencyOf("E2"));
        ok = save(page.get(), out + "/tuners_small_page.png") && ok;
    }
    return ok ? 0 : 1;
}

