#pragma once

#include "widgets/Label.h"

#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace QMMusic {

class PianoChordsAdviser;
struct ChordDrag;

// One picture of the piano compass: it keeps the chord's notes and name,
// shows a picture composed from resource pictures, and lets the user drag
// the chord out, as the picture under the chord's name or as "Chord.mid",
// as the stored drag content says. A left click that starts no drag is
// reported as clicked().
class PianoCompassItem : public QMWidgets::Label
{
    Q_OBJECT
public:
    explicit PianoCompassItem(QWidget* parent = nullptr);

    // Stores the notes (lowest first, "C4", "D#4") and the chord's name;
    // the keyboard and the staff cards compose their picture from them.
    virtual void setNotes(const QStringList& notes, const QString& name);

    // Not owned; without it no MIDI drag starts.
    void setAdviser(PianoChordsAdviser* adviser) { m_adviser = adviser; }
    PianoChordsAdviser* adviser() const { return m_adviser; }

    QStringList notes() const { return m_notes; }
    QString chordName() const { return m_chordName; }
    // What a drag exports; null until the first chord.
    QPixmap dragPixmap() const { return m_dragPixmap; }
    // What the item shows, at full size.
    QPixmap picture() const { return m_picture; }

    // The drag a move would run: no data when none may start.
    ChordDrag buildChordDrag() const;

    // A resource picture measured in pixels, whatever its name says about
    // its pixel ratio; null when the resources do not hold it.
    static QPixmap loadPicture(const QString& resource);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    void showPicture(const QPixmap& picture);
    void setDragPixmap(const QPixmap& picture) { m_dragPixmap = picture; }

private:
    void startChordDrag();

    QPoint m_dragStartPosition;
    PianoChordsAdviser* m_adviser = nullptr;
    QStringList m_notes;
    QPixmap m_dragPixmap;
    QString m_chordName;
    QPixmap m_picture;
    // Whether the gesture since the last press went past the drag distance.
    bool m_dragged = false;
};

} // namespace QMMusic
