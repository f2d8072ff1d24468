/*
 * Builds a row of twelve lamp labels once; slotSetBeats shows the first count of them, and
 * setCurrentBeat lights exactly one lamp and darkens the rest. Both ignore any value outside the
 * twelve lamps.
 */
#include "music/metronome/MetronomeBeats.h"

#include <QHBoxLayout>
#include <QLabel>

namespace QMMusic {

namespace {
const int lampCount = 12;
}

MetronomeBeats::MetronomeBeats(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("MetronomeBeats");
    setFixedHeight(60);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(7);
    for (int i = 0; i < lampCount; ++i) {
        auto* lamp = new QLabel;
        lamp->setObjectName("Beat");
        lamp->setFixedSize(50, 50);
        lamp->setEnabled(false);
        lamp->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_lamps.append(lamp);
        layout->addWidget(lamp);
    }
    layout->addStretch(1);
    setLayout(layout);
}

void MetronomeBeats::slotSetBeats(int count)
{
    // A count outside 0 to 12 is ignored, so the shown lamps and m_shown stay as they were; a
    // count of 0 hides every lamp.
    if (count > lampCount || count < 0)
        return;
    m_shown = count;
    for (int i = 0; i < lampCount; ++i)
        m_lamps[i]->setVisible(i < count);
}

void MetronomeBeats::setCurrentBeat(int index)
{
    if (index >= lampCount || index < 0)
        return;
    for (QLabel* lamp : m_lamps)
        lamp->setEnabled(false);
    m_lamps[index]->setEnabled(true);
}

} // namespace QMMusic
