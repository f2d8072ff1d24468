#pragma once

#include <QFrame>

namespace QMMusic {

// The strip under a chord map that chooses where the chord is fingered: a
// fret position on a string instrument, an inversion on the piano. It keeps
// the position and reports a change with fretChanged.
class HarmolithFretboardBase : public QFrame
{
    Q_OBJECT
public:
    explicit HarmolithFretboardBase(QWidget* parent = nullptr);

    int fret() const { return m_fret; }
    virtual void setFret(const int& position) = 0;

signals:
    void fretChanged(int position);
    void play();

public slots:
    virtual void slotFretChanged(int id);

protected:
    int m_fret = 1;
};

} // namespace QMMusic
