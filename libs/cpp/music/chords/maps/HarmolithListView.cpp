#include "music/chords/maps/HarmolithListView.h"

#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/maps/ChordsModel.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"
#include "music/chords/views/ChordBaseView_p.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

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
    if ((event->pos() - m_dragStart).manhattanLength() > QApplication::startDragDistance())
        startChordDrag();
}

ChordDrag HarmolithListView::buildChordDrag() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return {};
    const QImage image = qvariant_cast<QImage>(index.data(Qt::DecorationRole));
    if (image.isNull())
        return {};
    const QString name = index.data(Qt::DisplayRole).toString();

    const int w = image.width();
    const int h = image.height();
    // Single-precision factors, products in double, as the pictures have
    // always been laid out.
    const int bandHeight = int(double(0.2f) * h);
    QImage canvas(w, int(double(1.2f) * h), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        QFont font = QApplication::font();
        font.setPixelSize(qMax(1, int(double(0.16f) * h)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, w, bandHeight), Qt::AlignCenter, name);
        painter.drawImage(0, bandHeight, image);
    }
    const QImage scaled = canvas.scaled(qRound(canvas.width() * 0.5), qRound(canvas.height() * 0.5),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ChordDrag drag;
    drag.pixmap = QPixmap::fromImage(scaled);
    if (HarmolithSettingsDialog::dragAndDropContent() == 0) {
        drag.mimeData = std::make_unique<QMimeData>();
        drag.mimeData->setImageData(scaled);
        return drag;
    }

    if (!m_adviser)
        return {};
    const QVector<int> fingering = index.data(ChordsModel::FingeringRole).value<QVector<int>>();
    const QStringList names = m_adviser->noteNamesOfFingering(fingering);
    if (names.isEmpty())
        return {};
    const QString path = writeChordMidiFile(names, m_instrument);
    if (path.isEmpty())
        return {};
    drag.mimeData = std::make_unique<QMimeData>();
    drag.mimeData->setUrls({QUrl::fromLocalFile(path)});
    paintMidiBand(drag.pixmap);
    return drag;
}

void HarmolithListView::startChordDrag()
{
    ChordDrag drag = buildChordDrag();
    if (!drag.mimeData)
        return;
    runChordDrag(this, std::move(drag.mimeData), drag.pixmap);
}

} // namespace QMMusic
