/*
 * Holds the position shared by the fret strips.
 */
#include "music/chords/maps/HarmolithFretboardBase.h"

#include <QDebug>

namespace QMMusic {

HarmolithFretboardBase::HarmolithFretboardBase(QWidget* parent)
    : QFrame(parent)
{
}

void HarmolithFretboardBase::slotFretChanged(int)
{
    // Only logs; strips that take clicks override it.
    qDebug() << "HarmolithFretboardBase::slotFretChanged(int) not implemented!";
}

} // namespace QMMusic
