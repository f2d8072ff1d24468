// The chord pages in a real window under the chords style sheet, with their
// shop installed: one picture at chord 0 ("A") and one at "C" per page, for
// a person to look at. Part of chordshots.
#include "ChordPagesTest.h"
#include "ScreenShots.h"

#include "music/chords/views/ChordsStyleSheet.h"
#include "widgets/App.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using ScreenShots::saveWindow;

bool takeChordPages(const QString& folder)
{
    QMMusic::buildChordsStyleSheet();
    const QString suffix = QMWidgets::App::isSmallScreen() ? "_small" : "";
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    bool ok = true;
    for (const QString& word : ChordPagesTest::words()) {
        auto page = ChordPagesTest::makePage(word);
        page->installShop();
        page->setWindowTitle("Tempovisor Chords");
        page->resize(qMin(540, screen.width()), qMin(765, screen.height()));
        page->move(screen.topLeft());
        page->show();
        if (!QTest::qWaitForWindowExposed(page.get()))
            return false;
        QTest::qWait(300);
        ok = saveWindow(*page, folder + "/page_" + word + "_A" + suffix + ".png") && ok;
        page->setChord("C");
        QTest::qWait(300);
        ok = saveWindow(*page, folder + "/page_" + word + "_C" + suffix + ".png") && ok;
    }
    return ok;
}
