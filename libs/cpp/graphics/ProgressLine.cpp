/*
 * Keeps a 0..100 progress value that only rises, plus the five integers given at construction.
 */
#include "graphics/ProgressLine.h"

#include <QtGlobal>

namespace MGraphX {

ProgressLine::ProgressLine(const int& a, const int& b, const int& c, const int& d, const int& e)
    : m_parameters{a, b, c, d, e}
{
}

ProgressLine::~ProgressLine() = default;

void ProgressLine::hookA()
{
}

void ProgressLine::hookB()
{
}

int ProgressLine::parameter(int index) const
{
    return index >= 0 && index < 5 ? m_parameters[index] : 0;
}

void ProgressLine::setValue(const int& v)
{
    if (v < 0)
        return;
    // A smaller v leaves the value unchanged. At 60, setValue(40) keeps 60 and setValue(150) gives
    // 100.
    if (v > m_value)
        m_value = qMin(v, 100);
}

void ProgressLine::addValue(const int& d)
{
    if (d < 0)
        return;
    // The sum is taken in 64 bits so it cannot overflow before the cap; 90 + 20 gives 100.
    m_value = int(qBound<qint64>(0, qint64(m_value) + d, 100));
}

} // namespace MGraphX
