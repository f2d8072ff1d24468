#pragma once

#include "music/chords/maps/PianoCompassItem.h"

#include <QMap>

namespace QMMusic {

// A staff card of the compass: the chord's note pictures laid over the
// card's staff picture. Notes next to the last ordinary head take the
// second-note pictures, set one head to the right.
class PianoCompassPage : public PianoCompassItem
{
    Q_OBJECT
public:
    explicit PianoCompassPage(QWidget* parent = nullptr);

    // Draws the chord; a chord whose first note does not begin with a
    // capital note letter, or no note at all, keeps the card as it is.
    void setNotes(const QStringList& notes, const QString& name) override;

protected:
    // Loads the staff picture and every note picture the card can use.
    void loadPictures(const QString& staffResource, bool treble);

    // Picture key ("note_f_3") to picture.
    QMap<QString, QPixmap> m_notePixmaps;
    QPixmap m_staffPixmap;
    bool m_treble = true;
};

// The treble card.
class PianoCompassViolin : public PianoCompassPage
{
    Q_OBJECT
public:
    explicit PianoCompassViolin(QWidget* parent = nullptr);
};

// The bass card.
class PianoCompassBass : public PianoCompassPage
{
    Q_OBJECT
public:
    explicit PianoCompassBass(QWidget* parent = nullptr);
};

} // namespace QMMusic
