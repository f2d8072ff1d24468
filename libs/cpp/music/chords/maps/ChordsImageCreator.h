#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

namespace QMMusic {

// Paints one fingering as a chord-box diagram: string lines, five fret
// lines, the lowest fretted position as a number, a ring or a cross above
// the nut for open and muted strings and a dot for each fretted string.
// One painter per string count, and one for the five-string banjo whose
// short first string has no fret lines across it. A fingering holds one
// value per string, left to right: a fret above 0, 0 open, below 0 muted.
// The marks follow the stored hand; lines and labels are never mirrored.
class ChordsImageCreator : public QObject
{
    Q_OBJECT
public:
    explicit ChordsImageCreator(QObject* parent = nullptr);

    void setSize(const QSize& size);
    void setBackgroundColor(const QColor& color) { m_background = color; }
    void setForegroundColor(const QColor& color) { m_foreground = color; }

    QImage createSixStringsImage(const QVector<int>& fingering, const QString& name) const;
    QImage createFiveStringsImage(const QVector<int>& fingering, const QString& name) const;
    QImage createBanjoImage(const QVector<int>& fingering, const QString& name) const;
    QImage createFourStringsImage(const QVector<int>& fingering, const QString& name) const;
    QImage createThreeStringsImage(const QVector<int>& fingering, const QString& name) const;
    // The fingering as tablature, the last string on top; kept for callers
    // that want the numbers instead of a box.
    QImage createTablatureImage(const QVector<int>& fingering, const QString& name) const;

private:
    struct Geometry;
    QImage paint(const QVector<int>& fingering, const QString& name, const Geometry& geometry) const;

    QSize m_size{256, 256};
    QColor m_background = Qt::white;
    QColor m_foreground = Qt::black;
    QRect m_rect{0, 0, 256, 256};
};

} // namespace QMMusic
