#pragma once

#include "music/chords/maps/PianoCompassItem.h"

namespace QMMusic {

// The compass keyboard, C4 to B6, with a round mark on every key of the
// chord. Its height is a fifth of its width.
class PianoCompassKeyboard : public PianoCompassItem
{
    Q_OBJECT
public:
    explicit PianoCompassKeyboard(QWidget* parent = nullptr);

    // Lays each note's overlay over the bare keyboard, in list order; a
    // note without an overlay marks nothing.
    void setNotes(const QStringList& notes, const QString& name) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace QMMusic
