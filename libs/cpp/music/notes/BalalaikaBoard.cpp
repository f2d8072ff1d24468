/*
 * Balalaika board: it copies note keys and positions from the shared balalaika string table, and
 * finds the note under a point by mapping widget coordinates onto that table's reference frame.
 */
#include "music/notes/BalalaikaBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

BalalaikaBoard::BalalaikaBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Balalaika"), parent)
{
    initNoteTables();
    buildNoteImageMap();
}

void BalalaikaBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::balalaika();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString BalalaikaBoard::noteAt(int x, int y)
{
    return StringBoards::noteAt(StringBoards::balalaika(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
