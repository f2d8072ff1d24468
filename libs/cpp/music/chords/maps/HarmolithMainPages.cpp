/*
 * Defines the six string-instrument chord map pages, each built the same way. The base gets the
 * instrument's lower-case word, the page sets an adviser for that instrument as its child, applies
 * the tuning HarmolithSettingsDialog holds for it and runs the base chord update once. tunings()
 * hands back the adviser class's own list and needs no adviser object.
 */
#include "music/chords/maps/HarmolithMainPages.h"

#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"

namespace QMMusic {

MandolinHarmolithMainPage::MandolinHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage("mandolin", parent)
{
    // Parented to the page, which then deletes it.
    setAdviser(new MandolinChordsAdviser(this));
    slotSetTuning(HarmolithSettingsDialog::mandolinTuning());
    // Runs after the adviser and the tuning are in place, the order every page keeps.
    BaseHarmolithMainPage::slotChordChanged();
}

QMap<QString, QString> MandolinHarmolithMainPage::tunings() const
{
    return MandolinChordsAdviser::tunings();
}

GuitarHarmolithMainPage::GuitarHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage("guitar", parent)
{
    setAdviser(new GuitarChordsAdviser(this));
    slotSetTuning(HarmolithSettingsDialog::guitarTuning());
    BaseHarmolithMainPage::slotChordChanged();
}

QMap<QString, QString> GuitarHarmolithMainPage::tunings() const
{
    return GuitarChordsAdviser::tunings();
}

UkuleleHarmolithMainPage::UkuleleHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage("ukulele", parent)
{
    setAdviser(new UkuleleChordsAdviser(this));
    slotSetTuning(HarmolithSettingsDialog::ukuleleTuning());
    BaseHarmolithMainPage::slotChordChanged();
}

QMap<QString, QString> UkuleleHarmolithMainPage::tunings() const
{
    return UkuleleChordsAdviser::tunings();
}

BassHarmolithMainPage::BassHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage("bass", parent)
{
    setAdviser(new BassChordsAdviser(this));
    slotSetTuning(HarmolithSettingsDialog::bassTuning());
    BaseHarmolithMainPage::slotChordChanged();
}

QMap<QString, QString> BassHarmolithMainPage::tunings() const
{
    return BassChordsAdviser::tunings();
}

BalalaikaHarmolithMainPage::BalalaikaHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage("balalaika", parent)
{
    setAdviser(new BalalaikaChordsAdviser(this));
    slotSetTuning(HarmolithSettingsDialog::balalaikaTuning());
    BaseHarmolithMainPage::slotChordChanged();
}

QMap<QString, QString> BalalaikaHarmolithMainPage::tunings() const
{
    return BalalaikaChordsAdviser::tunings();
}

BanjoHarmolithMainPage::BanjoHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage("banjo", parent)
{
    setAdviser(new BanjoChordsAdviser(this));
    slotSetTuning(HarmolithSettingsDialog::banjoTuning());
    BaseHarmolithMainPage::slotChordChanged();
}

QMap<QString, QString> BanjoHarmolithMainPage::tunings() const
{
    return BanjoChordsAdviser::tunings();
}

} // namespace QMMusic
