#pragma once

#include <QFrame>

class QLabel;

namespace QMMusic {

class FretsBar;
class RangeBar;

// The fret range chooser: fret buttons over a two-handle range bar, between
// the numbers of the range's first fret and of the fret after its last. It
// reports every change as a pair of fret indices, often more than once.
class FretboardRangeWidget : public QFrame
{
    Q_OBJECT
public:
    explicit FretboardRangeWidget(const QString& instrument, QWidget* parent = nullptr);

    // The frets shown; the range stays on them.
    void setFretsCount(int n);
    int fretsCount() const;
    // A reversed pair is swapped, and the range is kept on the shown frets.
    void setPositions(int left, int right);

signals:
    void postionsChanged(int nLeft, int nRight);

public slots:
    void slotPostionsMoved(int nLeft, int nRight);

private:
    FretsBar* m_pFretsBar;
    RangeBar* m_pRangeBar;
    QLabel* m_pLeftLabel;
    QLabel* m_pRightLabel;
    int m_nVisibleFrets = 22;
};

} // namespace QMMusic
