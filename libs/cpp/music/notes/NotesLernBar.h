#pragma once

#include <QFrame>

namespace QMMusic {

// A bar 24 pixels high that shows the share of right answers in green, the
// wrong ones in red after it, and the right share as a percentage. Setting
// the counts does not repaint: the caller calls update().
class NotesLernBar : public QFrame
{
    Q_OBJECT
public:
    explicit NotesLernBar(QWidget* parent = nullptr);

    // Negative counts are kept as 0.
    void setWrong(const int& wrong);
    void setRight(const int& right);
    void incWrong();
    void incRight();
    void reset();
    int wrong() const { return m_nWrong; }
    int right() const { return m_nRight; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nWrong = 0;
    int m_nRight = 0;
};

} // namespace QMMusic
