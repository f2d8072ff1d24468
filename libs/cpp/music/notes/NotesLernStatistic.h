#pragma once

#include <QFrame>
#include <QMap>
#include <QPair>
#include <QString>

class QLabel;
class QPushButton;

namespace QMMusic {

class NotesLernBar;

// The results of a training run: the right and wrong counts, a bar of their
// shares, and per trainer key (right, wrong) answers for the full report.
class NotesLernStatistic : public QFrame
{
    Q_OBJECT
public:
    explicit NotesLernStatistic(QWidget* parent = nullptr);

    void updateLabels();
    void addRight();
    void addWrong();
    int right() const;
    int wrong() const;
    void addResult(const QString& key, const QPair<int, int>& result);
    void reset();

    const QMap<QString, QPair<int, int>>& results() const { return m_results; }

public slots:
    void slotShowReport();

private:
    NotesLernBar* m_pBar;
    QLabel* m_pRightLabel;
    QLabel* m_pWrongLabel;
    QPushButton* m_pReportButton;
    QMap<QString, QPair<int, int>> m_results;
};

} // namespace QMMusic
