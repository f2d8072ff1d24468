/*
 * Builds, once each, the note-finder tables of seven stringed boards: for each instrument the
 * picture keys of its range, training points per string, string lines and the hit centres a press
 * is tested against. Pitches are semitones counted from C0. A string line names each of its
 * centres by adding that centre's fret to the string's open semitone, with body centres taking the
 * line's first fret. inTestOrder then sorts the named centres naturals first, then by pitch, while
 * the mandolin lists its centres by hand in test order. noteAt walks a table's centres and returns
 * the note of the first one near the point.
 */
#include "music/notes/tables/StringBoards.h"

#include <algorithm>

namespace QMMusic {
namespace StringBoards {

namespace {

// Notes are counted in semitones from C0, so octave(4) + G is 55.
constexpr int C0 = 0;
constexpr int octave(int n) { return C0 + 12 * n; }
// Semitones of the naturals above C.
enum : int { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 };

// Hit names mark a sharp with a trailing '#', as in 'C4#'.
bool isSharp(const QString& hitNote)
{
    return hitNote.endsWith(QLatin1Char('#'));
}

// Expects a hit name made of a letter A-G, an octave digit and an optional '#': 'C4#' gives 48 + 0
// + 1 = 49.
int semitoneOf(const QString& hitNote)
{
    // Ordered A to G so that the letter minus 'A' indexes it.
    static const int letters[] = {A, B, C, D, E, F, G};
    const int letter = letters[hitNote.at(0).toLatin1() - 'A'];
    return octave(hitNote.at(1).digitValue()) + letter + (isSharp(hitNote) ? 1 : 0);
}

// A press tests the naturals from the lowest up, then the sharps from the
// lowest up; the centres of one note keep the order they were given in.
QVector<HitCentre> inTestOrder(QVector<HitCentre> centres)
{
    // Naturals sort before sharps, then lower semitones come first. stable_sort keeps the centres
    // of one note in the order the strings and positions produced them, and that order decides
    // which centre a press meets first.
    std::stable_sort(centres.begin(), centres.end(), [](const HitCentre& a, const HitCentre& b) {
        const bool sharpA = isSharp(a.note);
        const bool sharpB = isSharp(b.note);
        if (sharpA != sharpB)
            return !sharpA;
        return semitoneOf(a.note) < semitoneOf(b.note);
    });
    return centres;
}

// The centres of the strings: a fretted centre names the string's open
// note raised by its fret, a body centre the note of the string's first
// position.
QVector<HitCentre> centresOf(const QVector<StringLine>& strings)
{
    QVector<HitCentre> centres;
    for (const StringLine& line : strings) {
        // The last bodyCentres entries of a line lie over the body; the ones before them are
        // positions from firstFret upward.
        const int fretted = line.centres.size() - line.bodyCentres;
        for (int i = 0; i < line.centres.size(); ++i) {
            // On the ukulele's G4 line (16 positions, 4 body centres), index 3 names hitName(58),
            // 'A4#', and indices 16 to 19 all name G4.
            const int fret = i < fretted ? line.firstFret + i : line.firstFret;
            centres.append({line.centres.at(i), hitName(line.openSemitone + fret)});
        }
    }
    return centres;
}

// Every key from the lowest to the highest semitone, in semitone order or
// sorted as text.
QStringList chromaticKeys(int lowest, int highest, bool asText)
{
    // Keys are picture spellings from keyOf, so 'C4#' becomes 'Cd4'.
    QStringList keys;
    for (int s = lowest; s <= highest; ++s)
        keys.append(keyOf(hitName(s)));
    // Text sorting puts digits before lower-case letters, so 'A4' comes before 'Ad3' and every A
    // key comes before any B key.
    if (asText)
        keys.sort();
    return keys;
}

// Packs one string: its open semitone, the fret of its first centre, its centres in position
// order, and how many trailing centres lie over the body.
StringLine line(int open, int firstFret, QVector<QPoint> centres, int bodyCentres)
{
    StringLine l;
    l.openSemitone = open;
    l.firstFret = firstFret;
    l.centres = std::move(centres);
    l.bodyCentres = bodyCentres;
    return l;
}

// Points that share the x of a position, one row of y per string.
BoardFrame::PointMap sharedX(const QVector<int>& xs, const QVector<QVector<int>>& ys)
{
    // Row r becomes the point list of string r; every row needs at least as many y values as there
    // are xs.
    BoardFrame::PointMap points;
    for (int row = 0; row < ys.size(); ++row) {
        QVector<QPoint> list;
        for (int i = 0; i < xs.size(); ++i)
            list.append(QPoint(xs.at(i), ys.at(row).at(i)));
        points[row] = list;
    }
    return points;
}

Table makeUkulele()
{
    Table t;
    t.instrument = QStringLiteral("Ukulele");
    // C4 to C6, 25 keys, left in semitone order.
    t.noteKeys = chromaticKeys(octave(4) + C, octave(6) + C, false);
    // Sixteen positions per string, the open string and frets 1 to 15; row 0 is the G4 string,
    // matching strings[0] below.
    t.points = sharedX({92, 150, 200, 250, 300, 340, 380, 420, 457, 495, 525, 555, 585, 615, 640, 665},
                       {{142, 139, 142, 144, 142, 142, 144, 142, 144, 149, 149, 144, 149, 144, 149, 144},
                        {119, 119, 114, 119, 114, 114, 119, 119, 119, 119, 119, 119, 119, 119, 119, 119},
                        {89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89, 89},
                        {67, 69, 67, 67, 64, 67, 64, 64, 64, 64, 64, 64, 64, 64, 64, 64}});
    // Each line holds its 16 position centres and then 4 body centres that name the open note;
    // some centres differ from the training points by a few units.
    t.strings = {
        line(octave(4) + G, 0,
             {{92, 142}, {150, 139}, {200, 142}, {250, 144}, {300, 142}, {340, 142}, {380, 144}, {420, 142},
              {455, 144}, {490, 149}, {525, 149}, {555, 144}, {585, 149}, {615, 144}, {640, 149}, {665, 144},
              {785, 150}, {762, 150}, {735, 150}, {702, 150}},
             4),
        line(octave(4) + C, 0,
             {{92, 119}, {148, 119}, {200, 114}, {250, 119}, {295, 114}, {340, 114}, {380, 119}, {420, 119},
              {460, 119}, {492, 119}, {525, 119}, {557, 119}, {585, 119}, {615, 119}, {638, 119}, {665, 119},
              {696, 120}, {734, 120}, {765, 120}, {783, 120}},
             4),
        line(octave(4) + E, 0,
             {{92, 89}, {150, 89}, {200, 89}, {250, 89}, {300, 89}, {340, 89}, {380, 89}, {420, 89},
              {457, 89}, {495, 89}, {525, 89}, {555, 89}, {587, 89}, {615, 89}, {640, 89}, {665, 89},
              {785, 92}, {762, 92}, {735, 92}, {702, 92}},
             4),
        line(octave(4) + A, 0,
             {{92, 67}, {150, 69}, {200, 67}, {250, 67}, {300, 64}, {340, 67}, {380, 64}, {420, 64},
              {455, 64}, {495, 64}, {526, 64}, {555, 64}, {585, 64}, {615, 64}, {640, 64}, {670, 64},
              {785, 62}, {762, 62}, {735, 62}, {702, 62}},
             4),
    };
    // noteAt reads only these ordered centres, not the string lines.
    t.centres = inTestOrder(centresOf(t.strings));
    return t;
}

// Violin and viola share the picture: the same points and centres, their
// notes a fifth apart.
Table makeBowed(const QString& instrument, int lowestOpen)
{
    Table t;
    t.instrument = instrument;
    t.fretted = false;
    // A range of 28 semitones from the lowest open note: G3 to B5 for the violin, C3 to E5 for the
    // viola.
    t.noteKeys = chromaticKeys(lowestOpen, lowestOpen + 3 * 7 + 7, true);
    // Eight positions per string, shared by all four strings: the open string and seven semitone
    // steps.
    const QVector<int> xs = {185, 246, 304, 365, 423, 475, 529, 581};
    t.points = sharedX(xs, {{114, 121, 119, 121, 122, 124, 125, 125},
                            {97, 101, 100, 101, 102, 101, 102, 99},
                            {80, 81, 80, 77, 78, 74, 76, 74},
                            {61, 56, 54, 52, 51, 49, 49, 45}});
    // Centres that lie beside their point: string, position, x.
    struct Shift
    {
        int string, position, x;
    };
    // Applied to the centres only, so the training points keep the shared x.
    static const Shift shifts[] = {
        {0, 3, 366}, {0, 4, 422}, {0, 7, 582}, {1, 3, 364}, {1, 5, 476}, {1, 6, 530}, {1, 7, 582}, {2, 4, 424},
        {2, 6, 528}, {2, 7, 580}, {3, 1, 245}, {3, 2, 306}, {3, 4, 422}, {3, 5, 476}, {3, 7, 580},
    };
    for (int s = 0; s < 4; ++s) {
        // Each string's centres start as a copy of its shared training points.
        QVector<QPoint> centres = t.points.value(s);
        for (const Shift& shift : shifts) {
            if (shift.string == s)
                centres[shift.position].setX(shift.x);
        }
        // Strings rise by fifths (7 semitones) and have no body centres, so centre i names the
        // open note plus i.
        t.strings.append(line(lowestOpen + 7 * s, 0, centres, 0));
    }
    t.centres = inTestOrder(centresOf(t.strings));
    return t;
}

Table makeBass()
{
    Table t;
    t.instrument = QStringLiteral("Bass");
    // E1 up to D#4, sorted as text.
    t.noteKeys = chromaticKeys(octave(1) + E, octave(4) + D + 1, true);
    // Twenty-one positions per string: the open string and frets 1 to 20.
    t.points = sharedX(
        {73, 116, 170, 222, 270, 316, 358, 397, 435, 472, 506, 538, 569, 597, 625, 649, 674, 698, 718, 737, 758},
        {{103, 104, 105, 105, 109, 107, 107, 108, 108, 109, 111, 111, 112, 112, 112, 113, 113, 114, 113, 114, 114},
         {91, 91, 91, 91, 91, 91, 93, 92, 93, 93, 95, 94, 95, 94, 94, 96, 94, 96, 95, 96, 97},
         {79, 78, 79, 78, 77, 77, 77, 79, 77, 78, 77, 77, 77, 76, 77, 77, 77, 77, 76, 76, 78},
         {67, 67, 69, 67, 64, 64, 64, 63, 63, 61, 62, 59, 61, 60, 59, 58, 58, 59, 59, 58, 58}});
    struct Shift
    {
        int string, position, x;
    };
    static const Shift shifts[] = {
        {0, 1, 117},  {0, 3, 221},  {0, 5, 315},  {0, 7, 396},  {0, 18, 719}, {0, 19, 738}, {1, 2, 171},
        {1, 3, 221},  {1, 5, 315},  {1, 6, 359},  {1, 8, 434},  {1, 9, 471},  {1, 10, 507}, {1, 11, 539},
        {1, 12, 568}, {1, 13, 598}, {1, 14, 624}, {1, 15, 650}, {1, 17, 696}, {1, 19, 739}, {2, 1, 115},
        {2, 3, 223},  {2, 4, 268},  {2, 5, 318},  {2, 6, 357},  {2, 7, 399},  {2, 8, 437},  {2, 9, 473},
        {2, 11, 539}, {2, 12, 568}, {2, 13, 598}, {2, 16, 673}, {2, 17, 696}, {2, 19, 739}, {2, 20, 759},
        {3, 1, 114},  {3, 2, 171},  {3, 4, 271},  {3, 7, 398},  {3, 8, 437},  {3, 10, 507}, {3, 17, 697},
        {3, 18, 719}, {3, 19, 735}, {3, 20, 759},
    };
    // Open notes E1, A1, D2 and G2; bodyY gives each string's y for its one body centre at x 785.
    const int opens[] = {octave(1) + E, octave(1) + A, octave(2) + D, octave(2) + G};
    const int bodyY[] = {112, 94, 75, 56};
    for (int s = 0; s < 4; ++s) {
        QVector<QPoint> centres = t.points.value(s);
        for (const Shift& shift : shifts) {
            if (shift.string == s)
                centres[shift.position].setX(shift.x);
        }
        // The body centre is appended after the 21 positions and names the open note.
        centres.append(QPoint(785, bodyY[s]));
        t.strings.append(line(opens[s], 0, centres, 1));
    }
    t.centres = inTestOrder(centresOf(t.strings));
    return t;
}

Table makeBalalaika()
{
    Table t;
    t.instrument = QStringLiteral("Balalaika");
    // E4 to E6, sorted as text.
    t.noteKeys = chromaticKeys(octave(4) + E, octave(6) + E, true);
    // Per index: centre and point of strings 0, 1 and 2; index 20 lies
    // over the body.
    static const int rows[21][12] = {
        {127, 126, 125, 126, 122, 100, 125, 100, 127, 77, 125, 77},
        {177, 126, 177, 126, 177, 99, 177, 99, 177, 77, 177, 77},
        {228, 128, 228, 128, 228, 101, 228, 101, 229, 74, 228, 74},
        {278, 126, 279, 126, 279, 99, 279, 99, 279, 74, 279, 74},
        {329, 125, 329, 125, 330, 97, 329, 97, 328, 73, 329, 73},
        {375, 126, 374, 126, 375, 100, 374, 100, 373, 71, 374, 71},
        {415, 128, 415, 128, 415, 99, 415, 99, 414, 72, 415, 72},
        {449, 124, 451, 124, 452, 101, 451, 101, 452, 68, 451, 68},
        {491, 128, 490, 128, 489, 98, 490, 98, 489, 69, 490, 69},
        {522, 130, 522, 130, 523, 100, 522, 100, 522, 67, 522, 67},
        {555, 127, 554, 127, 554, 96, 554, 96, 554, 67, 554, 67},
        {583, 129, 583, 129, 583, 100, 583, 100, 582, 65, 583, 65},
        {611, 129, 611, 129, 611, 98, 611, 98, 611, 66, 611, 66},
        {639, 132, 637, 132, 636, 98, 637, 98, 638, 65, 637, 65},
        {661, 130, 660, 130, 661, 98, 660, 98, 659, 64, 660, 64},
        {686, 133, 685, 133, 686, 100, 685, 100, 683, 65, 685, 65},
        {705, 131, 705, 131, 705, 99, 705, 99, 706, 64, 705, 64},
        {725, 133, 725, 133, 726, 99, 725, 99, 724, 64, 725, 64},
        {743, 133, 743, 133, 744, 99, 743, 99, 743, 64, 743, 64},
        {761, 133, 761, 133, 761, 98, 761, 98, 761, 63, 761, 63},
        {786, 132, 780, 132, 786, 98, 780, 98, 786, 63, 780, 63},
    };
    // Strings 0 and 1 are both E4, so their centres name the same notes, and string 0's centres
    // come first in the test order.
    const int opens[] = {octave(4) + E, octave(4) + E, octave(4) + A};
    for (int s = 0; s < 3; ++s) {
        QVector<QPoint> centres;
        QVector<QPoint> points;
        // String s reads columns 4s and 4s + 1 for its centre and columns 4s + 2 and 4s + 3 for
        // its point, so the training points include the body row too.
        for (const auto& row : rows) {
            centres.append(QPoint(row[4 * s], row[4 * s + 1]));
            points.append(QPoint(row[4 * s + 2], row[4 * s + 3]));
        }
        t.points[s] = points;
        t.strings.append(line(opens[s], 0, centres, 1));
    }
    t.centres = inTestOrder(centresOf(t.strings));
    return t;
}

Table makeBanjo()
{
    Table t;
    t.instrument = QStringLiteral("Banjo");
    // D3 up to C#6, sorted as text.
    t.noteKeys = chromaticKeys(octave(3) + D, octave(6) + C + 1, true);
    // Centres of the long strings D3, G3, B3, D4 and of the fifth string
    // (from fret 5) per position: open, frets 1 to 22, over the body.
    static const int centres[24][10] = {
        {80, 99, 80, 88, 81, 81, 82, 70, 0, 0},
        {118, 100, 117, 88, 120, 82, 120, 69, 0, 0},
        {170, 101, 171, 91, 171, 78, 170, 71, 0, 0},
        {219, 101, 221, 90, 220, 80, 221, 72, 0, 0},
        {264, 98, 256, 89, 265, 79, 264, 70, 0, 0},
        {309, 99, 308, 89, 308, 80, 307, 70, 305, 111},
        {347, 100, 348, 91, 350, 80, 348, 69, 349, 110},
        {387, 100, 385, 90, 387, 80, 385, 70, 387, 112},
        {423, 99, 422, 88, 422, 79, 421, 69, 422, 112},
        {456, 101, 456, 88, 455, 77, 456, 68, 457, 111},
        {488, 101, 488, 89, 486, 78, 488, 68, 488, 112},
        {519, 99, 518, 89, 517, 78, 518, 66, 519, 112},
        {547, 100, 545, 88, 546, 78, 546, 68, 547, 111},
        {574, 100, 573, 88, 573, 78, 575, 65, 575, 113},
        {599, 100, 599, 89, 598, 77, 599, 66, 598, 113},
        {623, 100, 622, 88, 622, 79, 623, 66, 623, 112},
        {646, 101, 646, 88, 646, 77, 646, 66, 646, 113},
        {667, 100, 668, 89, 667, 77, 668, 66, 667, 113},
        {687, 100, 687, 87, 688, 78, 688, 63, 689, 114},
        {706, 101, 706, 88, 706, 77, 706, 65, 706, 114},
        {723, 99, 724, 88, 724, 75, 724, 64, 724, 115},
        {741, 101, 741, 88, 730, 77, 741, 65, 741, 114},
        {755, 102, 758, 89, 759, 77, 757, 65, 758, 114},
        {780, 101, 781, 90, 779, 76, 781, 64, 780, 113},
    };
    // The fifth string is tuned to G4 from fret 5: its fret n sounds
    // G4 raised by n - 5, as if its open note were D4.
    QVector<QPoint> fifth;
    // Rows 5 to 23 hold the fifth string's centres, frets 5 to 22 and then the body; its zero
    // columns in rows 0 to 4 are never read.
    for (int i = 5; i < 24; ++i)
        fifth.append(QPoint(centres[i][8], centres[i][9]));
    // With open semitone G4 - 5 and firstFret 5, centre i names D4 + 5 + i, so the first names G4.
    // Its body centre also names G4, because body centres take firstFret.
    t.strings.append(line(octave(4) + G - 5, 5, fifth, 1));
    const int opens[] = {octave(3) + D, octave(3) + G, octave(3) + B, octave(4) + D};
    // The long strings are added after the fifth string, so for a shared note the fifth string's
    // centres are tested first.
    for (int s = 0; s < 4; ++s) {
        QVector<QPoint> list;
        // Long string s reads columns 2s and 2s + 1 of all 24 rows: the open string, frets 1 to 22
        // and the body.
        for (const auto& row : centres)
            list.append(QPoint(row[2 * s], row[2 * s + 1]));
        t.strings.append(line(opens[s], 0, list, 1));
    }
    // The centres are ordered before the training points are filled; those points do not affect
    // hit testing.
    t.centres = inTestOrder(centresOf(t.strings));

    static const int points[24][10] = {
        {81, 99, 80, 88, 81, 81, 82, 70, 82, 70},
        {118, 100, 118, 88, 118, 82, 118, 69, 118, 69},
        {170, 101, 170, 91, 170, 78, 170, 71, 170, 71},
        {219, 101, 221, 90, 220, 80, 221, 72, 221, 72},
        {264, 98, 256, 89, 265, 79, 264, 70, 264, 70},
        {305, 111, 309, 99, 308, 89, 308, 80, 307, 70},
        {349, 110, 347, 100, 348, 91, 350, 80, 348, 69},
        {387, 112, 387, 100, 385, 90, 387, 80, 385, 70},
        {422, 112, 423, 99, 422, 88, 422, 79, 421, 69},
        {457, 111, 456, 101, 456, 88, 455, 77, 456, 68},
        {488, 112, 488, 101, 488, 89, 486, 78, 488, 68},
        {519, 112, 519, 99, 518, 89, 517, 78, 518, 66},
        {547, 111, 547, 100, 545, 88, 546, 78, 546, 68},
        {575, 113, 574, 100, 573, 88, 573, 78, 575, 65},
        {598, 113, 599, 100, 599, 89, 598, 77, 599, 66},
        {623, 112, 623, 100, 622, 88, 622, 79, 623, 66},
        {646, 113, 646, 101, 646, 88, 646, 77, 646, 66},
        {667, 113, 667, 100, 668, 89, 667, 77, 668, 66},
        {689, 114, 687, 100, 687, 87, 688, 78, 688, 63},
        {706, 114, 706, 101, 706, 88, 706, 77, 705, 65},
        {724, 110, 723, 101, 724, 88, 724, 77, 724, 65},
        {741, 110, 741, 101, 741, 88, 730, 77, 741, 65},
        {758, 110, 755, 102, 758, 89, 758, 78, 757, 65},
        {780, 110, 780, 101, 781, 90, 779, 76, 781, 64},
    };
    // Five training point lists, list r taken from column pair r of every row.
    for (int row = 0; row < 5; ++row) {
        QVector<QPoint> list;
        for (const auto& index : points)
            list.append(QPoint(index[2 * row], index[2 * row + 1]));
        t.points[row] = list;
    }
    return t;
}

Table makeMandolin()
{
    Table t;
    t.instrument = QStringLiteral("Mandolin");
    t.noteKeys = chromaticKeys(octave(3) + G, octave(6) + A, true);
    // Eighteen positions, the open string and frets 1 to 17, for each of four strings; pair s of a
    // row belongs to string s.
    static const int points[18][8] = {
        {190, 111, 190, 93, 190, 77, 190, 63},  {231, 112, 231, 95, 231, 81, 231, 64},
        {275, 113, 275, 93, 275, 80, 275, 65},  {316, 117, 316, 97, 316, 79, 316, 63},
        {354, 116, 354, 97, 354, 80, 354, 65},  {391, 118, 391, 100, 391, 80, 391, 63},
        {426, 119, 426, 100, 426, 80, 426, 64}, {458, 120, 458, 100, 458, 80, 458, 63},
        {488, 120, 488, 100, 488, 80, 488, 62}, {517, 119, 517, 100, 517, 80, 517, 65},
        {545, 122, 545, 101, 545, 80, 545, 62}, {571, 124, 571, 103, 571, 82, 571, 62},
        {596, 123, 596, 103, 596, 82, 596, 63}, {619, 125, 619, 103, 619, 83, 619, 61},
        {640, 126, 640, 104, 640, 81, 640, 64}, {660, 127, 660, 103, 660, 83, 660, 62},
        {679, 129, 679, 104, 679, 83, 679, 63}, {699, 130, 699, 104, 699, 82, 699, 63},
    };
    for (int row = 0; row < 4; ++row) {
        QVector<QPoint> list;
        for (const auto& fret : points)
            list.append(QPoint(fret[2 * row], fret[2 * row + 1]));
        t.points[row] = list;
    }
    // The centres in test order, note by note: the naturals from the
    // lowest up, the sharps from the lowest up, and the highest note, A6,
    // last of all.
    struct NoteCentres
    {
        const char* note;
        QVector<QPoint> centres;
    };
    // Unlike the other tables, these centres are not built from string lines or sorted by
    // inTestOrder; the order as written is the test order.
    const NoteCentres notes[] = {
        {"G3", {{190, 111}, {722, 129}, {783, 129}, {749, 129}}},
        {"A3", {{274, 113}}},
        {"B3", {{354, 116}}},
        {"C4", {{391, 118}}},
        {"D4", {{192, 93}, {458, 120}, {723, 105}, {751, 105}, {785, 105}}},
        {"E4", {{276, 93}, {517, 119}}},
        {"F4", {{316, 97}, {545, 122}}},
        {"G4", {{391, 100}, {595, 123}}},
        {"A4", {{190, 77}, {458, 100}, {639, 126}, {721, 83}, {753, 83}, {785, 83}}},
        {"B4", {{275, 80}, {517, 100}, {680, 129}}},
        {"C5", {{317, 79}, {546, 101}, {697, 130}}},
        {"D5", {{390, 80}, {596, 103}}},
        {"E5", {{189, 63}, {459, 80}, {641, 104}, {721, 61}, {755, 63}, {787, 63}}},
        {"F5", {{230, 64}, {490, 80}, {660, 103}}},
        {"G5", {{316, 63}, {545, 80}, {699, 104}}},
        {"A5", {{390, 63}, {596, 82}}},
        {"B5", {{459, 63}, {641, 81}}},
        {"C6", {{488, 62}, {661, 83}}},
        {"D6", {{545, 62}, {699, 82}}},
        {"E6", {{596, 63}}},
        {"F6", {{619, 61}}},
        {"G6", {{661, 62}}},
        {"G3#", {{231, 112}}},
        {"A3#", {{315, 117}}},
        {"C4#", {{426, 119}}},
        {"D4#", {{232, 95}, {488, 120}}},
        {"F4#", {{354, 97}, {570, 124}}},
        {"G4#", {{427, 100}, {617, 125}}},
        {"A4#", {{232, 81}, {488, 100}, {660, 127}}},
        {"C5#", {{354, 80}, {573, 103}}},
        {"D5#", {{427, 80}, {620, 103}}},
        {"F5#", {{275, 65}, {518, 80}, {679, 104}}},
        {"G5#", {{355, 65}, {571, 82}}},
        {"A5#", {{426, 64}, {618, 83}}},
        {"C6#", {{518, 65}, {679, 83}}},
        {"D6#", {{572, 62}}},
        {"F6#", {{639, 64}}},
        {"G6#", {{680, 63}}},
        {"A6", {{699, 63}}},
    };
    for (const NoteCentres& note : notes) {
        for (const QPoint& centre : note.centres)
            t.centres.append({centre, QLatin1String(note.note)});
    }
    // For the picture: each string through its points and on over the
    // body.
    const int opens[] = {octave(3) + G, octave(4) + D, octave(4) + A, octave(5) + E};
    // The same points appear in the hit list under G3, D4, A4 and E5, the open notes of the four
    // strings.
    const QVector<QPoint> bodies[] = {
        {{722, 129}, {749, 129}, {783, 129}},
        {{723, 105}, {751, 105}, {785, 105}},
        {{721, 83}, {753, 83}, {785, 83}},
        {{721, 61}, {755, 63}, {787, 63}},
    };
    // bodyCentres 3 makes the appended points name the open note; t.centres is not rebuilt from
    // these lines.
    for (int s = 0; s < 4; ++s)
        t.strings.append(line(opens[s], 0, t.points.value(s) + bodies[s], 3));
    return t;
}

} // namespace

// Turns a semitone into a hit name, with the octave digit before the sharp: 49 gives 'C4#'. The
// double modulo keeps negatives in 0 ... 11, so -1 gives pitch class 11 and octave -1, which is
// 'B-1'.
QString hitName(int semitone)
{
    static const char* const names[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const int pitchClass = ((semitone % 12) + 12) % 12;
    const int oct = (semitone - pitchClass) / 12;
    const QString name = QLatin1String(names[pitchClass]);
    return name.left(1) + QString::number(oct) + name.mid(1);
}

QString keyOf(const QString& hitNote)
{
    // Natural names are already keys. A sharp moves its '#' to a 'd' after the letter and keeps
    // everything between the letter and the '#': 'C4#' gives 'Cd4'.
    if (!isSharp(hitNote))
        return hitNote;
    return hitNote.left(1) + QStringLiteral("d") + hitNote.mid(1, hitNote.size() - 2);
}

QString noteAt(const Table& table, QPoint p)
{
    // The first centre near the point wins, so the test order settles which note overlapping
    // centres give; no hit gives an empty name.
    for (const HitCentre& hit : table.centres) {
        if (BoardFrame::isNearPoint(hit.centre.x(), hit.centre.y(), p))
            return hit.note;
    }
    return QString();
}

const Table& ukulele()
{
    // Built once on the first call; later calls return the same table.
    static const Table table = makeUkulele();
    return table;
}

const Table& violin()
{
    // The violin's strings are G3, D4, A4 and E5; the viola's, below, are C3, G3, D4 and A4.
    static const Table table = makeBowed(QStringLiteral("Violin"), octave(3) + G);
    return table;
}

const Table& viola()
{
    static const Table table = makeBowed(QStringLiteral("Viola"), octave(3) + C);
    return table;
}

const Table& bass()
{
    static const Table table = makeBass();
    return table;
}

const Table& balalaika()
{
    static const Table table = makeBalalaika();
    return table;
}

const Table& banjo()
{
    static const Table table = makeBanjo();
    return table;
}

const Table& mandolin()
{
    static const Table table = makeMandolin();
    return table;
}

QVector<const Table*> all()
{
    // Calling this builds every table that has not been built yet.
    return {&ukulele(), &violin(), &viola(), &bass(), &balalaika(), &banjo(), &mandolin()};
}

} // namespace StringBoards
} // namespace QMMusic
