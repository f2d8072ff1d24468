#pragma once

#include <QFrame>

class QHBoxLayout;
class QMenu;
class QPushButton;

namespace QMMusic {

// The tuners' thin button bar: the A4 reference with its menu of concert
// pitches, the repeat toggle for the reference tones and a (hidden)
// application menu. It keeps the tuner-wide settings "Pitch" and "Repeat":
// read when the bar is built, written at every change made through it.
class TunersCommonPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TunersCommonPanel(QWidget* parent = nullptr);

    // Shows "A4:<hz>Hz", stores hz as "Pitch" and announces it.
    void setPitch(int hz);

    QPushButton* pitchButton() const { return m_pitchButton; }
    QPushButton* repeatButton() const { return m_repeatButton; }
    QPushButton* appButton() const { return m_appButton; }

signals:
    void repeatModeChangedTo(bool on);
    void a4pitchChanged(int hz);

public slots:
    void slotSetPitch415();
    void slotSetPitch430();
    void slotSetPitch435();
    void slotSetPitch439();
    void slotSetPitch440();
    void slotSetPitch442();
    void slotSetPitch443();
    void slotSetPitch444();
    void slotSetPitch445();
    void slotSetPitch452();
    void slotSetPitch460();
    // Announces the new repeat mode first, then stores it.
    void slotRepeatModeChanged(bool on);
    void slotAbout();

protected:
    QHBoxLayout* m_layout;
    QPushButton* m_pitchButton;
    QPushButton* m_repeatButton;
    QPushButton* m_appButton;

private:
    QMenu* buildPitchesMenu();
    QMenu* buildAppMenu();
};

} // namespace QMMusic
