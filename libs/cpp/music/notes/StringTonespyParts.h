#pragma once

// The parts that the finder frames and pages of the string boards share:
// how a frame joins its board and staff, its decorations and layout, its
// refusal to leave training while a run goes on, and its test sample.

#include "music/notes/BoardBase.h"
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
template <class Frame>
void connectModes(Frame* frame, BoardBase* board, DecoratedNotesWidget* staff)
{
    QObject::connect(board, &BoardBase::traningSelected, frame, &Frame::slotSetTraningMode);
    QObject::connect(board, &BoardBase::findNoteSelected, frame, &Frame::slotSetFindNoteMode);
    QObject::connect(staff, &DecoratedNotesWidget::needNextNote, board, &BoardBase::slotNextNote);
    QObject::connect(staff, &DecoratedNotesWidget::trainingStarted, board, &BoardBase::slotSetInTraining);
    QObject::connect(board, &BoardBase::noteFileChanged, staff, &DecoratedNotesWidget::slotSetCurrentNoteFile);
}

// A note named on either side is shown on the other.
void connectNotes(BoardBase* board, DecoratedNotesWidget* staff);

// A decoration beside the staff: the picture covers the label.
QMWidgets::Label* makeDecoration(const QString& picture, const QString& objectName);

// Left decoration, staff and right decoration in a row above the board.
void layOut(QFrame* frame, QWidget* left, QWidget* staff, QWidget* right, QWidget* board);

// While a training run goes on, Find Note is refused: the "Training"
// button is checked again and the message shown. True when refused.
bool refuseWhileTraining(QWidget* frame, BoardBase* board, DecoratedNotesWidget* staff, const QString& title,
                         const QString& text);

// Plays a file of the resources folder at the note finder's volume.
void playTestSample(const QString& file);

// The page bar above the finder frame.
void layOutPage(TonespyMainPage* page, TonespyBase* finder);

} // namespace StringTonespy
} // namespace QMMusic
