/*
 * Holds the staff ranges of each instrument and turns them into note heights. setFor picks a set,
 * referenceHeights runs its natural notes through the staff position formula at the 324-pixel
 * reference, and positions scales those heights to a widget height.
 */
#include "music/notes/tables/NotePositions.h"

#include <cmath>

namespace QMMusic {
namespace NotePositions {

namespace {

Set makeSet(const char* word, int clef, const char* lowest, const char* highest, float scale, int lineCount,
            int lineOffset, int shift)
{
    Set set;
    set.word = QLatin1String(word);
    set.clef = clef;
    set.lowest = QLatin1String(lowest);
    set.highest = QLatin1String(highest);
    set.staff.scale = scale;
    set.staff.lineCount = lineCount;
    set.staff.lineOffset = lineOffset;
    set.staff.octaveShift = shift;
    return set;
}

} // namespace

const QVector<Set>& sets()
{
    // Entries with clef -1 match both modes; guitar and bass have one entry per mode, and the
    // octave entry shifts positions by 7 degrees.
    static const QVector<Set> all = {
        makeSet("piano", -1, "A0", "C8", 1.0f, 27, 0, 0),
        makeSet("ukulele", -1, "C4", "C6", 1.6f, 16, 6, 0),
        makeSet("guitar", 0, "E2", "D6", 1.3f, 22, 5, 0),
        makeSet("guitar", 1, "E2", "D6", 1.3f, 22, 1, 7),
        makeSet("bass", 0, "E1", "D4", 1.94f, 25, 12, 0),
        makeSet("bass", 1, "D1", "E4", 1.94f, 25, 9, 7),
        makeSet("violin", -1, "G3", "B5", 1.55f, 17, 6, 0),
        makeSet("viola", -1, "C3", "E5", 1.47f, 19, 6, 0),
        makeSet("mandolin", -1, "G3", "A6", 1.42f, 17, 5, 0),
        makeSet("banjo", -1, "D3", "C6", 1.42f, 19, 5, 0),
        makeSet("balalaika", -1, "E4", "E6", 1.53f, 15, 6, 0),
    };
    return all;
}

const Set* setFor(const QString& word, int octaveClef)
{
    const QString lower = word.toLower();
    // Any value but 1, negative ones included, selects the normal clef.
    const int clef = octaveClef == 1 ? 1 : 0;
    for (const Set& set : sets()) {
        // The first matching entry in table order wins; the returned pointer points into the
        // static table and stays valid.
        if (set.word == lower && (set.clef == -1 || set.clef == clef))
            return &set;
    }
    return nullptr;
}

int referenceHeight(int position, const Staff::Settings& staff)
{
    const int lines = staff.lineCount < 1 ? 1 : staff.lineCount;
    const double step = double(ReferenceHeight) * double(staff.scale) / lines;
    // Piano, scale 1 over 27 lines: the step is 12, so middle C at position 30 gives floor(30.5 *
    // 6) = 183.
    return int(std::floor((position - 2 * staff.lineOffset + 0.5) * step / 2));
}

QVector<QPair<QString, int>> referenceHeights(const Set& set)
{
    QVector<QPair<QString, int>> heights;
    const int lowest = Staff::degreeOf(set.lowest);
    const int highest = Staff::degreeOf(set.highest);
    // A name that degreeOf rejects gives -1, which ends the loop at once, so such a set yields no
    // heights.
    for (int degree = lowest; degree >= 0 && degree <= highest; ++degree) {
        const int position = Staff::positionOf(degree, set.staff.octaveShift);
        heights.append({Staff::noteName(degree), referenceHeight(position, set.staff)});
    }
    return heights;
}

QMap<QString, int> positions(const Set& set, int height)
{
    // At widget height 162, k is 0.5 and reference height 183 becomes int(91.5) = 91.
    const float k = float(height) / float(ReferenceHeight);
    QMap<QString, int> map;
    for (const auto& entry : referenceHeights(set))
        map.insert(entry.first, int(k * float(entry.second)));
    return map;
}

} // namespace NotePositions
} // namespace QMMusic
