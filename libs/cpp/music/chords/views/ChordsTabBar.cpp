#include "music/chords/views/ChordsTabBar.h"

#include <QMouseEvent>

namespace QMMusic {

ChordsTabBar::ChordsTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setUsesScrollButtons(true);
}

void ChordsTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The release goes through the bar's press handling: that makes the tab
    // under the pointer current and, after a drag, drops a moved tab where it
    // is, so the clicked tab is current by the time the click is announced.
    QTabBar::mousePressEvent(event);
    emit tabClicked();
}

void ChordsTabBar::tabInserted(int index)
{
    QTabBar::tabInserted(index);
    emit countChanged(count());
}

void ChordsTabBar::tabRemoved(int index)
{
    QTabBar::tabRemoved(index);
    emit countChanged(count());
}

} // namespace QMMusic
