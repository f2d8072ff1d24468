#pragma once

#include "music/chords/views/ChordBaseView.h"

namespace QMMusic {

// The chord as a tablature: one line per string with the fret played on
// it, the T A B label and a double bar; for the piano a key picture in
// greys without names. For the left hand only the label and the bar change
// sides.
class ChordTabView : public ChordBaseView
{
    Q_OBJECT
public:
    explicit ChordTabView(QWidget* parent = nullptr);

protected:
    virtual void drawStringChord(QPainter* painter);
    virtual void drawPianoChord(QPainter* painter);
    void paintEvent(QPaintEvent* event) override;

private:
    friend class ChordViewAccess;
    QString pianoPictureName() const;
};

} // namespace QMMusic
