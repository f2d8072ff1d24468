/*
 * Holds the chord a view shows and the drawing helpers that the concrete chord views share.
 * Setters store the chord, instrument and sample note names for subclasses to paint from. A
 * left-button press followed by a move past the platform drag distance calls startDrag. The base
 * paint only clears to white, and subclasses combine drawTitle, drawBoxedTitle and drawFitted in
 * their own paint.
 */
#include "music/chords/views/ChordBaseView.h"

#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordViewsLogging.h"
#include "widgets/App.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace QMMusic {

ChordBaseView::ChordBaseView(QWidget* parent)
    : QWidget(parent)
{
    setToolTip(tr("Drag&Drop this picture to any editor"));
    // The pictures must be there before the first paint.
    registerChordArt();
}

// Only this setter repaints; the instrument and sample setters leave the drawing as it is.
void ChordBaseView::setChord(int index, const QVector<int>& fingering, const QString& name)
{
    qCDebug(lcChordViews) << metaObject()->className() << "chord" << index << name;
    m_chordIndex = index;
    m_chordName = name;
    m_fingering = fingering;
    update();
}

void ChordBaseView::setInstrument(const QString& word)
{
    m_instrument = word;
}

void ChordBaseView::setSampleFiles(const QStringList& files)
{
    qCDebug(lcChordViews) << metaObject()->className() << "samples" << files;
    m_noteNames.clear();
    for (const QString& file : files) {
        // Worked example: "bass_440_Cd4.mp3" gives "Cd4.mp3" after the last underscore, "C#4.mp3"
        // once d becomes #, and "C#4" before the first dot.
        QString note = file.split('_').constLast();
        note.replace('d', '#');
        m_noteNames << note.split('.').constFirst();
    }
}

QString ChordBaseView::pianoPattern() const
{
    QString pattern(12, 'X');
    // Index i and i+12 share one character, so a key pressed in either octave marks it: entries 2
    // and 14 both set character 2. Entries beyond 24 are ignored.
    for (int i = 0; i < 24 && i < m_fingering.size(); ++i) {
        if (m_fingering.at(i) == 0)
            pattern[i % 12] = '0';
    }
    return pattern;
}

bool ChordBaseView::rootIsFlat() const
{
    for (const char* root : {"A b", "B b", "C b", "D b", "E b", "F b", "G b"}) {
        if (m_chordName.startsWith(QLatin1String(root)))
            return true;
    }
    return false;
}

bool ChordBaseView::rootIsBSharpOrESharp() const
{
    return m_chordName.startsWith(QLatin1String("B #")) || m_chordName.startsWith(QLatin1String("E #"));
}

void ChordBaseView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStartPosition = event->localPos().toPoint();
    QWidget::mousePressEvent(event);
}

void ChordBaseView::mouseMoveEvent(QMouseEvent* event)
{
    // Manhattan length, not straight-line: moving 3 right and 2 down counts as 5 against the start
    // distance.
    if ((event->buttons() & Qt::LeftButton)
        && (event->localPos().toPoint() - m_dragStartPosition).manhattanLength() > QApplication::startDragDistance())
        startDrag();
    QWidget::mouseMoveEvent(event);
}

void ChordBaseView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void ChordBaseView::drawTitle(QPainter* painter) const
{
    QFont titleFont = font();
    // Font size grows with height: a 140-pixel view gives 140/7+7 = 27 pixels, and the pen is
    // 140/50 = 2 wide.
    titleFont.setPixelSize(qMax(1, height() / 7 + 7));
    painter->setFont(titleFont);
    painter->setPen(QPen(Qt::black, height() / 50));
    painter->drawText(QRect(0, 0, width(), height()), Qt::AlignHCenter | Qt::AlignTop, m_chordName);
}

void ChordBaseView::drawBoxedTitle(QPainter* painter) const
{
    QFont titleFont = font();
    titleFont.setPixelSize(height() / 7 + 7);
    painter->setFont(titleFont);
    const QFontMetrics metrics = painter->fontMetrics();
    const int tw = metrics.horizontalAdvance(m_chordName);
    // The box is painted between save and restore so drawTitle starts from the earlier pen and
    // brush; the font set above stays in force.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 220));
    painter->drawRect(QRect((width() - tw) / 2, 0, tw, metrics.height()));
    painter->restore();
    drawTitle(painter);
}

void ChordBaseView::drawFitted(QPainter* painter, const QImage& picture) const
{
    if (picture.isNull())
        return;
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    // Scaled in device pixels, then drawn at logical size: at ratio 2 a 100x80 view gets up to
    // 200x160 pixels, which keeps it sharp on dense screens.
    const QImage scaled = picture.scaled(int(width() * ratio), int(height() * ratio), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
    const qreal w = scaled.width() / ratio;
    const qreal h = scaled.height() / ratio;
    painter->drawImage(QRect(int((width() - w) / 2), int((height() - h) / 2), int(w), int(h)), scaled);
}

} // namespace QMMusic
