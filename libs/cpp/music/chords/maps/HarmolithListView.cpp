/*
 * Starts a chord export when the left button moves far enough from where it was pressed. The drag
 * carries the current item, which buildChordDrag reads from the model's roles and startChordDrag
 * hands to runChordDrag.
 */
#include "music/chords/maps/HarmolithListView.h"

#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/maps/ChordMapDrag.h"
#include "music/chords/maps/ChordsModel.h"
#include "music/chords/views/ChordExport.h"

#include <QApplication>
#include <QMouseEvent>

namespace QMMusic {

HarmolithListView::HarmolithListView(QWidget* parent)
    : QListView(parent)
{
    setObjectName("IconView");
}

void HarmolithListView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->pos();
    QListView::mousePressEvent(event);
}

void HarmolithListView::mouseMoveEvent(QMouseEvent* event)
{
    // The view's own drag and drag selection never run.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Manhattan distance is |dx| + |dy|: with a start distance of 10, a move of 6 right and 5 down
    // starts the drag.
    if ((event->pos() - m_dragStart).manhattanLength() > QApplication::startDragDistance())
        startChordDrag();
}

ChordDrag HarmolithListView::buildChordDrag() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return {};
    const QVector<int> fingering = index.data(ChordsModel::FingeringRole).value<QVector<int>>();
    // Without an adviser the note list is empty.
    const QStringList names = m_adviser ? m_adviser->noteNamesOfFingering(fingering) : QStringList();
    return chordMapDrag(qvariant_cast<QImage>(index.data(Qt::DecorationRole)), index.data(Qt::DisplayRole).toString(),
                        names, m_instrument);
}

void HarmolithListView::startChordDrag()
{
    ChordDrag drag = buildChordDrag();
    if (!drag.mimeData)
        return;
    // The mime data is moved into the call.
    runChordDrag(this, std::move(drag.mimeData), drag.pixmap);
}

} // namespace QMMusic
