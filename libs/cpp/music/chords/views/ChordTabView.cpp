/*
 * Draws the tablature view. For strings, it draws one horizontal line per fingering entry with the
 * fret written at its middle, plus a T A B label and a double bar that swap sides for the left
 * hand. For the piano, it fits a key picture under a boxed title.
 */
#include "music/chords/views/ChordTabView.h"

#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordsSettingsDialog.h"

#include <QPainter>

namespace QMMusic {

ChordTabView::ChordTabView(QWidget* parent)
    : ChordBaseView(parent)
{
}

void ChordTabView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_instrument == "piano")
        drawPianoChord(&painter);
    else
        drawStringChord(&painter);
}

void ChordTabView::drawStringChord(QPainter* painter)
{
    const int w = width();
    const int h = height();
    const int n = m_fingering.size();
    const int step = (h - 10) / (n + 1);
    const auto y = [step](int i) { return 15 + i * step; };
    const bool leftHanded = ChordsSettingsDialog::isLeftHand();

    drawTitle(painter);

    QFont labelFont = font();
    labelFont.setPixelSize(qMax(1, h / 7 + n / 4));
    painter->setFont(labelFont);
    const Qt::Alignment side = leftHanded ? Qt::AlignLeft : Qt::AlignRight;
    // The label box spans from the first to the last string line, so the three letters centre on
    // the strings.
    painter->drawText(QRect(40, y(1), w - 80, (n - 1) * step), side | Qt::AlignVCenter, "T\nA\nB");
    const int bar = leftHanded ? w - 40 : 40;
    const int second = leftHanded ? w - 44 : 44;
    painter->drawLine(bar, y(1), bar, y(n));
    painter->drawLine(second, y(1), second, y(n));

    QFont numberFont = font();
    numberFont.setPixelSize(qMax(1, h / 7));
    painter->setFont(numberFont);
    for (int i = 1; i <= n; ++i) {
        painter->drawLine(40, y(i), w - 40, y(i));
        // Line i counts from the top, so the last fingering entry is written on the top line and
        // entry 0 on the bottom, as in the standard chart; negative frets get no number.
        const int fret = m_fingering.at(n - i);
        if (fret >= 0)
            painter->drawText(QPoint(w / 2, y(i) + h / 14 - 1), QString::number(fret));
    }
}

QString ChordTabView::pianoPictureName() const
{
    return chordArtFolder() + "b_" + pianoPattern() + ".png";
}

void ChordTabView::drawPianoChord(QPainter* painter)
{
    drawFitted(painter, QImage(pianoPictureName()));
    drawBoxedTitle(painter);
}

} // namespace QMMusic
