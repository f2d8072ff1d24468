#pragma once

#include "music/chords/views/ChordBaseView.h"

#include <QPixmap>

namespace QMMusic {

// The chord chart: for a string instrument a fret box lying on its side
// (strings across, nut at the left, mirrored for the left hand) with dots,
// open-string rings, mute crosses and fret numbers; for the piano a key
// picture that names the pressed keys.
class ChordStandardView : public ChordBaseView
{
    Q_OBJECT
public:
    explicit ChordStandardView(QWidget* parent = nullptr);

protected:
    virtual void drawStringChord(QPainter* painter);
    virtual void drawPianoChord(QPainter* painter);
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ChordViewAccess;
    // The fret box, right-handed, at the screen's pixel ratio.
    QPixmap stringChart() const;
    // Flat roots get the picture with flat names, B # and E # the one that
    // calls C and F so.
    QString pianoPictureName() const;
};

} // namespace QMMusic
