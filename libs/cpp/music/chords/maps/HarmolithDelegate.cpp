/*
 * Draws each chord map item by hand from the model's DecorationRole image, which is stretched into
 * a rectangle 10 pixels in from the item's edges, whatever the image's own proportions.
 */
#include "music/chords/maps/HarmolithDelegate.h"

#include <QPainter>
#include <QtMath>

namespace QMMusic {

HarmolithDelegate::HarmolithDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
    , m_playPicture(":/Play.png")
{
}

QSize HarmolithDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(128, 128);
}

void HarmolithDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QImage diagram = qvariant_cast<QImage>(index.data(Qt::DecorationRole));
    const QRect r = option.rect;
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->setPen(Qt::NoPen);
    // With RelativeSize the radius is 30% of half the side: 17.7 pixels for a 118-pixel card.
    painter->drawRoundedRect(QRectF(x + 5, y + 5, w - 10, h - 10), 30, 30, Qt::RelativeSize);
    if (!diagram.isNull())
        painter->drawImage(QRectF(x + 10, y + 10, w - 20, h - 20), diagram,
                           QRectF(0, 0, diagram.width(), diagram.height()));

    // For a 128 by 128 item: left x + 64 - 7 = x + 57, top y + 99 (128 / 1.29 = 99.2, cut), and 25
    // by 25 (128 / 5.2 = 24.6, rounded).
    const QRectF playBox(x + w / 2 - w / 18, int(y + h / 1.29), qRound(w / 5.2), qRound(h / 5.2));
    const QRectF playSource(0, 0, m_playPicture.width(), m_playPicture.height());
    if (!m_playPicture.isNull())
        painter->drawImage(playBox, m_playPicture, playSource);
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(QRectF(x, y, w, h), QBrush(QColor(150, 163, 255, 85), Qt::SolidPattern));
        // Drawn a second time so the icon sits above the blue wash.
        if (!m_playPicture.isNull())
            painter->drawImage(playBox, m_playPicture, playSource);
    }
    painter->restore();
}

} // namespace QMMusic
