/*
 * Cuts a frame name at its first dot; "walk.1.png" becomes "walk".
 */
#include "graphics/XaniFrame.h"

namespace MGraphX {

QString XaniFrame::baseName() const
{
    const int dot = m_name.indexOf(QLatin1Char('.'));
    return dot < 0 ? m_name : m_name.left(dot);
}

} // namespace MGraphX
