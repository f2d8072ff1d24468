/*
 * Bass board: it copies note keys and positions from the shared bass string table, and finds the
 * note under a point by mapping widget coordinates onto that table's reference frame.
 */
#include "music/notes/BassBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

BassBoard::BassBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Bass"), parent)
{
    initNoteTables();
    buildNoteImageMap();
}

void BassBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::bass();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString BassBoard::noteAt(int x, int y)
{
    return StringBoards::noteAt(StringBoards::bass(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
