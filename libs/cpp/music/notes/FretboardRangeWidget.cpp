/*
 * Lays the fret buttons above the range bar, between two number labels, and keeps the three in
 * step. The range bar drives them: both its moves and its final changes update the labels and the
 * fret buttons. A fret click goes to the range bar, which reports back through the same signals.
 * slotPostionsMoved emits postionsChanged again, and the range bar's postionsChanged is also
 * forwarded directly, so one change can reach listeners twice.
 */
#include "music/notes/FretboardRangeWidget.h"

#include "music/notes/FretsBar.h"
#include "music/notes/RangeBar.h"
#include "music/notes/tables/SettingsClamps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

QString bigNumber(int n)
{
    // The labels show rich text, so the number is a centred heading.
    return "<CENTER><H1>" + QString::number(n) + "</H1></CENTER>";
}

} // namespace

FretboardRangeWidget::FretboardRangeWidget(const QString& instrument, QWidget* parent)
    : QFrame(parent)
{
    setObjectName("FretboardRangeWidget");
    setFixedHeight(120);
    m_pFretsBar = new FretsBar(instrument);
    m_pRangeBar = new RangeBar;
    m_pLeftLabel = new QLabel;
    m_pLeftLabel->setFixedSize(40, 80);
    m_pRightLabel = new QLabel;
    m_pRightLabel->setFixedSize(40, 80);

    connect(m_pRangeBar, &RangeBar::postionsMoved, this, &FretboardRangeWidget::slotPostionsMoved);
    connect(m_pRangeBar, &RangeBar::postionsChanged, this, &FretboardRangeWidget::postionsChanged);
    connect(m_pRangeBar, &RangeBar::postionsMoved, m_pFretsBar, &FretsBar::slotPostionsMoved);
    connect(m_pRangeBar, &RangeBar::postionsChanged, this, &FretboardRangeWidget::slotPostionsMoved);
    connect(m_pRangeBar, &RangeBar::postionsChanged, m_pFretsBar, &FretsBar::slotPostionsMoved);
    connect(m_pFretsBar, &FretsBar::fretClicked, m_pRangeBar, &RangeBar::slotFretClicked);

    auto* bars = new QVBoxLayout;
    bars->setSpacing(0);
    bars->addStretch(1);
    bars->addWidget(m_pFretsBar);
    bars->addWidget(m_pRangeBar);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_pLeftLabel);
    layout->addLayout(bars);
    layout->addWidget(m_pRightLabel);
    setLayout(layout);

    // The starting range is frets 0 to 11, kept within the 22 visible frets. This emits
    // postionsChanged during construction, before any outside connection can exist.
    setPositions(0, 11);
}

void FretboardRangeWidget::setFretsCount(int n)
{
    // The count is stored so that later setPositions calls clamp to it. The current range is not
    // clamped again here.
    m_nVisibleFrets = n;
    m_pFretsBar->setFretsCount(n);
    m_pRangeBar->setFretsCount(n);
}

int FretboardRangeWidget::fretsCount() const
{
    return m_pFretsBar->fretsCount();
}

void FretboardRangeWidget::setPositions(int left, int right)
{
    // The clamped pair goes to the fret buttons, the range bar and the labels, so all three show
    // the same range.
    const FretRange range = clampFretRange(left, right, m_nVisibleFrets);
    m_pFretsBar->slotPostionsMoved(range.left, range.right);
    m_pRangeBar->setPositions(range.left, range.right);
    slotPostionsMoved(range.left, range.right);
}

void FretboardRangeWidget::slotPostionsMoved(int nLeft, int nRight)
{
    m_pLeftLabel->setText(bigNumber(nLeft));
    // The right label shows the fret after the last one: the range 0 to 11 shows 0 and 12.
    m_pRightLabel->setText(bigNumber(nRight + 1));
    emit postionsChanged(nLeft, nRight);
}

} // namespace QMMusic
