#pragma once

// The parts that the finder frames and pages share: how a frame joins its
// board and staff, its decorations and layout, its refusal to leave
// training while a run goes on, and its test sample. The string boards use
// them all; the guitar's and the piano's frames, with boards of their own
// classes, take what fits them.

#include "music/notes/DecoratedNotesWidget.h"

#include <QString>

class QFrame;
class QWidget;

namespace QMWidgets {
class Label;
}

namespace QMMusic {

class TonespyBase;
class TonespyMainPage;

namespace StringTonespy {

// The mode buttons switch the frame; the trainer asks the board for notes
// and tells it when a run starts and stops; the board passes on the sample
// it played.
template <class Frame, class Board>
void connectModes(Frame* frame, Board* board, DecoratedNotesWidget* staff)
{
    QObject::connect(board, &Board::traningSelected, frame, &Frame::slotSetTraningMode);
    QObject::connect(board, &Board::findNoteSelected, frame, &Frame::slotSetFindNoteMode);
    QObject::connect(staff, &DecoratedNotesWidget::needNextNote, board, &Board::slotNextNote);
    QObject::connect(staff, &DecoratedNotesWidget::trainingStarted, board, &Board::slotSetInTraining);
    QObject::connect(board, &Board::noteFileChanged, staff, &DecoratedNotesWidget::slotSetCurrentNoteFile);
}

// A note named on either side is shown on the other.
template <class Board>
void connectNotes(Board* board, DecoratedNotesWidget* staff)
{
    QObject::connect(staff, &DecoratedNotesWidget::noteChanged, board, &Board::slotSetNote);
    QObject::connect(board, &Board::noteChanged, staff, &DecoratedNotesWidget::slotShowNote);
}

// A decoration beside the staff: the picture covers the label.
QMWidgets::Label* makeDecoration(const QString& picture, const QString& objectName);

// Left decoration, staff and right decoration in a row above the board.
void layOut(QFrame* frame, QWidget* left, QWidget* staff, QWidget* right, QWidget* board);

// While a training run goes on, Find Note is refused: the "Training"
// button is checked again and the message shown. True when refused.
void showRefusal(QWidget* frame, const QString& title, const QString& text);
template <class Board>
bool refuseWhileTraining(QWidget* frame, Board* board, DecoratedNotesWidget* staff, const QString& title,
                         const QString& text)
{
    if (!staff->isTrainingRunning())
        return false;
    board->selectTrainingButton();
    showRefusal(frame, title, text);
    return true;
}

// Plays a file of the resources folder at the note finder's volume.
void playTestSample(const QString& file);

// The page bar above the finder frame.
void layOutPage(TonespyMainPage* page, TonespyBase* finder);

} // namespace StringTonespy
} // namespace QMMusic
