/*
 * A row of numbered labels over checkable buttons, one column per string, built for six strings at
 * construction. setStringsCount hides the columns past a count, and setSelection checks the
 * buttons from a vector and reports it. No button click is connected, so a click only changes the
 * button's own state.
 */
#include "music/notes/StringsRangeWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace QMMusic {

StringsRangeWidget::StringsRangeWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("StringsRangeWidget");
    auto* grid = new QGridLayout;
    // m_nStringsCount is still 6 here, so six columns are built; setStringsCount can later hide
    // them but never add more.
    for (int i = 0; i < m_nStringsCount; ++i) {
        auto* button = new QPushButton;
        button->setFlat(true);
        button->setCheckable(true);
        button->setChecked(true);
        button->setObjectName("StringButton");
        button->setFixedSize(40, 40);
        // The label shows the string number counted from 1.
        auto* label = new QLabel("<CENTER><H1>" + QString::number(i + 1) + "</H1></CENTER>");
        label->setFixedSize(40, 40);
        grid->addWidget(label, 0, i);
        grid->addWidget(button, 1, i);
        m_buttons.append(button);
        m_labels.append(label);
    }
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(7);
    layout->addStretch(1);
    layout->addWidget(new QLabel("<H2>" + tr("Strings:") + "</H2>"));
    layout->addLayout(grid);
    // Stretches of 1 and 2 put the row left of centre.
    layout->addStretch(2);
    setLayout(layout);
}

void StringsRangeWidget::setStringsCount(int n)
{
    m_nStringsCount = n;
    for (int i = 0; i < m_buttons.size(); ++i) {
        // Columns are hidden, not deleted: n = 4 hides strings 5 and 6, and any n of 6 or more
        // shows all.
        m_buttons[i]->setVisible(i < n);
        m_labels[i]->setVisible(i < n);
    }
}

void StringsRangeWidget::setSelection(const QVector<bool>& selection)
{
    // The size must equal the number of buttons built (six), not the number shown.
    if (selection.size() != m_buttons.size())
        return;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setChecked(selection[i]);
    // The signal comes only from here, even when nothing changed, and not from clicks.
    emit selectionChanged(selection);
}

} // namespace QMMusic
