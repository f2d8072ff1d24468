#pragma once

#include <QFrame>
#include <QVector>

class QLabel;

namespace QMMusic {

// The row of beat lamps along the top of the metronome: one lamp per beat
// of the bar. A lit lamp is enabled, a dark one disabled; the style sheet
// gives the two states their pictures.
class MetronomeBeats : public QFrame
{
    Q_OBJECT
public:
    explicit MetronomeBeats(QWidget* parent = nullptr);

    void setCurrentBeat(int index);
    int beatsCount() const { return m_shown; }

public slots:
    void slotSetBeats(int count);

private:
    QVector<QLabel*> m_lamps;
    int m_shown = 12;
};

} // namespace QMMusic
