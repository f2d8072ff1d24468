#pragma once

#include "music/chords/maps/HarmolithFretboardBase.h"

class QButtonGroup;
class QPushButton;

namespace QMMusic {

// A row of fret buttons, frets 1 to 17 shown (18 to 22 exist hidden). The
// starting fret follows the instrument word the page hands over; without
// one, the application's name decides.
class HarmolithFretboard : public HarmolithFretboardBase
{
    Q_OBJECT
public:
    explicit HarmolithFretboard(QWidget* parent = nullptr);

    // Checks the instrument's starting fret and takes it as the position,
    // emitting nothing: guitar 1, ukulele and balalaika 3, mandolin, bass
    // and banjo 2.
    void setInstrument(const QString& word);

    // Checks the fret's button (also a hidden one) for 1 to 22; stores and
    // emits every value.
    void setFret(const int& position) override;

    QPushButton* button(int fret) const;

public slots:
    void slotFretChanged(int id) override;

private:
    bool startAt(const QString& text, bool lowerCase);

    QPushButton* m_buttons[22];
    QButtonGroup* m_group;
};

} // namespace QMMusic
