/*
 * Builds the tuner's row of string buttons and runs its repeat mode. Each button emits play when
 * pressed. In repeat mode the buttons become checkable, slotClicked keeps at most one of them
 * checked, and each tick of the one-second timer makes slotTimeOut play that button again. The
 * mode is read from the "Repeat" setting at construction, and resizeEvent keeps the buttons square
 * at a size that follows the panel's width.
 */
#include "music/tuners/ButtonsPanel.h"

#include "widgets/App.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QTimer>

namespace QMMusic {

TuneButton::TuneButton(QWidget* parent)
    : QPushButton(parent)
{
    // Connecting pressed rather than clicked starts the tone as the mouse button goes down.
    connect(this, &QPushButton::pressed, this, &TuneButton::play);
}

ButtonsPanel::ButtonsPanel(QWidget* parent)
    : QFrame(parent)
{
    m_repeatTimer = new QTimer(this);
    m_repeatTimer->setInterval(1000);
    connect(m_repeatTimer, &QTimer::timeout, this, &ButtonsPanel::slotTimeOut);
    setObjectName("TuneButtonsPanel");

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(20, 20, 20, 20);
    // A stretch on each side keeps the visible buttons centred, however many of them a page shows.
    layout->addStretch(1);
    for (int index = 0; index < 10; ++index) {
        auto* button = new TuneButton;
        button->setObjectName("TuneButton");
        button->setFlat(true);
        button->hide();
        // This is only the starting size; resizeEvent replaces it at every resize.
        button->setFixedSize(46, 46);
        m_buttons.insert(index, button);
        connect(button, &TuneButton::clicked, this, &ButtonsPanel::slotClicked);
        layout->addWidget(button, 0);
    }
    layout->addStretch(1);
    setLayout(layout);

    slotSetRepeatMode(QMWidgets::App::settingsValue("Repeat", false).toBool());
}

TuneButton* ButtonsPanel::button(int index) const
{
    return m_buttons.value(index, nullptr);
}

void ButtonsPanel::slotSetRepeatMode(bool on)
{
    m_repeatMode = on;
    for (TuneButton* button : qAsConst(m_buttons)) {
        button->setCheckable(on);
        // Leaving repeat mode unchecks every button, so no old check carries over into a later
        // repeat session.
        if (!on)
            button->setChecked(false);
        button->repaint();
    }
    if (on)
        m_repeatTimer->start();
    else
        m_repeatTimer->stop();
}

void ButtonsPanel::slotClicked(bool checked)
{
    if (!m_repeatMode)
        return;
    // Clearing every button and then restoring the sender keeps at most one checked. Clicking the
    // checked button again passes false, which leaves none checked and stops the repeat.
    for (TuneButton* button : qAsConst(m_buttons))
        button->setChecked(false);
    if (auto* clicked = qobject_cast<TuneButton*>(sender()))
        clicked->setChecked(checked);
}

void ButtonsPanel::slotTimeOut()
{
    for (TuneButton* button : qAsConst(m_buttons)) {
        if (button->isChecked()) {
            emit button->play();
            return;
        }
    }
}

void ButtonsPanel::resizeEvent(QResizeEvent* event)
{
    // For example, a panel 650 pixels wide gives buttons 100 pixels square.
    const int side = int(event->size().width() / 6.5);
    for (TuneButton* button : qAsConst(m_buttons))
        button->setFixedSize(side, side);
    QFrame::resizeEvent(event);
}

} // namespace QMMusic
