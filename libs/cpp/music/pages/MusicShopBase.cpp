/*
 * Passes the parent to QObject; all six links start out as empty strings.
 */
#include "music/pages/MusicShopBase.h"

namespace QMMusic {

MusicShopBase::MusicShopBase(QObject* parent)
    : QObject(parent)
{
}

} // namespace QMMusic
