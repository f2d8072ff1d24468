#include "music/chords/maps/HarmolithInversions.h"

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace QMMusic {

HarmolithInversions::HarmolithInversions(QWidget* parent)
    : HarmolithFretboardBase(parent)
{
    setMinimumHeight(44);
    const QString texts[6] = {tr("I"), tr("II"), tr("III"), tr("IV"), tr("V"), tr("VI")};
    m_group = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(texts[i]);
        button->setFlat(true);
        button->setMinimumWidth(10);
        button->setCheckable(true);
        button->setObjectName("Inversion");
        m_buttons[i] = button;
        m_group->addButton(button);
    }
    m_group->setExclusive(true);
    m_buttons[0]->setChecked(true);
    m_fret = 1;
    connect(m_group, &QButtonGroup::idClicked, this, &HarmolithInversions::slotFretChanged);

    auto* playButton = new QPushButton;
    playButton->setObjectName("PlayButton");
    playButton->setFlat(true);
    playButton->setFixedSize(44, 44);
    playButton->hide();
    connect(playButton, &QPushButton::clicked, this, &HarmolithInversions::play);

    // The inversions sit on the left behind their label, and the play button is pushed to the
    // right edge.
    auto* playLayout = new QHBoxLayout;
    playLayout->setContentsMargins(3, 3, 3, 3);
    playLayout->addStretch(1);
    playLayout->addWidget(playButton);

    auto* inversionLayout = new QHBoxLayout;
    inversionLayout->setSpacing(0);
    inversionLayout->setContentsMargins(10, 10, 10, 10);
    inversionLayout->addWidget(new QLabel(tr("<H2>Inversion: </H2>")));
    for (QPushButton* button : m_buttons)
        inversionLayout->addWidget(button);
    inversionLayout->addStretch(1);

    auto* outer = new QHBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(inversionLayout);
    outer->addLayout(playLayout);
    setLayout(outer);
}

QPushButton* HarmolithInversions::button(int inversion) const
{
    return inversion >= 1 && inversion <= 6 ? m_buttons[inversion - 1] : nullptr;
}

void HarmolithInversions::setFret(const int&)
{
    qDebug() << "Not implemented: HarmolithInversions::setFret(const int&)";
}

void HarmolithInversions::slotFretChanged(int id)
{
    QAbstractButton* clicked = m_group->button(id);
    int inversion = 6;
    for (int i = 0; i < 5; ++i)
        if (m_buttons[i] == clicked)
            inversion = i + 1;
    m_fret = inversion;
    emit fretChanged(m_fret);
}

void HarmolithInversions::showInversions(int count)
{
    if (count < 2 || count > 6)
        return;
    for (int i = 2; i < 6; ++i)
        m_buttons[i]->setVisible(i < count);
    QAbstractButton* checked = m_group->checkedButton();
    // isHidden tests the button's own hidden flag, so this works even before the strip is shown.
    // If V is checked and count is 3, V is hidden, so III becomes checked and the position becomes
    // 3.
    if (checked && checked != m_buttons[0] && checked != m_buttons[1] && checked->isHidden()) {
        m_buttons[count - 1]->setChecked(true);
        m_fret = count;
    }
}

} // namespace QMMusic
