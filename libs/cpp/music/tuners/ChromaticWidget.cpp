/*
 * Draws the tuner gauge from cached pictures. showNote stores the values it is given and repaints;
 * clearNote repaints the background alone. paintEvent draws the dial, picks a lamp from the
 * frequency range and the deviation bands, and writes the note and frequency in a colour that
 * shows whether the note is in tune. It also records what it drew for tests. The pictures are
 * loaded on demand, scaled to the widget at the current pixel ratio, and dropped on a resize or a
 * change of ratio.
 */
#include "music/tuners/ChromaticWidget.h"

#include "widgets/App.h"

#include <QPainter>

#include <cmath>

namespace QMMusic {

namespace {

// Indexed by Picture, so Sharp3 maps to ":/ChromaticWidget_1_3.png" and Background to the plain
// name.
const char* const kSuffixes[] = {"", "0_0", "1_5", "1_4", "1_3", "1_2", "1_1", "2_5", "2_4", "2_3", "2_2", "2_1"};

QString resourceName(int picture)
{
    return picture == 0 ? QStringLiteral(":/ChromaticWidget.png")
                        : QStringLiteral(":/ChromaticWidget_%1.png").arg(QLatin1String(kSuffixes[picture]));
}

} // namespace

ChromaticWidget::ChromaticWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("ChromaticWidget"));
    // A frequency of 20 lies below the default minimum of 27.5, so the first paint shows the Below
    // lamp with no text.
    showNote(QStringLiteral("C"), 0, 20, -10);
}

void ChromaticWidget::showNote(const QString& note, int octave, float frequency, float deviation)
{
    m_note = note;
    m_octave = octave;
    m_frequency = frequency;
    m_deviation = deviation;
    repaint();
}

void ChromaticWidget::clearNote()
{
    // repaint paints at once, so the flag is set only during that paint.
    m_clearing = true;
    repaint();
    m_clearing = false;
}

const QPixmap& ChromaticWidget::picture(Picture which)
{
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    if (ratio != m_scaledRatio) {
        for (QPixmap& p : m_pixmaps)
            p = QPixmap();
        m_scaledRatio = ratio;
    }
    QPixmap& cached = m_pixmaps[which];
    if (cached.isNull()) {
        const QPixmap loaded(resourceName(which));
        if (!loaded.isNull()) {
            // KeepAspectRatioByExpanding fills the whole widget rectangle. A failed load leaves
            // the cache empty, so the next call tries again and returns a null pixmap meanwhile.
            cached = loaded.scaled(QSize(int(width() * ratio), int(height() * ratio)),
                                   Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        }
    }
    return cached;
}

ChromaticWidget::Picture ChromaticWidget::indicator() const
{
    const float d = m_deviation;
    if (std::isnan(d))
        return Background;
    // The bands are plus or minus 0.65 for in tune, then one unit each. For example, 2.5 gives
    // Sharp3, -0.8 gives Flat5 and 4.2 gives Above.
    if (d >= -0.65f && d <= 0.65f)
        return InTune;
    if (d > 4)
        return Above;
    if (d > 3)
        return Sharp2;
    if (d > 2)
        return Sharp3;
    if (d > 1)
        return Sharp4;
    if (d > 0.65f)
        return Sharp5;
    if (d < -4)
        return Below;
    if (d < -3)
        return Flat2;
    if (d < -2)
        return Flat3;
    if (d < -1)
        return Flat4;
    return Flat5;
}

void ChromaticWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    const int w = width();
    const int h = height();
    m_paintedIndicator.clear();
    m_paintedNoteColour = QColor();
    m_paintedTexts.clear();

    QPainter painter(this);
    painter.setOpacity(0.8f);
    painter.drawPixmap(QRect(0, 0, w, h), picture(Background));
    if (m_clearing)
        return;

    Picture shown;
    // A NaN frequency fails both comparisons and takes the text branch.
    if (minFrequency > m_frequency) {
        shown = Below;
    } else if (m_frequency > maxFrequency) {
        shown = Above;
    } else {
        shown = indicator();
        const QString text = m_note + QString::number(m_octave);
        const bool inTune = m_deviation >= -0.65f && m_deviation <= 0.65f;
        // Red means out of tune, green means an in-tune open string of the instrument, and yellow
        // means any other in-tune note.
        const QColor colour = !inTune ? QColor(255, 0, 0)
                                      : stringNotes.contains(text) ? QColor(0, 255, 0) : QColor(255, 255, 0);
        QFont noteFont = font();
        // For example, a width of 260 gives a 57-pixel note and a 26-pixel frequency line.
        noteFont.setPixelSize(qMax(1, int(w / 4.5)));
        painter.setPen(colour);
        painter.setFont(noteFont);
        painter.drawText(QRect(0, 5, w, h), Qt::AlignHCenter | Qt::AlignTop, text);
        m_paintedNoteColour = colour;

        QFont frequencyFont = font();
        frequencyFont.setPixelSize(qMax(1, w / 10));
        painter.setPen(Qt::gray);
        painter.setFont(frequencyFont);
        const QString frequencyText = QString::number(m_frequency, 'g', 6) + QStringLiteral("Hz");
        painter.drawText(QRect(0, 0, w, h - 3), Qt::AlignHCenter | Qt::AlignBottom, frequencyText);
        m_paintedTexts = QStringList{text, frequencyText};
    }

    // The lamp is drawn fully opaque over the 0.8-opacity dial.
    painter.setOpacity(1.0);
    if (shown != Background) {
        painter.drawPixmap(QRect(0, 0, w, h), picture(shown));
        m_paintedIndicator = QLatin1String(kSuffixes[shown]);
    }
}

void ChromaticWidget::resizeEvent(QResizeEvent* event)
{
    // Dropping the cache makes the next paint rescale each picture to the new size.
    for (QPixmap& p : m_pixmaps)
        p = QPixmap();
    QFrame::resizeEvent(event);
}

} // namespace QMMusic
