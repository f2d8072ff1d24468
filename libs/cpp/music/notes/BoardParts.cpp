/*
 * Builds the pieces every note board shares: the centred pair of exclusive mode buttons, the split
 * of a board's note name into name and sign, playback of a note's sample, and the painting of the
 * picture with its mark. A board calls layOutModeButtons once while it is built, spell on each
 * click or training draw, playSample on a click, and paint from its paintEvent.
 */
#include "music/notes/BoardParts.h"

#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/NoteSpelling.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QPainter>
#include <QPushButton>

namespace QMMusic {
namespace BoardParts {

namespace {

// The object name lets the style sheet draw the two buttons as the left and right halves of one
// dual button.
QPushButton* makeModeButton(const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setCheckable(true);
    button->setMinimumSize(96, 32);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

ModeButtons layOutModeButtons(QFrame* board, const QString& findNoteText, const QString& trainingText)
{
    ModeButtons buttons;
    buttons.findNote = makeModeButton(findNoteText, "DualButtonLeft");
    buttons.training = makeModeButton(trainingText, "DualButtonRight");
    // Find Note starts checked, which matches a board that starts out of training.
    buttons.findNote->setChecked(true);

    // The group is parented to the board, so it lives as long as the board does. Being exclusive,
    // checking one button unchecks the other.
    auto* group = new QButtonGroup(board);
    group->setExclusive(true);
    group->addButton(buttons.training);
    group->addButton(buttons.findNote);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The stretches on both sides centre the pair, and the stretch under the row keeps it at the
    // top of the board.
    row->addStretch(1);
    row->addWidget(buttons.findNote);
    row->addWidget(buttons.training);
    row->addStretch(1);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addStretch(1);
    board->setLayout(layout);
    return buttons;
}

SpelledNote spell(const QString& note)
{
    // left(2) keeps the letter and the octave: "C4#" gives {"C4", 1} and "E2" gives {"E2", 0}.
    return {note.left(2), note.endsWith(QLatin1Char('#')) ? 1 : 0};
}

QString playSample(const QString& instrument, const SpelledNote& note)
{
    // The sample key is the letter, then "d" for a sharp, then the octave: {"C4", 1} gives "Cd4"
    // and {"E2", 0} gives "E2".
    const QString key = note.name.left(1) + (note.sign ? QStringLiteral("d") : QString()) + note.name.mid(1, 1);
    const QString path = NoteSpelling::samplePath(QMWidgets::App::instance()->resourcesPath(), instrument, key);
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    // The volume is read again on every play, so a changed setting applies to the next click.
    player->setVolume(TonespySettingsDialog::volume());
    player->play(path);
    return path;
}

void paint(QWidget* board, const QPixmap& picture, QPixmap mark)
{
    QPainter painter(board);
    const QRect whole(0, 0, board->width(), board->height());
    if (!picture.isNull())
        painter.drawPixmap(whole, picture);
    if (!mark.isNull()) {
        const qreal r = QMWidgets::App::devicePixelRatio();
        // The mark is scaled to physical pixels and then drawn into the whole logical rectangle.
        // At ratio 2, an 800 x 194 board fits the mark within 1600 x 388.
        mark = mark.scaled(int(board->width() * r), int(board->height() * r), Qt::KeepAspectRatio,
                           Qt::SmoothTransformation);
        painter.drawPixmap(whole, mark);
    }
}

} // namespace BoardParts
} // namespace QMMusic
