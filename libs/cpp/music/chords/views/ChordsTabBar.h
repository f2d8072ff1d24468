#pragma once

#include <QTabBar>

namespace QMMusic {

// The transposer's row of chord tabs. A mouse release anywhere on the bar
// announces a click, so that a tab can be chosen again although it is
// already current; every insertion and removal announces the new count.
class ChordsTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit ChordsTabBar(QWidget* parent = nullptr);

signals:
    void tabClicked();
    void countChanged(int count);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
};

} // namespace QMMusic
