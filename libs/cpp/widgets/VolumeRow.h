#pragma once

#include <QWidget>

class QSlider;
class QTimer;

namespace QMWidgets {

class Label;

// The volume row of the settings dialogs: a picture of the loudness (the
// label "VolumeLabel", which carries the shown file as "pictureName") and a
// slider from 0 to 100 over the setting "KeyVolume". The picture follows the
// slider's value. A change made without holding the handle (keys, wheel, a
// click in the groove) is stored at once and announced at once, or once the
// slider has rested for the announce pause when one is set; a drag is kept
// as the row's mode says.
class VolumeRow : public QWidget
{
    Q_OBJECT
public:
    enum class DragMode {
        // Stored and announced once, when the handle is let go.
        KeptAtRelease,
        // Stored at every step, announced once when the handle is let go.
        StoredWhileHeld,
        // Stored and announced at every step.
        KeptEveryStep,
    };

    explicit VolumeRow(DragMode mode, QWidget* parent = nullptr);

    QSlider* slider() const { return m_slider; }

    // Shows a volume without storing or announcing it.
    void showVolume(int volume);
    // Shows the picture for a volume; the slider stays where it is.
    void showPicture(int volume);
    // Stores the slider's value and announces it; a pending announcement is
    // dropped.
    void keep();
    // Announces a change made without holding the handle only once the
    // slider has rested for ms milliseconds, so that a held key is heard
    // once.
    void setAnnouncePause(int ms);

signals:
    void volumeChanged();

private:
    void onValueChanged(int value);

    DragMode m_dragMode;
    QSlider* m_slider;
    Label* m_icon;
    QTimer* m_pause = nullptr;
    int m_iconLevel = -1;
};

} // namespace QMWidgets
