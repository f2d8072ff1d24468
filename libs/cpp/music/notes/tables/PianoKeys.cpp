/*
 * Holds the measured key ranges of the keyboard picture and answers three questions with them:
 * which key a frame point hits, which key number a note name with its sign names, and which
 * rectangles outline a key. The measured rows become Key values once, on first use, and every
 * lookup walks that list in key order.
 */
#include "music/notes/tables/PianoKeys.h"

namespace QMMusic {
namespace PianoKeys {

namespace {

// One measured key in frame X units; a negative lowerFrom is what later marks the key black.
struct Row
{
    const char* note;
    double lowerFrom, lowerTo; // -1 for a black key
    double upperFrom, upperTo;
};

// Measured on the keyboard picture, key by key from A0.
const Row rows[KeyCount] = {
    {"A0", 20, 37, 22, 32},   {"A0#", -1, -1, 32, 42},  {"B0", 37, 51, 43, 50},
    {"C1", 51, 65, 51, 61},   {"C1#", -1, -1, 60, 71},  {"D1", 65, 79, 71, 74},   {"D1#", -1, -1, 75, 85},
    {"E1", 79, 94, 86, 93},   {"F1", 94, 109, 94, 104}, {"F1#", -1, -1, 105, 115}, {"G1", 109, 123, 115, 119},
    {"G1#", -1, -1, 119, 129}, {"A1", 123, 138, 130, 133}, {"A1#", -1, -1, 134, 144}, {"B1", 138, 153, 144, 152},
    {"C2", 153, 167, 153, 162}, {"C2#", -1, -1, 162, 172}, {"D2", 167, 182, 173, 177}, {"D2#", -1, -1, 178, 188},
    {"E2", 182, 197, 188, 196}, {"F2", 197, 212, 197, 206}, {"F2#", -1, -1, 207, 217}, {"G2", 212, 226, 217, 221},
    {"G2#", -1, -1, 222, 232}, {"A2", 226, 241, 232, 236}, {"A2#", -1, -1, 237, 247}, {"B2", 241, 256, 247, 255},
    {"C3", 256, 271, 256, 266}, {"C3#", -1, -1, 266, 276}, {"D3", 271, 285, 276, 280}, {"D3#", -1, -1, 280, 290},
    {"E3", 285, 299, 290, 298}, {"F3", 299, 315, 299, 310}, {"F3#", -1, -1, 311, 321}, {"G3", 315, 330, 320, 325},
    {"G3#", -1, -1, 326, 336}, {"A3", 330, 344, 335, 339}, {"A3#", -1, -1, 340, 350}, {"B3", 344, 358, 350, 357},
    {"C4", 358, 373, 358, 368}, {"C4#", -1, -1, 369, 379}, {"D4", 373, 388, 379, 383}, {"D4#", -1, -1, 382, 392},
    {"E4", 388, 403, 393, 402}, {"F4", 403, 418, 403, 413}, {"F4#", -1, -1, 414, 424}, {"G4", 418, 432, 422, 428},
    {"G4#", -1, -1, 428, 438}, {"A4", 432, 447, 438, 442}, {"A4#", -1, -1, 443, 453}, {"B4", 447, 462, 452, 461},
    {"C5", 462, 477, 460, 472}, {"C5#", -1, -1, 472, 482}, {"D5", 477, 491, 483, 487}, {"D5#", -1, -1, 487, 497},
    {"E5", 491, 505, 497, 504}, {"F5", 505, 520, 505, 515}, {"F5#", -1, -1, 516, 526}, {"G5", 520, 535, 525, 530},
    {"G5#", -1, -1, 530, 540}, {"A5", 535, 550, 540, 544}, {"A5#", -1, -1, 545, 555}, {"B5", 550, 564, 555, 563},
    {"C6", 564, 579, 563, 573}, {"C6#", -1, -1, 574, 584}, {"D6", 579, 594, 585, 589}, {"D6#", -1, -1, 589, 599},
    {"E6", 594, 609, 599, 608}, {"F6", 609, 623, 609, 618}, {"F6#", -1, -1, 619, 629}, {"G6", 623, 638, 627, 634},
    {"G6#", -1, -1, 634, 644}, {"A6", 638, 653, 644, 647}, {"A6#", -1, -1, 648, 658}, {"B6", 653, 667, 658, 666},
    {"C7", 667, 682, 667, 678}, {"C7#", -1, -1, 678, 688}, {"D7", 682, 697, 684, 692}, {"D7#", -1, -1, 693, 703},
    {"E7", 697, 711, 704, 710}, {"F7", 711, 726, 711, 721}, {"F7#", -1, -1, 722, 732}, {"G7", 726, 741, 730, 736},
    {"G7#", -1, -1, 737, 747}, {"A7", 741, 756, 747, 757}, {"A7#", -1, -1, 752, 762}, {"B7", 756, 776, 760, 770},
    {"C8", 776, 790, 770, 784},
};

// Keys are numbered from 1 in table order, so rows[i] becomes key i + 1.
QVector<Key> buildKeys()
{
    QVector<Key> keys;
    keys.reserve(KeyCount);
    for (int i = 0; i < KeyCount; ++i) {
        const Row& row = rows[i];
        keys.append({i + 1, QLatin1String(row.note), row.lowerFrom < 0, row.lowerFrom, row.lowerTo, row.upperFrom,
                     row.upperTo});
    }
    return keys;
}

// The range is half-open, so two neighbouring ranges that share an edge never both hold that X.
bool holds(double from, double to, double x)
{
    return x >= from && x < to;
}

// Semitones of a letter above A of the octave below its own C, so that
// 12 * (octave - 1) + offset is the key number of the natural note.
int letterOffset(QChar letter)
{
    // A return of 0 marks any other character, and keyNumber rejects the name on it.
    switch (letter.unicode()) {
    case 'A': return 13;
    case 'B': return 15;
    case 'C': return 4;
    case 'D': return 6;
    case 'E': return 8;
    case 'F': return 9;
    case 'G': return 11;
    default: return 0;
    }
}

} // namespace

const QVector<Key>& keys()
{
    // Built on the first call; later calls return the same list.
    static const QVector<Key> all = buildKeys();
    return all;
}

int keyNumber(const QString& name, int sign)
{
    if (name.size() < 2)
        return 0;
    const int offset = letterOffset(name.at(0));
    const QChar digit = name.at(1);
    // Rejects a letter outside A-G (offset 0) and any second character that is not an ASCII digit.
    if (offset == 0 || digit < QLatin1Char('0') || digit > QLatin1Char('9'))
        return 0;
    // In 64 bits: the sign is outside input and may be any int.
    const qint64 number = qint64(12) * (digit.unicode() - '0' - 1) + offset + sign;
    // 'C4' with sign 0 gives 12 * 3 + 4 = 40; 'A4' with -1 gives 12 * 3 + 13 - 1 = 48, G4#; 'A0'
    // with -1 would be 0 and so yields 0.
    return number >= 1 && number <= KeyCount ? int(number) : 0;
}

QString noteAt(double x, double y)
{
    const QVector<Key>& all = keys();
    // The lower band holds only white fronts, so black keys are skipped there; a Y outside both
    // bands falls through to an empty result.
    if (y >= BandSplit && y < LowerBottom) {
        for (const Key& key : all) {
            if (!key.black && holds(key.lowerFrom, key.lowerTo, x))
                return key.note;
        }
    } else if (y >= UpperTop && y < BandSplit) {
        // Black keys are tried first, so a point where a black key overlaps a white key's narrow
        // back names the black key; only then are the white backs tried.
        for (bool black : {true, false}) {
            for (const Key& key : all) {
                if (key.black == black && holds(key.upperFrom, key.upperTo, x))
                    return key.note;
            }
        }
    }
    return QString();
}

QVector<QRectF> keyRects(int number)
{
    if (number < 1 || number > KeyCount)
        return {};
    // Key numbers start at 1, so the list index is one less.
    const Key& key = keys().at(number - 1);
    QVector<QRectF> rects;
    // A white key is outlined by its wide front and its narrow back; a black key has only the
    // upper rectangle.
    if (!key.black)
        rects.append(QRectF(QPointF(key.lowerFrom, BandSplit), QPointF(key.lowerTo, LowerBottom)));
    rects.append(QRectF(QPointF(key.upperFrom, UpperTop), QPointF(key.upperTo, BandSplit)));
    return rects;
}

} // namespace PianoKeys
} // namespace QMMusic
