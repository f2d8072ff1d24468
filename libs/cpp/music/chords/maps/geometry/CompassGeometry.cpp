#include "music/chords/maps/geometry/CompassGeometry.h"

namespace QMMusic {
namespace CompassGeometry {

namespace {

const char* const letters = "CDEFGAB";

// The white key index (0 = C4) and whether the note is sharp; false for a
// note that is not on the keyboard.
bool parse(const QString& note, int* white, bool* sharp)
{
    if (note.size() < 2 || note.size() > 3)
        return false;
    const int letter = QString::fromLatin1(letters).indexOf(note.at(0));
    if (letter < 0 || note.at(0).isLower())
        return false;
    const bool isSharp = note.size() == 3;
    if (isSharp && note.at(1) != QLatin1Char('#'))
        return false;
    const QChar digit = note.at(note.size() - 1);
    if (digit < QLatin1Char('4') || digit > QLatin1Char('6'))
        return false;
    if (isSharp && (note.at(0) == QLatin1Char('E') || note.at(0) == QLatin1Char('B')))
        return false;
    *white = (digit.unicode() - '4') * 7 + letter;
    *sharp = isSharp;
    return true;
}

} // namespace

QStringList keyboardNotes()
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QStringList notes;
    for (int octave = 4; octave <= 6; ++octave)
        for (const char* name : names)
            notes << QString::fromLatin1(name) + QString::number(octave);
    return notes;
}

bool isBlackKey(const QString& note)
{
    int white = 0;
    bool sharp = false;
    return parse(note, &white, &sharp) && sharp;
}

QRectF keyRect(const QString& note)
{
    int white = 0;
    bool sharp = false;
    if (!parse(note, &white, &sharp))
        return QRectF();
    if (!sharp)
        return QRectF(white * WhiteKeyWidth, 0, WhiteKeyWidth, KeyboardHeight);
    // A black key stands over the gap after its white key.
    const qreal centre = (white + 1) * WhiteKeyWidth;
    return QRectF(centre - BlackKeyWidth / 2, 0, BlackKeyWidth, BlackKeyLength);
}

QPointF markPoint(const QString& note)
{
    const QRectF key = keyRect(note);
    if (key.isEmpty())
        return QPointF();
    // Near the front end, clear of the black keys on a white key.
    const qreal fromFront = isBlackKey(note) ? 28 : 36;
    return QPointF(key.center().x(), key.bottom() - fromFront);
}

QString overlayName(const QString& note)
{
    QString name = note;
    name.replace(QLatin1Char('#'), QLatin1Char('d'));
    return QStringLiteral("Piano_") + name + QStringLiteral("@2x.png");
}

qreal staffY(int n)
{
    return BaseY - n * StaffSpace / 2;
}

QList<int> staffLines(bool treble)
{
    return treble ? QList<int>{5, 7, 9, 11, 13} : QList<int>{-9, -7, -5, -3, -1};
}

QPointF headCentre(int number, bool second)
{
    return QPointF(second ? SecondHeadX : HeadX, staffY(number));
}

} // namespace CompassGeometry
} // namespace QMMusic
