#pragma once

#include <QFrame>
#include <QMap>
#include <QPushButton>

class QTimer;

namespace QMMusic {

// A string button: it asks for its tone at the press of the mouse button,
// not at the release.
class TuneButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TuneButton(QWidget* parent = nullptr);

signals:
    void play();
};

// The row of ten string buttons (all hidden until a page shows the ones it
// uses) and the repeat mode: while it is on, the one checked button plays
// again at every tick of a one-second timer.
class ButtonsPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ButtonsPanel(QWidget* parent = nullptr);

    // The button at index 0 to 9; null for any other index.
    TuneButton* button(int index) const;
    QTimer* repeatTimer() const { return m_repeatTimer; }
    bool repeatMode() const { return m_repeatMode; }

public slots:
    void slotClicked(bool checked);
    void slotTimeOut();
    void slotSetRepeatMode(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMap<int, TuneButton*> m_buttons;
    bool m_repeatMode = false;
    QTimer* m_repeatTimer;
};

} // namespace QMMusic
