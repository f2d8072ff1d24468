/*
 * Gives finder frames empty clef hooks, which frames whose staff changes with the clef override.
 */
#include "music/notes/TonespyBase.h"

namespace QMMusic {

TonespyBase::TonespyBase(QWidget* parent)
    : QFrame(parent)
{
}

void TonespyBase::applyNormalClef()
{
}

void TonespyBase::applyOctaveClef()
{
}

} // namespace QMMusic
