/*
 * Builds the full-report dialog from a map of key name to (right, wrong) counts. Each entry
 * becomes one grid row with the key's name, a NotesLernBar filled with its counts, and the right
 * count in green and the wrong count in red. The rows come out in the map's ascending key order.
 * An empty map gives only a notice line, and the Ok button, placed last, accepts the dialog.
 */
#include "music/notes/NotesLernReportDialog.h"

#include "music/notes/NotesLernBar.h"
#include "widgets/App.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

// Every text in a row is a QLabel with the same object name, so all of them pick up the same style
// rules.
QLabel* reportLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName("ReportLabel");
    return label;
}

} // namespace

NotesLernReportDialog::NotesLernReportDialog(const QMap<QString, QPair<int, int>>& results, QWidget* parent)
    : QDialog(parent)
{
    setMinimumWidth(300);

    auto* okButton = new QPushButton(tr("&Ok"));
    okButton->setObjectName("PushButton");
    okButton->setFixedHeight(32);
    // The "&" in the caption makes O the button's keyboard mnemonic; a click closes the dialog
    // through accept.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* rows = new QVBoxLayout;
    for (auto it = results.cbegin(); it != results.cend(); ++it) {
        auto* row = new QGridLayout;
        auto* bar = new NotesLernBar;
        bar->setMinimumWidth(175);
        // first holds the right count and second the wrong one, the same order
        // NotesLernStatistic::addResult adds them in. Negative values show as 0 in the bar but as
        // given in the labels.
        bar->setRight(it->first);
        bar->setWrong(it->second);
        row->addWidget(reportLabel(it.key()), 0, 0);
        row->addWidget(bar, 0, 1);
        row->addWidget(reportLabel("<FONT COLOR='#00FF00'>" + QString::number(it->first) + "</FONT>"), 0, 2);
        row->addWidget(reportLabel("<FONT COLOR='#FF0000'>" + QString::number(it->second) + "</FONT>"), 0, 3);
        rows->addLayout(row);
    }

    auto* layout = new QVBoxLayout;
    // On small screens the rows sit almost flush (spacing 1), so more keys fit without scrolling.
    if (QMWidgets::App::isSmallScreen())
        layout->setSpacing(1);
    layout->addLayout(rows);
    // The empty rows layout is still added above, so the notice and the Ok button keep their
    // order.
    if (results.isEmpty())
        layout->addWidget(new QLabel(tr("<CENTER><H3>No report data is available</H3></CENTER>")));
    layout->addWidget(okButton);
    setLayout(layout);
}

} // namespace QMMusic
