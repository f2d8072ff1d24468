/*
 * A dialog that lists names and asks which one to delete. The caller fills the list with
 * clearNames and insertName, shows the dialog, and on acceptance reads selectedName. Each name
 * goes in as the first row, so names inserted in order appear reversed.
 */
#include "music/chords/views/FavoritesDeleteDlg.h"

#include "widgets/App.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace QMMusic {

FavoritesDeleteDlg::FavoritesDeleteDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Delete the chords"));
    // "Dialog", together with the buttons' "PushButton" and "DeleteButton" below, are the
    // selectors the application style sheet uses for their looks.
    setObjectName("Dialog");
    setMinimumWidth(400);
    setMinimumHeight(300);

    m_namesList = new QListWidget;
    m_namesList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_cancelButton = new QPushButton(tr("&Cancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &FavoritesDeleteDlg::reject);
    m_cancelButton->setFlat(true);
    m_cancelButton->setObjectName("PushButton");
    m_cancelButton->setFixedHeight(32);

    auto* deleteButton = new QPushButton(tr("&Delete"));
    connect(deleteButton, &QPushButton::clicked, this, &FavoritesDeleteDlg::accept);
    deleteButton->setFlat(true);
    deleteButton->setObjectName("DeleteButton");
    deleteButton->setFixedHeight(32);

    // On a small screen the two buttons are stacked instead of set side by side.
    auto* buttons = new QBoxLayout(QMWidgets::App::isSmallScreen() ? QBoxLayout::TopToBottom
                                                                    : QBoxLayout::LeftToRight);
    buttons->addWidget(deleteButton);
    buttons->addWidget(m_cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_namesList);
    layout->addLayout(buttons);
}

void FavoritesDeleteDlg::clearNames()
{
    m_namesList->clear();
}

void FavoritesDeleteDlg::insertName(const QString& name)
{
    m_namesList->insertItem(0, name);
}

QString FavoritesDeleteDlg::selectedName() const
{
    QListWidgetItem* item = m_namesList->currentItem();
    return item ? item->text() : QString();
}

void FavoritesDeleteDlg::showEvent(QShowEvent* event)
{
    // Preselects the top row, which is the last name inserted, so selectedName returns a name even
    // if the user picks none. Focus starts on Cancel, not on Delete.
    if (m_namesList->count() > 0)
        m_namesList->setCurrentRow(0);
    m_cancelButton->setFocus();
    QDialog::showEvent(event);
}

} // namespace QMMusic
