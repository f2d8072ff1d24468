/*
 * Fills the ukulele board from the shared string-board table, and answers a click by scaling it
 * into the 800 by 194 reference frame first.
 */
#include "music/notes/UkuleleBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

UkuleleBoard::UkuleleBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Ukulele"), parent)
{
    // Called from this constructor, so this class's override is the one that runs, and the tables
    // are set before buildNoteImageMap is called.
    initNoteTables();
    buildNoteImageMap();
}

void UkuleleBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::ukulele();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString UkuleleBoard::noteAt(int x, int y)
{
    return StringBoards::noteAt(StringBoards::ukulele(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
