#pragma once

// The layout of the piano compass pictures, in image pixels: the keyboard
// seen from above (C4 to B6) and the two staff cards, which share one
// vertical scale so that one set of note pictures serves both.

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace QMMusic {
namespace CompassGeometry {

// Keyboard picture: 21 white keys, C4 to B6.
constexpr int KeyboardWidth = 1260;
constexpr int KeyboardHeight = 252;
constexpr int WhiteKeys = 21;
constexpr qreal WhiteKeyWidth = qreal(KeyboardWidth) / WhiteKeys;
constexpr qreal BlackKeyWidth = 36;
constexpr qreal BlackKeyLength = 156;
// Radius of the round mark on a key.
constexpr qreal MarkRadius = 17;

// The 36 notes of the keyboard, C4, C#4, D4 ... B6, sharps with "#".
QStringList keyboardNotes();
// Whether a keyboard note is a black key.
bool isBlackKey(const QString& note);
// A key's outline; an empty rectangle for a note not on the keyboard.
QRectF keyRect(const QString& note);
// The centre of a key's mark, near its front end.
QPointF markPoint(const QString& note);
// The resource name of a note's overlay without ":/": "Piano_Cd4@2x.png".
QString overlayName(const QString& note);

// Staff cards and note pictures.
constexpr int CardSize = 480;
// Number 0 sits at BaseY; each number is half a staff space higher.
constexpr qreal BaseY = 324;
constexpr qreal StaffSpace = 24;
constexpr int HighestNumber = 23;
constexpr int LowestNumber = 1;
// Head size and places: an ordinary head, a second-note head one head
// width to the right.
constexpr qreal HeadWidth = 32;
constexpr qreal HeadHeight = StaffSpace;
constexpr qreal HeadX = 224;
constexpr qreal SecondHeadX = HeadX + HeadWidth;
constexpr qreal StaffLeft = 36;
constexpr qreal StaffRight = CardSize - 36;

// The y of number n on either card.
qreal staffY(int n);
// The five line numbers of the treble card (5 to 13) or the bass card (-9 to -1).
QList<int> staffLines(bool treble);
// The centre of the head of a note picture.
QPointF headCentre(int number, bool second);

} // namespace CompassGeometry
} // namespace QMMusic
