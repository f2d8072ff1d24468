#pragma once

#include "music/chords/views/ChordBaseView.h"

namespace QMMusic {

// A picture of the chord being played, chosen by instrument and
// fingering; mirrored for the left hand, except on the piano, whose
// left-hand picture is one of its own.
class ChordPhotoView : public ChordBaseView
{
    Q_OBJECT
public:
    explicit ChordPhotoView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ChordViewAccess;
    QString photoName(bool leftHanded) const;
};

} // namespace QMMusic
