/*
 * Draws the guitar fretboard picture, turns clicks into named, marked and played notes, and picks
 * the positions marked in training. BoardFrame converts between widget and reference coordinates
 * in both directions, and GuitarTables holds the reference points of each string in fret order. A
 * training draw first stores the marked widget point, then names the note by hit-testing that same
 * point, so the mark and the reported note always agree. A file-level fixed draw, set through
 * Detail::setNextGuitarDraw, replaces one draw and is then cleared.
 */
#include "music/notes/GuitarBoard.h"
#include "music/notes/GuitarBoard_p.h"

#include "music/notes/BoardParts.h"
#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/GuitarTables.h"
#include "music/notes/tables/MarkMask.h"
#include "music/notes/tables/NoteSpelling.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QMouseEvent>
#include <QPushButton>

namespace QMMusic {

namespace {

// One pending draw; set says whether it is waiting to be used.
struct FixedDraw
{
    bool set = false;
    int string = 0;
    int fret = 0;
};

FixedDraw& nextDraw()
{
    // This static is shared by every GuitarBoard in the process.
    static FixedDraw fixed;
    return fixed;
}

} // namespace

namespace Detail {

void setNextGuitarDraw(int string, int fret)
{
    nextDraw() = {true, string, fret};
}

} // namespace Detail

GuitarBoard::GuitarBoard(QWidget* parent)
    : QFrame(parent)
{
    // This sets the shared player's volume when the board is built; playSample resets it from the
    // settings on each click.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_boardPixmap = QPixmap(QStringLiteral(":/Guitar_0@2x.jpg"));
    for (const QString& key : GuitarTables::noteKeys())
        m_noteImages.insert(QStringLiteral(":/Guitar_%1.png").arg(key), QStringLiteral(":/Guitar_") + key + QStringLiteral("@2x.png"));
    m_points = GuitarTables::pointMap();
    // This aspect fixes the widget's height in resizeEvent.
    m_fAspect = BoardFrame::aspect(m_boardPixmap.width(), m_boardPixmap.height());

    const BoardParts::ModeButtons buttons = BoardParts::layOutModeButtons(this, tr("Find Note"), tr("Training"));
    m_pTrainingButton = buttons.training;
    // Only clicked is connected, so the setChecked call in selectTrainingButton emits neither
    // signal.
    connect(m_pTrainingButton, &QPushButton::clicked, this, &GuitarBoard::traningSelected);
    connect(buttons.findNote, &QPushButton::clicked, this, &GuitarBoard::findNoteSelected);
}

QString GuitarBoard::noteAt(int x, int y)
{
    // A widget with zero width or height names no note instead of being mapped to the reference
    // frame.
    if (width() <= 0 || height() <= 0)
        return QString();
    return GuitarTables::noteAt(BoardFrame::toReference(QPoint(x, y), width(), height()));
}

bool GuitarBoard::isNearPoint(const int& x, const int& y, const QPoint& p)
{
    return BoardFrame::isNearPoint(x, y, p);
}

QPixmap GuitarBoard::maskedPixmap(const QPixmap& pixmap)
{
    return MarkMask::maskedToBand(pixmap, m_nMarkedX, width(), QMWidgets::App::devicePixelRatio());
}

void GuitarBoard::selectTrainingButton()
{
    m_pTrainingButton->setChecked(true);
}

void GuitarBoard::slotSetNote(QString name, int sign)
{
    m_strNote = NoteSpelling::keyFor(name, sign);
    update();
}

void GuitarBoard::slotSetInTraining(bool inTraining)
{
    m_bInTraining = inTraining;
}

void GuitarBoard::slotNextNote()
{
    BoardFrame::Position drawn;
    FixedDraw& fixed = nextDraw();
    // The fixed draw is used only if the string is between 0 and StringCount − 1 and the fret
    // between 0 and LastFret. Otherwise a random position is drawn within the stored guitar range.
    if (fixed.set && fixed.string >= 0 && fixed.string < GuitarTables::StringCount && fixed.fret >= 0
        && fixed.fret <= GuitarTables::LastFret) {
        drawn.string = fixed.string;
        drawn.fret = fixed.fret;
        // The string's points are in fret order, so the fret number indexes them directly.
        drawn.point = m_points.value(fixed.string).at(fixed.fret);
    } else {
        drawn = GuitarTables::drawPosition(TonespySettingsDialog::minGuitarRange(),
                                           TonespySettingsDialog::maxGuitarRange(), BoardFrame::trainingRandom());
    }
    // The fixed draw is cleared whether or not it was used, so one that is out of range is dropped
    // and the next draw is random.
    fixed.set = false;

    // The drawn reference point is converted to widget pixels at the current size and stored. A
    // later resize does not change the stored values.
    const QPoint marked = BoardFrame::toWidget(drawn.point, width(), height());
    m_nMarkedX = marked.x();
    m_nMarkedY = marked.y();
    const BoardParts::SpelledNote spelled = BoardParts::spell(noteAt(m_nMarkedX, m_nMarkedY));
    slotSetNote(spelled.name, spelled.sign);
    emit noteChanged(spelled.name, spelled.sign);
}

void GuitarBoard::mousePressEvent(QMouseEvent* event)
{
    // In training a click goes to the default frame handling and names no note.
    if (m_bInTraining) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The pointer position is rounded to the nearest whole pixel before the hit test.
    const QString note = noteAt(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // A click that misses every note does nothing: no mark, no signal and no sound.
    if (note.isEmpty())
        return;
    const BoardParts::SpelledNote spelled = BoardParts::spell(note);
    slotSetNote(spelled.name, spelled.sign);
    emit noteChanged(spelled.name, spelled.sign);
    // The sample's path is emitted so the staff can take the current note file.
    emit noteFileChanged(BoardParts::playSample(QStringLiteral("guitar"), spelled));
}

void GuitarBoard::paintEvent(QPaintEvent* event)
{
    QPixmap mark;
    if (!m_strNote.isEmpty()) {
        // The @2x path is found through the 1x key. An unknown key gives an empty path, and so a
        // null pixmap and no mark.
        mark = QPixmap(m_noteImages.value(QStringLiteral(":/Guitar_%1.png").arg(m_strNote)));
        // In training only the band around the marked point is left visible.
        if (!mark.isNull() && m_bInTraining)
            mark = maskedPixmap(mark);
    }
    BoardParts::paint(this, m_boardPixmap, mark);
    QFrame::paintEvent(event);
}

void GuitarBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The height follows the width through the picture's aspect: with an aspect of 4.0, a width of
    // 800 fixes the height at 200.
    setFixedHeight(int(float(width()) / m_fAspect));
}

} // namespace QMMusic
