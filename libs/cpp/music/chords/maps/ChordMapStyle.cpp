/*
 * Builds one Qt style sheet at compile time from adjacent string literals and hands it out as a
 * QString. TV_FRET expands the wooden look, with hover and checked states, for one fret button
 * name and is repeated for Fret1 to Fret4. Plain rules after it add the nut and inlays, the
 * inversion buttons and the settings dialog's sizes. The macros are undefined right after use, so
 * they end with these rules.
 */
#include "music/chords/maps/ChordMapStyle.h"

namespace QMMusic {

namespace {

#define TV_WOOD                                                                                                       \
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(92,58,34), stop:0.5 rgb(70,42,24), stop:1 rgb(52,30,17))"
#define TV_WIRE "border-right: 4px solid qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(150,150,150), " \
                "stop:0.5 rgb(235,235,235), stop:1 rgb(120,120,120));"
// name must be a string literal, since it is pasted between literals. The checked state keeps the
// wire at the right while adding a rounded ring.
#define TV_FRET(name)                                                                                                 \
    "QPushButton#" name " { background: " TV_WOOD "; border: none; " TV_WIRE " border-radius: 0px; } "                \
    "QPushButton#" name ":hover { background: rgb(104,66,40); } "                                                      \
    "QPushButton#" name ":checked { border: 3px solid rgba(255,196,72,235); " TV_WIRE " border-radius: 10px; "        \
    "background: qradialgradient(cx:0.5, cy:0.5, radius:0.8, fx:0.5, fy:0.5, stop:0 rgb(140,96,50), "              \
    "stop:1 rgb(70,42,24)); } "

// The Fret rules after the four TV_FRET blocks repeat those blocks' plain selectors and come
// later, so their properties apply over the blocks' values for the same selector.
const char rules[] =
    TV_FRET("Fret1") TV_FRET("Fret2") TV_FRET("Fret3") TV_FRET("Fret4")
    // The nut: an ivory bar left of the first fret.
    "QPushButton#Fret1 { border-left: 8px solid rgb(236,228,206); } "
    "QPushButton#Fret3 { image: url(:/FretDot.png); } "
    "QPushButton#Fret4 { image: url(:/FretDots.png); } "
    "QPushButton#Inversion { min-width: 44px; min-height: 44px; font-size: 16px; font-weight: bold; "
    "border-radius: 5px; color: lightgray; border: none; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(50,50,50,220), stop:1 rgba(10,10,10,220)); } "
    "QPushButton#Inversion:pressed, QPushButton#Inversion:checked { border: 2px ridge rgb(170,170,170); "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(120,120,120,220), stop:1 rgba(30,30,30,220)); } "
    // Room beside the tuning's notes for the sound button at their right.
    "QDialog#HarmolithSettingsDialog { min-width: 360px; } "
    "QPushButton#TuningSoundButton { min-width: 32px; max-width: 32px; min-height: 32px; max-height: 32px; "
    "border: none; border-image: url(:/TuningSound.png) 0 0 0 0 stretch stretch; } "
    "QPushButton#TuningSoundButton:hover { border-image: url(:/TuningSound_hover.png) 0 0 0 0 stretch stretch; } ";

#undef TV_FRET
#undef TV_WIRE
#undef TV_WOOD

} // namespace

QString chordMapStyleRules()
{
    return QString::fromLatin1(rules);
}

} // namespace QMMusic
