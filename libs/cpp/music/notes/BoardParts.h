#pragma once

// The parts that every note finder board shares, whatever its class: the
// "Find Note" and "Training" buttons on top, the note a click names and the
// sample it plays, and the picture with its mark.

#include <QString>

class QFrame;
class QPixmap;
class QPushButton;
class QWidget;

namespace QMMusic {
namespace BoardParts {

struct ModeButtons
{
    QPushButton* findNote;
    QPushButton* training;
};

// The two exclusive mode buttons, "Find Note" checked, centred at the top
// of the board, which gets its layout here. The board connects them.
ModeButtons layOutModeButtons(QFrame* board, const QString& findNoteText, const QString& trainingText);

// A note as a board names it ("C4", "C4#" for a sharp) split into its
// name ("C4") and sign (1 for a sharp, 0 otherwise).
struct SpelledNote
{
    QString name;
    int sign;
};
SpelledNote spell(const QString& note);

// Plays the instrument's sample of the note at the note finder's volume and
// returns the file's path.
QString playSample(const QString& instrument, const SpelledNote& note);

// The board picture over the whole widget and, when there is one, the mark
// on it, scaled at the screen's pixel ratio.
void paint(QWidget* board, const QPixmap& picture, QPixmap mark);

} // namespace BoardParts
} // namespace QMMusic
