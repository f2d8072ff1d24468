/*
 * The piano keyboard widget: it paints the board picture with the marked key's picture over it,
 * turns a click into a note and a note into a key mark, and keeps its height tied to its width. A
 * press maps the widget point into board frame coordinates, asks PianoKeys for the note, spells
 * it, marks its key and then emits the note and its sample path. m_strKey is the state that
 * slotSetNote writes and paintEvent reads.
 */
#include "music/notes/PianoBoard.h"

#include "music/notes/BoardParts.h"
#include "music/notes/tables/BoardFrame.h"
#include "music/notes/tables/PianoKeys.h"
#include "QMMultiMedia/AudioPoolPlayer.h"

#include <QMouseEvent>

namespace QMMusic {

PianoBoard::PianoBoard(QWidget* parent)
    : QFrame(parent)
{
    // Sets the volume on the player reached through AudioPoolPlayer::instance(), the same player
    // that playTestSample later sets to the stored volume.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_boardPixmap = QPixmap(QStringLiteral(":/Piano_0@2x.jpg"));
    // The key pictures serve every pixel ratio under their plain names.
    for (int n = 1; n <= PianoKeys::KeyCount; ++n) {
        const QString name = QStringLiteral(":/Piano_%1.png").arg(n);
        // The value equals the key, so paintEvent's lookup gives back the file name, and a key
        // number outside 1..KeyCount gives an empty name and an empty mark.
        m_keyImages.insert(name, name);
    }
    // resizeEvent divides the width by this ratio of the board picture to get the height.
    m_fAspect = BoardFrame::aspect(m_boardPixmap.width(), m_boardPixmap.height());
}

QString PianoBoard::noteAt(int x, int y)
{
    // A widget not yet laid out would divide by zero below.
    if (width() <= 0 || height() <= 0)
        return QString();
    // Scales the widget point into board frame units: a click at half the widget width lands at
    // BoardFrame::Width / 2, whatever the widget's size.
    return PianoKeys::noteAt(double(x) * BoardFrame::Width / width(), double(y) * BoardFrame::Height / height());
}

void PianoBoard::slotSetNote(QString name, int sign)
{
    const int number = PianoKeys::keyNumber(name, sign);
    // A key number of zero or less means the keyboard lacks the note, so the mark is cleared
    // instead of pointing at a missing picture.
    m_strKey = number > 0 ? QString::number(number) : QString();
    update();
}

void PianoBoard::mousePressEvent(QMouseEvent* event)
{
    const QString note = noteAt(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (note.isEmpty())
        return;
    // The key is marked before the signals go out, so receivers that ask currentKey() already see
    // the new key.
    const BoardParts::SpelledNote spelled = BoardParts::spell(note);
    slotSetNote(spelled.name, spelled.sign);
    emit noteChanged(spelled.name, spelled.sign);
    emit noteFileChanged(BoardParts::playSample(QStringLiteral("piano"), spelled));
}

void PianoBoard::paintEvent(QPaintEvent* event)
{
    QPixmap mark;
    // Loaded on every paint: only the name lookup is prepared.
    if (!m_strKey.isEmpty())
        mark = QPixmap(m_keyImages.value(QStringLiteral(":/Piano_%1.png").arg(m_strKey)));
    BoardParts::paint(this, m_boardPixmap, mark);
    QFrame::paintEvent(event);
}

void PianoBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The height follows the width: with m_fAspect 4.0, a width of 800 gives a fixed height of
    // 200.
    setFixedHeight(int(float(width()) / m_fAspect));
}

} // namespace QMMusic
