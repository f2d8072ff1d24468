#include "music/notes/FretsBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

namespace QMMusic {

namespace {

constexpr int fretButtons = 22;

// The style sheet draws the nut for "Fret1" and two woods for the others,
// alternating like a fretboard's inlays; bowed instruments have no frets
// to tell apart.
QString fretName(const QString& instrument, int index)
{
    if (index == 0)
        return QStringLiteral("Fret1");
    if (instrument == QLatin1String("violin") || instrument == QLatin1String("viola"))
        return QStringLiteral("Fret2");
    static const QVector<int> second = {2, 4, 6, 8, 11, 14, 16, 18, 20};
    return second.contains(index) ? QStringLiteral("Fret3") : QStringLiteral("Fret2");
}

} // namespace

FretsBar::FretsBar(const QString& instrument, QWidget* parent)
    : QFrame(parent)
{
    setObjectName("FretsBar");
    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(false);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < fretButtons; ++i) {
        auto* button = new QPushButton;
        button->setFlat(true);
        button->setCheckable(true);
        button->setFixedSize(20, 40);
        button->setObjectName(fretName(instrument, i));
        m_pGroup->addButton(button);
        layout->addWidget(button);
        m_buttons.append(button);
    }
    // The buttons stay on the range bar's 20-pixel grid when the bar is
    // wider than the frets shown.
    layout->addStretch(1);
    connect(m_pGroup, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &FretsBar::slotFretClicked);
    setLayout(layout);
}

void FretsBar::setFretsCount(int n)
{
    m_nFretsCount = n;
    for (QAbstractButton* button : m_buttons)
        button->hide();
    for (int i = 0; i < n && i < m_buttons.size(); ++i)
        m_buttons[i]->show();
}

void FretsBar::slotFretClicked(QAbstractButton* button)
{
    const int index = m_buttons.indexOf(button);
    if (index >= 0)
        emit fretClicked(index);
}

void FretsBar::slotPostionsMoved(int nLeft, int nRight)
{
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(i < nLeft || i > nRight);
}

void FretsBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

} // namespace QMMusic
