#pragma once

#include "music/chords/maps/HarmolithFretboardBase.h"

class QButtonGroup;
class QPushButton;

namespace QMMusic {

// The piano's strip: inversion buttons I to VI, of which as many show as
// the chord has notes, and a hidden play button.
class HarmolithInversions : public HarmolithFretboardBase
{
    Q_OBJECT
public:
    explicit HarmolithInversions(QWidget* parent = nullptr);

    // Only logs: an inversion is chosen by its buttons.
    void setFret(const int& position) override;
    // Shows inversions I to count for counts 2 to 6. When the checked
    // inversion disappears, the last shown one is checked and becomes the
    // position, silently: the position always names the checked button.
    void showInversions(int count);

    QPushButton* button(int inversion) const;

public slots:
    void slotFretChanged(int id) override;

private:
    QPushButton* m_buttons[6];
    QButtonGroup* m_group;
};

} // namespace QMMusic
