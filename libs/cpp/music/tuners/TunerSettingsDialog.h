#pragma once

#include <QDialog>

namespace QMWidgets {
class VolumeRow;
}

// The tuners' volume dialog. It owns the setting "KeyVolume", which the
// tuner pages read for every reference tone.
class TunerSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TunerSettingsDialog(QWidget* parent = nullptr);

    // The stored volume, 0 to 100; 60 when nothing is stored.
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
