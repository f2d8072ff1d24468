#pragma once

#include <QDialog>

namespace QMWidgets {
class VolumeRow;
}

namespace QMMusic {

// The metronome's volume dialog. It owns the setting "KeyVolume", which the
// metronome reads for every sound.
class MetronomeSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit MetronomeSettingsDialog(QWidget* parent = nullptr);

    // The stored volume, 0 to 100; 40 when nothing is stored.
    static int volume();

signals:
    void volumeChanged();

public slots:
    void slotSaveSettings();
    void slotLoadSettings();
    void slotSliderReleased();
    void slotSetVolumeLabel(int volume);
    // Shows two help pictures for users who hear nothing.
    void slotShowNoSoundSolution();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMWidgets::VolumeRow* m_volumeRow;
};

} // namespace QMMusic
