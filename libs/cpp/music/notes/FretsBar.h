#pragma once

#include <QFrame>
#include <QVector>

class QAbstractButton;
class QButtonGroup;

namespace QMMusic {

// A row of 22 fret buttons, 20 pixels wide each, index 0 (the open string)
// first. A checked button marks a fret outside the chosen range.
class FretsBar : public QFrame
{
    Q_OBJECT
public:
    explicit FretsBar(const QString& instrument, QWidget* parent = nullptr);

    // Shows buttons 0 … n − 1 and hides the others.
    void setFretsCount(int n);
    int fretsCount() const { return m_nFretsCount; }

signals:
    void fretClicked(int index);

public slots:
    void slotFretClicked(QAbstractButton* button);
    // Checks exactly the buttons outside nLeft … nRight, hidden ones too.
    void slotPostionsMoved(int nLeft, int nRight);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup* m_pGroup;
    int m_nFretsCount = 11;
    QVector<QAbstractButton*> m_buttons;
};

} // namespace QMMusic
