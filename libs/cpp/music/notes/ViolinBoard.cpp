/*
 * Fills the violin board from the shared string-board table, and answers a click by scaling it
 * into the 800 by 194 reference frame first.
 */
#include "music/notes/ViolinBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

ViolinBoard::ViolinBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Violin"), parent)
{
    // Called from this constructor, so this class's override is the one that runs, and the tables
    // are set before buildNoteImageMap is called.
    initNoteTables();
    buildNoteImageMap();
}

void ViolinBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::violin();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString ViolinBoard::noteAt(int x, int y)
{
    return StringBoards::noteAt(StringBoards::violin(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
