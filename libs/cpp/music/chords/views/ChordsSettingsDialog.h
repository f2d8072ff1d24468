#pragma once

#include <QDialog>

// The settings of the chord-chart pages. The getters read the store on
// every call and need no dialog object: they are the only readers of the
// three keys.
class ChordsSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    // "KeyVolume": the volume of the chord samples, 0 to 100; 60 when what
    // is stored is no whole number, and clamped to the range.
    static int volume();
    // "KeyLeftHand": whether charts and photos are drawn for the left hand.
    static bool isLeftHand();
    // "KeyDragAndDropContent": 0 drags a chord out as a picture, any other
    // value as a MIDI file; 0 when what is stored is no whole number.
    static int dragAndDropContent();
};
