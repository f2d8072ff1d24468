/*
 * Shows the running score of a training run: right and wrong labels with the Full Report button
 * between them, and a NotesLernBar underneath. The bar is the only store of the totals: right()
 * and wrong() read from it, and addRight and addWrong increment it, then refresh the labels and
 * repaint. Apart from that, m_results builds up per-key (right, wrong) pairs for the report. reset
 * clears both stores together. slotShowReport opens a modal NotesLernReportDialog on the map as it
 * stands.
 */
#include "music/notes/NotesLernStatistic.h"

#include "music/notes/NotesLernBar.h"
#include "music/notes/NotesLernReportDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

NotesLernStatistic::NotesLernStatistic(QWidget* parent)
    : QFrame(parent)
{
    m_pReportButton = new QPushButton(tr("Full Report"));
    m_pReportButton->setObjectName("ReportButton");
    m_pReportButton->setMinimumHeight(32);
    // The report button opens the dialog on the results gathered so far; it works outside a run
    // too.
    connect(m_pReportButton, &QPushButton::clicked, this, &NotesLernStatistic::slotShowReport);

    m_pBar = new NotesLernBar;
    m_pRightLabel = new QLabel;
    m_pRightLabel->setObjectName("WrongRightLabels");
    m_pWrongLabel = new QLabel;
    m_pWrongLabel->setObjectName("WrongRightLabels");

    auto* counts = new QHBoxLayout;
    counts->setContentsMargins(2, 2, 2, 2);
    counts->setSpacing(1);
    counts->addWidget(m_pRightLabel);
    counts->addStretch(1);
    counts->addWidget(m_pReportButton);
    counts->addStretch(1);
    counts->addWidget(m_pWrongLabel);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    // The stretch above pushes the counts and the bar to the bottom of the panel when it is taller
    // than they need.
    layout->addStretch(1);
    layout->addLayout(counts);
    layout->addWidget(m_pBar);
    setLayout(layout);

    // Filled once here so the labels read Correct:0 and Incorrect:0 before any answer.
    updateLabels();
}

// Reads both counts back from the bar and then repaints it, because the bar's own setters do not
// repaint.
void NotesLernStatistic::updateLabels()
{
    // Counts are numbers, not words: they are not translated.
    m_pRightLabel->setText("<FONT COLOR='green'>Correct:" + QString::number(m_pBar->right()) + "</FONT>");
    m_pWrongLabel->setText("<FONT COLOR='red'>Incorrect:" + QString::number(m_pBar->wrong()) + "</FONT>");
    m_pBar->update();
}

void NotesLernStatistic::addRight()
{
    m_pBar->incRight();
    updateLabels();
}

void NotesLernStatistic::addWrong()
{
    m_pBar->incWrong();
    updateLabels();
}

int NotesLernStatistic::right() const
{
    return m_pBar->right();
}

int NotesLernStatistic::wrong() const
{
    return m_pBar->wrong();
}

// A key's first result is stored as given; later ones add field by field. For example, (1, 0) and
// then (0, 1) for "C" leave (1, 1).
void NotesLernStatistic::addResult(const QString& key, const QPair<int, int>& result)
{
    auto it = m_results.find(key);
    if (it == m_results.end()) {
        m_results.insert(key, result);
        return;
    }
    it->first += result.first;
    it->second += result.second;
}

// The bar is cleared before the labels refresh, so they read 0 and the bar repaints empty.
void NotesLernStatistic::reset()
{
    m_pBar->reset();
    m_results.clear();
    updateLabels();
}

void NotesLernStatistic::slotShowReport()
{
    // exec blocks until Ok; the dialog lives on the stack and goes away when this slot returns.
    NotesLernReportDialog report(m_results, this);
    report.exec();
}

} // namespace QMMusic
