/*
 * Banjo board: it copies note keys and positions from the shared banjo string table, and finds the
 * note under a point by mapping widget coordinates onto that table's reference frame.
 */
#include "music/notes/BanjoBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

BanjoBoard::BanjoBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Banjo"), parent)
{
    initNoteTables();
    buildNoteImageMap();
}

void BanjoBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::banjo();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString BanjoBoard::noteAt(int x, int y)
{
    return StringBoards::noteAt(StringBoards::banjo(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
