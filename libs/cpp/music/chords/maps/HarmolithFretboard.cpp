/*
 * Builds 22 checkable fret buttons in one exclusive group and keeps the chosen fret in m_fret,
 * which clicks, setFret and the starting fret all write. A click reaches slotFretChanged through
 * the group and emits fretChanged. The starting fret, set at construction from the application's
 * name and again by setInstrument, emits nothing.
 */
#include "music/chords/maps/HarmolithFretboard.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QPushButton>

namespace QMMusic {

HarmolithFretboard::HarmolithFretboard(QWidget* parent)
    : HarmolithFretboardBase(parent)
{
    setMinimumHeight(44);
    m_group = new QButtonGroup(this);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 22; ++i) {
        const int fret = i + 1;
        auto* button = new QPushButton;
        if (fret >= 18)
            button->hide();
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        button->setFlat(true);
        button->setMinimumWidth(10);
        button->setCheckable(true);
        // Four object names sort the buttons: fret 1, fret 12, frets 3, 5, 7, 9, 15, 17, 19 and
        // 21, and all the others.
        if (fret == 1)
            button->setObjectName("Fret1");
        else if (fret == 12)
            button->setObjectName("Fret4");
        else if (fret == 3 || fret == 5 || fret == 7 || fret == 9 || fret == 15 || fret == 17 || fret == 19
                 || fret == 21)
            button->setObjectName("Fret3");
        else
            button->setObjectName("Fret2");
        m_buttons[i] = button;
        m_group->addButton(button);
        layout->addWidget(button);
    }
    m_group->setExclusive(true);
    // A name that matches no table word leaves every button unchecked and the base's fret 1.
    startAt(QCoreApplication::applicationName(), false);
    connect(m_group, &QButtonGroup::idClicked, this, &HarmolithFretboard::slotFretChanged);
    setLayout(layout);
}

bool HarmolithFretboard::startAt(const QString& text, bool lowerCase)
{
    static const struct
    {
        const char* word;
        int fret;
    } starts[] = {{"Guitar", 1}, {"Ukulele", 3}, {"Mandolin", 2}, {"Bass", 2}, {"Balalaika", 3}, {"Banjo", 2}};
    // The first match in table order wins: a text holding both "Bass" and "Guitar" starts at fret
    // 1. With lowerCase, "Ukulele" is sought as "ukulele", so the page's words match.
    for (const auto& start : starts) {
        const QString word = lowerCase ? QString(start.word).toLower() : QString(start.word);
        if (text.contains(word)) {
            m_buttons[start.fret - 1]->setChecked(true);
            m_fret = start.fret;
            return true;
        }
    }
    return false;
}

void HarmolithFretboard::setInstrument(const QString& word)
{
    if (startAt(word, true))
        return;
    // A word without a starting fret leaves no button checked.
    m_group->setExclusive(false);
    // An exclusive group keeps its checked button checked, so exclusivity is off while every
    // button is cleared.
    for (QPushButton* button : m_buttons)
        button->setChecked(false);
    m_group->setExclusive(true);
    m_fret = 1;
}

QPushButton* HarmolithFretboard::button(int fret) const
{
    return fret >= 1 && fret <= 22 ? m_buttons[fret - 1] : nullptr;
}

void HarmolithFretboard::slotFretChanged(int id)
{
    QAbstractButton* clicked = m_group->button(id);
    // Maps the clicked button back to its fret by position: the fifth button gives 5.
    int fret = 22;
    for (int i = 0; i < 22; ++i)
        if (m_buttons[i] == clicked)
            fret = i + 1;
    m_fret = fret;
    emit fretChanged(m_fret);
}

void HarmolithFretboard::setFret(const int& position)
{
    if (position >= 1 && position <= 22)
        m_buttons[position - 1]->setChecked(true);
    else
        qDebug() << "Unknown fret:" << position;
    m_fret = position;
    emit fretChanged(position);
}

} // namespace QMMusic
