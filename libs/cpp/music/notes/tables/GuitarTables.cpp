/*
 * Derives the guitar's note tables from the open-string semitones and two measured coordinate
 * sets. The hit centres name a clicked note, and the training points supply drawn positions. Each
 * table is built on first use and kept in a function-local static. noteAt scans the centres in a
 * fixed test order, so where hit boxes overlap, the earliest centre wins. noteOf names notes like
 * "F2#", while noteKeys uses keys like "Fd2".
 */
#include "music/notes/tables/GuitarTables.h"

#include <QRandomGenerator>

#include <algorithm>

namespace QMMusic {
namespace GuitarTables {

namespace {

// Semitones from C0 of the open strings E2, A2, D3, G3, B3 and E4.
const int openSemitone[StringCount] = {28, 33, 38, 43, 47, 52};

// Measured on the fretboard picture, x and y per string; row 0 the open
// strings, rows 1 to 22 the frets, row 23 the body.
const int centreTable[CentresPerString][StringCount][2] = {
    {{104, 132}, {104, 122}, {106, 111}, {110, 98}, {106, 87}, {106, 78}},
    {{141, 133}, {141, 121}, {141, 112}, {139, 100}, {143, 89}, {141, 78}},
    {{182, 136}, {183, 125}, {184, 114}, {183, 102}, {183, 89}, {183, 78}},
    {{223, 134}, {221, 125}, {222, 113}, {223, 100}, {223, 90}, {223, 77}},
    {{261, 136}, {261, 123}, {261, 113}, {262, 101}, {261, 89}, {261, 78}},
    {{300, 139}, {299, 126}, {300, 113}, {300, 102}, {300, 89}, {299, 78}},
    {{336, 138}, {335, 125}, {334, 116}, {335, 105}, {335, 90}, {336, 78}},
    {{370, 140}, {369, 127}, {371, 115}, {371, 102}, {370, 89}, {372, 77}},
    {{403, 140}, {405, 127}, {406, 116}, {405, 103}, {406, 90}, {405, 77}},
    {{438, 140}, {438, 127}, {437, 118}, {438, 102}, {437, 90}, {438, 78}},
    {{470, 142}, {470, 128}, {469, 115}, {471, 103}, {470, 90}, {470, 76}},
    {{500, 141}, {500, 129}, {500, 116}, {500, 104}, {501, 90}, {500, 76}},
    {{532, 143}, {531, 130}, {532, 116}, {532, 102}, {532, 89}, {531, 74}},
    {{558, 143}, {559, 129}, {560, 116}, {559, 104}, {559, 89}, {559, 75}},
    {{586, 143}, {586, 130}, {587, 116}, {587, 102}, {586, 90}, {588, 74}},
    {{613, 144}, {613, 130}, {613, 116}, {613, 104}, {613, 89}, {613, 73}},
    {{638, 145}, {638, 130}, {638, 117}, {638, 103}, {639, 90}, {640, 74}},
    {{662, 144}, {662, 132}, {662, 117}, {662, 102}, {662, 87}, {662, 75}},
    {{684, 146}, {684, 130}, {684, 117}, {684, 104}, {684, 88}, {684, 74}},
    {{707, 146}, {706, 133}, {707, 117}, {707, 104}, {707, 88}, {707, 73}},
    {{729, 146}, {729, 133}, {729, 117}, {728, 104}, {728, 88}, {727, 75}},
    {{748, 147}, {749, 132}, {750, 118}, {749, 102}, {749, 88}, {749, 74}},
    {{768, 148}, {767, 133}, {766, 118}, {768, 103}, {768, 89}, {767, 74}},
    {{787, 149}, {787, 133}, {789, 119}, {788, 103}, {788, 89}, {788, 74}},
};

// The training positions: x per fret, shared by all strings, and y per
// string.
const int pointX[LastFret + 1] = {104, 141, 183, 223, 262, 300, 335, 370, 405, 438, 470, 500,
                                  532, 559, 586, 613, 638, 662, 684, 707, 728, 750, 768};
// Indexed fret first, then string, as are the rows of centreTable.
const int pointY[LastFret + 1][StringCount] = {
    {132, 122, 111, 98, 87, 78},  {133, 121, 112, 100, 89, 78}, {136, 125, 114, 102, 89, 78},
    {134, 125, 113, 100, 90, 77}, {136, 123, 113, 101, 89, 78}, {139, 126, 113, 102, 89, 78},
    {138, 125, 116, 105, 90, 78}, {140, 127, 115, 102, 89, 77}, {140, 127, 116, 103, 90, 77},
    {140, 127, 118, 102, 90, 78}, {142, 128, 115, 103, 90, 76}, {141, 129, 116, 104, 90, 76},
    {143, 130, 116, 102, 89, 74}, {143, 129, 116, 104, 89, 75}, {143, 130, 116, 102, 90, 74},
    {144, 130, 116, 104, 89, 73}, {145, 130, 117, 103, 90, 74}, {144, 132, 117, 102, 87, 75},
    {146, 130, 117, 104, 88, 74}, {146, 133, 117, 104, 88, 73}, {146, 133, 117, 104, 88, 75},
    {147, 132, 118, 102, 88, 74}, {148, 133, 118, 103, 89, 74},
};

// Both tables are indexed by semitone modulo 12; a sharp takes the letter below it, so pitch class
// 6 reads F with sharp set.
const char* const letters[12] = {"C", "C", "D", "D", "E", "F", "F", "G", "G", "A", "A", "B"};
const bool sharp[12] = {false, true, false, true, false, false, true, false, true, false, true, false};

int semitoneOf(int string, int position)
{
    // Any position past LastFret sounds as the open string. For example, string 0 at position 5
    // gives 28 + 5 = 33.
    const int fret = position > LastFret ? 0 : position;
    return openSemitone[string] + fret;
}

QString noteName(int semitone)
{
    // 33 gives pitch class 9 and octave 2, so "A2"; 30 gives "F2#", with the sharp sign after the
    // octave.
    const int pc = semitone % 12;
    return QLatin1String(letters[pc]) + QString::number(semitone / 12) + (sharp[pc] ? QStringLiteral("#") : QString());
}

QVector<Centre> buildCentres()
{
    QVector<Centre> centres;
    for (int string = 0; string < StringCount; ++string) {
        for (int position = 0; position < CentresPerString; ++position) {
            const int* xy = centreTable[position][string];
            // Each centre carries its note already named, so noteAt returns it without working it
            // out again.
            centres.append({QPoint(xy[0], xy[1]), string, position, noteOf(string, position)});
        }
    }
    // Naturals before sharps, lower notes first, then by rising x, the
    // higher string first where two share an x.
    std::stable_sort(centres.begin(), centres.end(), [](const Centre& a, const Centre& b) {
        const int sa = semitoneOf(a.string, a.position);
        const int sb = semitoneOf(b.string, b.position);
        // A natural always comes before a sharp, whatever its pitch, so a natural wins where boxes
        // overlap. For example, string 1 open and string 0 fret 5 are both A2 (33); x 104 is less
        // than x 300, so the open string comes first.
        if (sharp[sa % 12] != sharp[sb % 12])
            return !sharp[sa % 12];
        if (sa != sb)
            return sa < sb;
        if (a.point.x() != b.point.x())
            return a.point.x() < b.point.x();
        // Same pitch and same x: the higher string index comes first.
        return a.string > b.string;
    });
    return centres;
}

BoardFrame::PointMap buildPointMap()
{
    BoardFrame::PointMap points;
    for (int string = 0; string < StringCount; ++string) {
        QVector<QPoint> row;
        // Training points cover only frets 0 to LastFret, the rows of pointX and pointY.
        for (int fret = 0; fret <= LastFret; ++fret)
            row.append(QPoint(pointX[fret], pointY[fret][string]));
        points.insert(string, row);
    }
    return points;
}

QStringList buildKeys()
{
    QStringList keys;
    // One key for each semitone from 28 up to 52 + LastFret, even where several positions share a
    // pitch; for example, 30 gives "Fd2".
    for (int semitone = openSemitone[0]; semitone <= openSemitone[StringCount - 1] + LastFret; ++semitone) {
        const int pc = semitone % 12;
        keys << QLatin1String(letters[pc]) + (sharp[pc] ? QStringLiteral("d") : QString()) + QString::number(semitone / 12);
    }
    return keys;
}

} // namespace

QString noteOf(int string, int position)
{
    // An out-of-range string or position gives an empty name instead of reading past the tables.
    if (string < 0 || string >= StringCount || position < 0 || position >= CentresPerString)
        return QString();
    return noteName(semitoneOf(string, position));
}

const QVector<Centre>& centresInTestOrder()
{
    static const QVector<Centre> centres = buildCentres();
    return centres;
}

QString noteAt(QPoint referencePoint)
{
    // Scans all StringCount times CentresPerString centres in test order; the first hit box that
    // contains the point decides, and no hit gives an empty string.
    for (const Centre& centre : centresInTestOrder()) {
        if (BoardFrame::isNearPoint(centre.point.x(), centre.point.y(), referencePoint))
            return centre.note;
    }
    return QString();
}

const BoardFrame::PointMap& pointMap()
{
    static const BoardFrame::PointMap points = buildPointMap();
    return points;
}

const QStringList& noteKeys()
{
    static const QStringList keys = buildKeys();
    return keys;
}

BoardFrame::Position drawPosition(int min, int max, QRandomGenerator& random)
{
    BoardFrame::Position drawn;
    // The fret is drawn before the string, so with a fixed seed, swapping these two calls changes
    // every drawn sequence. Unlike BoardFrame::drawPosition, the string is drawn evenly from
    // StringCount directly.
    drawn.fret = BoardFrame::drawFret(min, max, LastFret, random);
    drawn.string = int(random.bounded(quint32(StringCount)));
    // drawFret keeps the fret within 0 to LastFret, so at() reads inside the row.
    drawn.point = pointMap().value(drawn.string).at(drawn.fret);
    return drawn;
}

} // namespace GuitarTables
} // namespace QMMusic
