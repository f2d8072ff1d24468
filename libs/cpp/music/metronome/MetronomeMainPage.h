#pragma once

#include "widgets/PromoMainPage.h"

class QPushButton;

namespace QMMusic {

class Metronome;

// The application's main window: the promotional frame with its menu bar
// on top and the metronome filling the rest; a settings button in the bar
// opens the volume dialog.
class MetronomeMainPage : public QMWidgets::PromoMainPage
{
    Q_OBJECT
public:
    explicit MetronomeMainPage(QWidget* parent = nullptr);

    Metronome* metronome() const { return m_metronome; }

public slots:
    void slotShowSettings();
    void slotVolumeChanged();

private:
    Metronome* m_metronome;
    QPushButton* m_settingsButton;
};

} // namespace QMMusic
