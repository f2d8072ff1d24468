#pragma once

#include <QFrame>
#include <QPixmap>

namespace QMMusic {

// A two-handle slider under a row of fret buttons. The handles move with
// the pointer, stay a fret width apart and snap to the fret grid on release;
// the range is reported as fret indices (left handle, right handle).
class RangeBar : public QFrame
{
    Q_OBJECT
public:
    explicit RangeBar(QWidget* parent = nullptr);

    static int fretWidth() { return 20; }

    // Puts the handles on frets left and right, kept on the visible frets:
    // a reversed pair is swapped, and the pair spans at least one fret.
    void setPositions(int left, int right);
    // The frets shown above the bar (22 until set): the right handle stops
    // on the last of them.
    void setFretsCount(int n);

signals:
    void postionsChanged(int nLeft, int nRight);
    void postionsMoved(int nLeft, int nRight);

public slots:
    void slotFretClicked(int n);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void moveHandle(int x);
    void chooseHandle(int x);

    int m_nLeftFret = 0;
    int m_nRightFret = 5;
    int m_nLeftPosition = 0;
    int m_nRightPosition = 0;
    bool m_bMovingLeft = true;
    int m_nVisibleFrets = 22;
    QPixmap m_leftHandle;
    QPixmap m_rightHandle;
    QPixmap m_centre;
};

} // namespace QMMusic
