#pragma once

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QString>

namespace QMMusic {

// The full report of a training run: one row per pressed key, in the order
// of the keys' names, with its own bar and its right and wrong counts.
class NotesLernReportDialog : public QDialog
{
    Q_OBJECT
public:
    NotesLernReportDialog(const QMap<QString, QPair<int, int>>& results, QWidget* parent = nullptr);
};

} // namespace QMMusic
