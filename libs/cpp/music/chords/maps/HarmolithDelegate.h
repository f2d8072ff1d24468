#pragma once

#include <QImage>
#include <QStyledItemDelegate>

namespace QMMusic {

// Paints a chord map item as a white rounded card holding the diagram and a
// play icon; a selected item is washed in translucent blue, the icon on
// top. Every item is 128 by 128.
class HarmolithDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit HarmolithDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QImage m_playPicture;
};

} // namespace QMMusic
