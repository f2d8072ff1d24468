/*
 * Fills the viola board from the shared string-board table, and answers a click by scaling it into
 * the 800 by 194 reference frame first.
 */
#include "music/notes/ViolaBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

ViolaBoard::ViolaBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Viola"), parent)
{
    // Called from this constructor, so this class's override is the one that runs, and the tables
    // are set before buildNoteImageMap is called.
    initNoteTables();
    buildNoteImageMap();
}

void ViolaBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::viola();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString ViolaBoard::noteAt(int x, int y)
{
    return StringBoards::noteAt(StringBoards::viola(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
