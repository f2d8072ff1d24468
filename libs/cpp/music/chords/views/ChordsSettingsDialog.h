#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace QMWidgets {
class VolumeRow;
}

// The settings of the chord-chart pages: the volume of the chord samples,
// the hand the charts are drawn for and what a dragged chord carries. Every
// control stores its setting the moment it changes; there is nothing to
// apply. The getters read the store on every call and need no dialog
// object: they are the only readers of the three keys.
class ChordsSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ChordsSettingsDialog(QWidget* parent = nullptr);

    // "KeyVolume": the volume of the chord samples, 0 to 100; 60 when what
    // is stored is no whole number, and clamped to the range.
    static int volume();
    // "KeyLeftHand": whether charts and photos are drawn for the left hand.
    static bool isLeftHand();
    // "KeyDragAndDropContent": 0 drags a chord out as a picture, any other
    // value as a MIDI file; 0 when what is stored is no whole number.
    static int dragAndDropContent();

signals:
    // A new volume is stored and should be heard: when a dragged handle is
    // let go, or once the other changes (keys, a click on the groove, the
    // wheel) have paused, so that a held key sounds once.
    void volumeChanged();
    void handChanged();

public slots:
    void slotSaveSettings();
    void slotLoadSettings();
    void slotLeftHandClicked(bool checked);
    void slotRightHandClicked(bool checked);
    void slotSliderReleased();
    void slotSetVolumeLabel(int volume);
    // Closes the dialog and shows two help pictures for users who hear
    // nothing.
    void slotShowNoSoundSolution();
    void slotDragAndDropContentChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMWidgets::VolumeRow* m_volumeRow;
    QPushButton* m_leftHandButton;
    QPushButton* m_rightHandButton;
    QComboBox* m_dragContentBox;
};
