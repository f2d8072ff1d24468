#pragma once

#include "music/chords/maps/BaseHarmolithMainPage.h"

namespace QMMusic {

class PianoChordsAdviser;
class PianoCompassWidget;

// The piano chord map: one voicing of the chord, picked with the inversion
// buttons, shown on the compass in place of the diagram list.
class PianoHarmolithMainPage : public BaseHarmolithMainPage
{
    Q_OBJECT
public:
    explicit PianoHarmolithMainPage(QWidget* parent = nullptr);
    QMap<QString, QString> tunings() const override;

    PianoCompassWidget* compass() const { return m_compass; }

public slots:
    void slotChordChanged() override;
    // Sounds the voicing's keys together.
    void slotPlayCurrentChord();
    // The volume preview sounds the current voicing.
    void slotPlay() override;

private:
    PianoCompassWidget* m_compass = nullptr;
};

} // namespace QMMusic
