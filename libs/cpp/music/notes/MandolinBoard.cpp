/*
 * Fills the mandolin board from the mandolin table in StringBoards and hit-tests clicks through
 * the same table. BoardBase does the drawing, click handling and training.
 */
#include "music/notes/MandolinBoard.h"

#include "music/notes/tables/StringBoards.h"

namespace QMMusic {

MandolinBoard::MandolinBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Mandolin"), parent)
{
    // The order is required: the tables fill m_noteList, and buildNoteImageMap then maps each of
    // its keys.
    initNoteTables();
    buildNoteImageMap();
}

void MandolinBoard::initNoteTables()
{
    const StringBoards::Table& table = StringBoards::mandolin();
    m_noteList = table.noteKeys;
    m_points = table.points;
}

QString MandolinBoard::noteAt(int x, int y)
{
    // The widget point is converted to the reference frame, then looked up in the same table that
    // initNoteTables copied.
    return StringBoards::noteAt(StringBoards::mandolin(), BoardFrame::toReference(QPoint(x, y), width(), height()));
}

} // namespace QMMusic
