/*
 * The piano version of the chord map page: it hides the info label and the list view, adds the
 * compass, and makes compass clicks and the fret strip's play signal play the first fingering.
 * After the base page's update, each chord change sends that fingering's note names to the compass
 * and sets the inversion count.
 */
#include "music/chords/maps/PianoHarmolithMainPage.h"

#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/maps/HarmolithInversions.h"
#include "music/chords/maps/HarmolithListView.h"
#include "music/chords/maps/PianoCompassWidget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace QMMusic {

PianoHarmolithMainPage::PianoHarmolithMainPage(QWidget* parent)
    : BaseHarmolithMainPage(QStringLiteral("piano"), parent)
{
    auto* adviser = new PianoChordsAdviser(this);
    setAdviser(adviser);
    infoLabel()->hide();
    listView()->hide();

    m_compass = new PianoCompassWidget;
    connect(m_compass, &PianoCompassWidget::clicked, this, &PianoHarmolithMainPage::slotPlayCurrentChord);
    connect(fretStrip(), &HarmolithFretboardBase::play, this, &PianoHarmolithMainPage::slotPlayCurrentChord);
    extraLayout()->addWidget(m_compass);

    slotChordChanged();
    // The first chord reaches the compass before the adviser does.
    m_compass->setAdviser(adviser);
}

QMap<QString, QString> PianoHarmolithMainPage::tunings() const
{
    return PianoChordsAdviser::tunings();
}

void PianoHarmolithMainPage::slotChordChanged()
{
    BaseHarmolithMainPage::slotChordChanged();
    // m_compass is set only in this constructor, so a call before that returns, as does one with
    // no fingering or no adviser.
    if (!m_compass || fingerings().isEmpty() || !adviser())
        return;
    const QStringList names = adviser()->noteNamesOfFingering(fingerings().first());
    // Only a fret strip that is a HarmolithInversions shows inversions, one per note of the chord.
    if (auto* inversions = qobject_cast<HarmolithInversions*>(fretStrip()))
        inversions->showInversions(names.size());
    m_compass->setNotes(names, chordName());
}

void PianoHarmolithMainPage::slotPlayCurrentChord()
{
    // With no fingering there is nothing to play.
    if (fingerings().isEmpty())
        return;
    slotPlayChord(fingerings().first());
}

void PianoHarmolithMainPage::slotPlay()
{
    slotPlayCurrentChord();
}

} // namespace QMMusic
