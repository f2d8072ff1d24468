// The chord map pages for chordshots: the guitar map in standard tuning for
// either hand, the banjo map in open G, the settings dialog and the piano
// map at C major and A minor 7, under the chords style sheet with the map
// rules appended.
#include "ScreenShots.h"

#include "music/chords/maps/ChordMapStyle.h"
#include "music/chords/maps/HarmolithMainPages.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"
#include "music/chords/maps/PianoHarmolithMainPage.h"
#include "music/chords/views/ChordsStyleSheet.h"
#include "widgets/App.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

bool showPage(QMMusic::BaseHarmolithMainPage& page, const QString& path)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    page.setWindowTitle("Tempovisor Chord Map");
    page.resize(qMin(540, screen.width()), qMin(765, screen.height()));
    page.move(screen.topLeft());
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return false;
    QTest::qWait(400);
    return ScreenShots::saveWindow(page, path);
}

} // namespace

bool takeChordMaps(const QString& folder)
{
    qApp->setStyleSheet(QMMusic::chordsStyleSheet(QMWidgets::App::isSmallScreen()) + QMMusic::chordMapStyleRules());
    const QString suffix = QMWidgets::App::isSmallScreen() ? "_small" : "";
    bool ok = true;

    QMWidgets::App::setSettingsValue("KeyGuitarTuning", "Standard");
    QMWidgets::App::setSettingsValue("KeyLeftHand", false);
    {
        QMMusic::GuitarHarmolithMainPage page;
        ok = showPage(page, folder + "/chordmap_guitar" + suffix + ".png") && ok;

        // The settings dialog, opened from the page bar.
        const QPixmap dialogShot = ScreenShots::modalDialogShot(page.findChild<QPushButton*>("SettingsButton"));
        ok = ScreenShots::save(dialogShot, folder + "/chordmap_settings" + suffix + ".png") && ok;
    }
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    {
        QMMusic::GuitarHarmolithMainPage page;
        page.setFret(3);
        ok = showPage(page, folder + "/chordmap_guitar_left" + suffix + ".png") && ok;
    }
    QMWidgets::App::setSettingsValue("KeyLeftHand", false);
    QMWidgets::App::setSettingsValue("KeyBanjoTuning", "Open G (5 String)");
    {
        QMMusic::BanjoHarmolithMainPage page;
        ok = showPage(page, folder + "/chordmap_banjo" + suffix + ".png") && ok;
    }
    {
        QMMusic::PianoHarmolithMainPage page;
        ok = showPage(page, folder + "/chordmap_piano" + suffix + ".png") && ok;
    }
    {
        QMMusic::PianoHarmolithMainPage page;
        page.setRootIndex(9);      // A
        page.setFamilyIndex(1);    // Min
        page.setExtensionIndex(2); // 7
        for (QPushButton* button : page.findChildren<QPushButton*>("Inversion"))
            if (button->text() == QLatin1String("II"))
                button->click();
        ok = showPage(page, folder + "/chordmap_piano_am7" + suffix + ".png") && ok;
    }
    return ok;
}
