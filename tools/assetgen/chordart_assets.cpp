// The chord views' pictures, drawn from the fingerings of the manifest:
// one octave of keys with the chord's keys named (in colour) or marked (in
// greys), two octaves of a keyboard with finger-tip marks for either hand,
// and close-ups of a fingerboard with the chord's stops.

#include "Assets.h"
#include "ChordArtManifest.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <set>

using namespace AssetGen;

namespace {

// Every picture name passed to add gets this folder prefix before it goes into the registry, so
// the registered path is this folder plus the bare file name.
const QString kFolder = QStringLiteral("_resources/imgs/Chords/");

// "0" for a key pressed in either octave, "X" otherwise, C to B.
QString pianoPattern(const QVector<int>& fingering)
{
    // The 24 keys of a piano fingering fold onto one octave: key i marks position i % 12. For
    // example, pianoKeys({0, 4, 7}) gives "0XXX0XX0XXXX", and a key 16 would mark the same
    // position 4.
    QString pattern(12, 'X');
    // The loop stops at 24 or at the fingering's end, whichever comes first. A shorter fingering
    // leaves the remaining positions 'X', and entries past 24 are ignored.
    for (int i = 0; i < 24 && i < fingering.size(); ++i) {
        if (fingering.at(i) == 0)
            pattern[i % 12] = '0';
    }
    return pattern;
}

// The fret numbers are joined with no separator and muted strings become "X". For example, {-1, 3,
// 2, 0, 1, 0} gives "X32010", which becomes part of the picture's file name.
QString fretKey(const QVector<int>& fingering)
{
    QString key;
    for (int fret : fingering)
        key += fret >= 0 ? QString::number(fret) : QStringLiteral("X");
    return key;
}

// How a name spells the notes: "b" with flats, "d" with sharps that call C
// and F B# and E#, "" with plain sharps.
QString spelling(const QString& name)
{
    // Only the seven spaced flat prefixes count, so "B" or "B #m" do not match, while "B b7" does.
    for (const char* flat : {"A b", "B b", "C b", "D b", "E b", "F b", "G b"}) {
        if (name.startsWith(QLatin1String(flat)))
            return QStringLiteral("b");
    }
    // Only these two sharp roots get "d". Other sharp names such as "G #" or "C #m" fall through
    // to the empty spelling.
    if (name.startsWith(QLatin1String("B #")) || name.startsWith(QLatin1String("E #")))
        return QStringLiteral("d");
    return QString();
}

// The semitone must lie in 0 to 11, because both tables hold twelve entries. With "d", only C and
// F are renamed, to B♯ and E♯, and the remaining notes take the sharp names. For example, spelling
// "b" with semitone 3 gives "E♭".
QString keyName(int semitone, const QString& spelled)
{
    static const char* const sharps[] = {"C", "C♯", "D", "D♯", "E", "F", "F♯", "G", "G♯", "A", "A♯", "B"};
    static const char* const flats[] = {"C", "D♭", "D", "E♭", "E", "F", "G♭", "G", "A♭", "A", "B♭", "B"};
    if (spelled == "b")
        return QString::fromUtf8(flats[semitone]);
    if (spelled == "d" && semitone == 0)
        return QString::fromUtf8("B♯");
    if (spelled == "d" && semitone == 5)
        return QString::fromUtf8("E♯");
    return QString::fromUtf8(sharps[semitone]);
}

struct Key
{
    QRectF rect;
    // Callers use this flag to choose fill colours, and in pianoPhoto to size the finger tips.
    bool black;
    int semitone; // counted from the C at the left
};

// The keys of a number of octaves in area, white keys first.
QVector<Key> keyboard(const QRectF& area, int octaves)
{
    // The semitones of the seven white keys within one octave.
    static const int whites[] = {0, 2, 4, 5, 7, 9, 11};
    // Each black key is centred on the right edge of the white key it follows. For C♯ ({1, 0}), x
    // = left + 1 * ww - bw / 2.
    static const int blacks[][2] = {{1, 0}, {3, 1}, {6, 3}, {8, 4}, {10, 5}}; // semitone, white key before
    // For namedOctave's area, ww = 444 / 7 ≈ 63.4, bw ≈ 38.1 and bh = 170 * 0.62 = 105.4. Black
    // keys therefore reach a little under two thirds of the way down.
    const qreal ww = area.width() / (7 * octaves);
    const qreal bw = ww * 0.6;
    const qreal bh = area.height() * 0.62;
    // The vector holds 7 white keys per octave followed by 5 black ones. Drawing in vector order
    // paints the black keys over the whites they overlap.
    QVector<Key> keys;
    for (int o = 0; o < octaves; ++o) {
        for (int w = 0; w < 7; ++w)
            keys.append({QRectF(area.left() + (o * 7 + w) * ww, area.top(), ww, area.height()), false,
                         o * 12 + whites[w]});
    }
    for (int o = 0; o < octaves; ++o) {
        for (const auto& b : blacks)
            keys.append({QRectF(area.left() + (o * 7 + b[1] + 1) * ww - bw / 2, area.top(), bw, bh), true,
                         o * 12 + b[0]});
    }
    return keys;
}

// One octave, pressed keys red with a dark dot and their names beneath.
QByteArray namedOctave(const QString& pattern, const QString& spelled)
{
    // The pattern must hold at least 12 characters, since it is indexed by each key's semitone (0
    // to 11 for one octave).
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QVector<Key> keys = keyboard(QRectF(18, 10, 444, 170), 1);
    for (const Key& key : keys) {
        const bool pressed = pattern.at(key.semitone) == '0';
        QColor fill = key.black ? QColor(0x1c, 0x1c, 0x20) : Qt::white;
        if (pressed)
            fill = key.black ? QColor(0xb8, 0x1e, 0x1e) : QColor(0xe0, 0x3a, 0x34);
        p.setPen(QPen(QColor(0x30, 0x30, 0x34), 2));
        p.setBrush(fill);
        p.drawRoundedRect(key.rect, 3, 3);
        if (pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x38, 0x0a, 0x0a));
            p.drawEllipse(QPointF(key.rect.center().x(), key.rect.bottom() - 18), 8, 8);
        }
    }
    // The names are drawn in a second pass with one font and pen. Their boxes start at y 186,
    // below the keyboard's bottom edge at 180, so they sit under the keys.
    p.setFont(font(24));
    p.setPen(QColor(0x20, 0x20, 0x24));
    for (const Key& key : keys) {
        if (pattern.at(key.semitone) != '0')
            continue;
        // Each label box is 68 wide and centred on its key, so it is wider than the key itself.
        const QRectF label(key.rect.center().x() - 34, 186, 68, 48);
        p.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter, keyName(key.semitone, spelled));
    }
    p.end();
    return png(image);
}

// One octave in greys, pressed keys blue.
QByteArray greyOctave(const QString& pattern)
{
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The area starts lower (y 30) and reaches further down than in namedOctave, because no names
    // are drawn beneath it.
    const QVector<Key> keys = keyboard(QRectF(18, 30, 444, 190), 1);
    for (const Key& key : keys) {
        const bool pressed = pattern.at(key.semitone) == '0';
        QColor fill = key.black ? QColor(0x58, 0x58, 0x5c) : QColor(0xe4, 0xe4, 0xe6);
        if (pressed)
            fill = key.black ? QColor(0x1e, 0x4e, 0xa8) : QColor(0x3c, 0x7c, 0xd8);
        p.setPen(QPen(QColor(0x80, 0x80, 0x84), 2));
        p.setBrush(fill);
        p.drawRoundedRect(key.rect, 3, 3);
    }
    p.end();
    return png(image);
}

// A finger tip seen from above, with its shadow.
void fingerTip(QPainter& p, const QPointF& centre, qreal rx, qreal ry)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(centre + QPointF(3, 4), rx, ry);
    // The gradient's focus sits up and to the left of the centre, so the lit side of the tip faces
    // the top left. The dark shadow ellipse drawn just before is offset by (3, 4).
    QRadialGradient skin(centre - QPointF(rx * 0.3, ry * 0.35), std::max(rx, ry) * 1.3);
    skin.setColorAt(0, QColor(0xf6, 0xc8, 0xa8));
    skin.setColorAt(1, QColor(0xc2, 0x7c, 0x5e));
    p.setPen(QPen(QColor(0x8a, 0x50, 0x3a), 1.5));
    p.setBrush(skin);
    p.drawEllipse(centre, rx, ry);
    // The nail.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfa, 0xe4, 0xd8, 200));
    // The nail is a pale rectangle over the upper part of the tip, 90% of the tip's width across.
    p.drawRoundedRect(QRectF(centre.x() - rx * 0.45, centre.y() - ry * 0.75, rx * 0.9, ry * 0.7), 3, 3);
}

// drawText uses the current pen, so the white pen set for the ring also colours the letter.
void badge(QPainter& p, const QPointF& centre, const QString& letter, const QColor& colour)
{
    p.setPen(QPen(Qt::white, 3));
    p.setBrush(colour);
    p.drawEllipse(centre, 17, 17);
    p.setFont(font(20));
    p.drawText(QRectF(centre.x() - 17, centre.y() - 17, 34, 34), Qt::AlignCenter, letter);
}

// Two octaves from above; the chord's keys carry finger tips in the upper
// octave (right hand) or the lower one (left hand).
QByteArray pianoPhoto(const QString& pattern, bool leftHand)
{
    QImage image(360, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient body(0, 0, 0, 240);
    body.setColorAt(0, QColor(0x26, 0x22, 0x22));
    body.setColorAt(1, QColor(0x0e, 0x0c, 0x0c));
    p.fillRect(image.rect(), body);
    // The felt strip fills y 44 to 50, directly above the keyboard, which starts at y 50.
    p.fillRect(QRectF(0, 44, 360, 6), QColor(0x8c, 0x1c, 0x20)); // the felt
    // With two octaves over 336 pixels, each white key is 24 wide and each black key 14.4 wide.
    const QVector<Key> keys = keyboard(QRectF(12, 50, 336, 176), 2);
    for (const Key& key : keys) {
        if (key.black) {
            QLinearGradient shine(key.rect.topLeft(), key.rect.topRight());
            shine.setColorAt(0, QColor(0x10, 0x10, 0x12));
            shine.setColorAt(0.5, QColor(0x3a, 0x3a, 0x3e));
            shine.setColorAt(1, QColor(0x10, 0x10, 0x12));
            p.setPen(QPen(QColor(0x05, 0x05, 0x06), 1));
            p.setBrush(shine);
        } else {
            QLinearGradient ivory(key.rect.topLeft(), key.rect.bottomLeft());
            ivory.setColorAt(0, QColor(0xe8, 0xe4, 0xda));
            ivory.setColorAt(1, QColor(0xfa, 0xf8, 0xf2));
            p.setPen(QPen(QColor(0x60, 0x5c, 0x58), 1));
            p.setBrush(ivory);
        }
        p.drawRoundedRect(key.rect, 2, 2);
    }
    // Semitones 0 to 11 form the lower octave and 12 to 23 the upper one. Only the chosen octave
    // gets tips, and the folded pattern is looked up with semitone % 12.
    const int octave = leftHand ? 0 : 1;
    // White keys first, so that the tips on black keys lie above.
    for (bool black : {false, true}) {
        for (const Key& key : keys) {
            if (key.black != black || key.semitone / 12 != octave || pattern.at(key.semitone % 12) != '0')
                continue;
            // The tips sit near the front end of each key, 22 or 26 pixels above its bottom, and
            // are smaller on black keys.
            const qreal y = key.rect.bottom() - (black ? 22 : 26);
            fingerTip(p, QPointF(key.rect.center().x(), y), black ? 8 : 10, black ? 11 : 13);
        }
    }
    if (leftHand)
        badge(p, QPointF(26, 22), QStringLiteral("L"), QColor(0xd8, 0x7a, 0x1c));
    else
        badge(p, QPointF(334, 22), QStringLiteral("R"), QColor(0x2c, 0x6c, 0xc8));
    p.end();
    return jpeg(image, 85);
}

// A fingerboard close-up with the nut at the left and entry 0 at the bottom.
QByteArray neckPhoto(const QString& word, const QVector<int>& fingering)
{
    // "bass2" shows 8 fret spaces starting at fret 5 with no nut. Every other word shows 6 spaces
    // from fret 1, with an 8 pixel nut that shifts x0.
    const bool bass2 = word == "bass2";
    const bool banjo = word == "banjo";
    const int n = fingering.size();
    const int spaces = bass2 ? 8 : 6;
    const int firstFret = bass2 ? 5 : 1;
    const QRectF board(44, 24, 310, 192);
    const qreal x0 = bass2 ? board.left() : board.left() + 8;
    const qreal fs = (board.right() - x0) / spaces;
    // The n strings split the board's height into n + 1 gaps, and lineY puts entry 0 lowest. For n
    // = 6, step ≈ 27.4, so entry 0 lies at y ≈ 188.6 and entry 5 at y ≈ 51.4.
    const qreal step = board.height() / (n + 1);
    const auto lineY = [&](int entry) { return board.top() + (n - entry) * step; };

    QImage image(360, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(0x24, 0x1e, 0x1a));
    QLinearGradient wood(board.topLeft(), board.bottomLeft());
    wood.setColorAt(0, QColor(0x5a, 0x36, 0x1e));
    wood.setColorAt(0.5, QColor(0x74, 0x48, 0x28));
    wood.setColorAt(1, QColor(0x4c, 0x2c, 0x18));
    p.fillRect(board, wood);
    // Grain.
    for (int g = 0; g < 14; ++g) {
        const qreal y = board.top() + 7 + g * 13.3;
        QPainterPath grain;
        grain.moveTo(board.left(), y);
        for (int x = 0; x <= 310; x += 10)
            grain.lineTo(board.left() + x, y + 2.5 * std::sin((x + g * 37) / 23.0));
        p.setPen(QPen(QColor(0x3c, 0x22, 0x10, 110), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    // Inlays on the usual frets.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe6, 0xe0, 0xd0));
    for (int fret : {3, 5, 7, 9, 12}) {
        // This maps a fret to its space on the shown board. For bass2 (firstFret 5), fret 3 gives
        // -1 and is skipped, fret 5 gives space 1 and fret 12 gives space 8. For the others, fret
        // 12 gives 12, which is past 6 and skipped.
        const int space = fret - firstFret + 1;
        if (space < 1 || space > spaces)
            continue;
        const qreal x = x0 + (space - 0.5) * fs;
        if (fret == 12) {
            p.drawEllipse(QPointF(x, board.top() + board.height() * 0.3), 6, 6);
            p.drawEllipse(QPointF(x, board.top() + board.height() * 0.7), 6, 6);
        } else {
            p.drawEllipse(QPointF(x, board.center().y()), 6, 6);
        }
    }
    // Frets and nut.
    for (int j = 1; j <= spaces; ++j) {
        const qreal x = x0 + j * fs;
        p.fillRect(QRectF(x - 2, board.top(), 4, board.height()), QColor(0xb4, 0xb4, 0xb0));
        p.fillRect(QRectF(x - 1, board.top(), 1, board.height()), QColor(0xf0, 0xf0, 0xec));
    }
    if (!bass2)
        p.fillRect(QRectF(board.left(), board.top(), 8, board.height()), QColor(0xee, 0xe6, 0xd0));
    // Strings, the lowest (entry 0 on most instruments) the thickest.
    for (int i = 0; i < n; ++i) {
        const qreal y = lineY(i);
        // Widths fall from 4.0 for entry 0 to 1.5 for the last entry, and the max(1, …) avoids
        // dividing by zero when there is one string. On a banjo, entry 0 is drawn thin and starts
        // at the fifth fret line, where a peg is drawn.
        const qreal width = (banjo && i == 0) ? 1.5 : 1.5 + 2.5 * (n - 1 - i) / std::max(1, n - 1);
        const qreal start = (banjo && i == 0) ? x0 + 5 * fs : board.left();
        p.setPen(QPen(QColor(0, 0, 0, 100), width));
        p.drawLine(QPointF(start, y + 2), QPointF(board.right() + 6, y + 2));
        p.setPen(QPen(QColor(0xdc, 0xd4, 0xbc), width));
        p.drawLine(QPointF(start, y), QPointF(board.right() + 6, y));
        if (banjo && i == 0) {
            p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1));
            p.setBrush(QColor(0xd8, 0xd0, 0xc0));
            p.drawEllipse(QPointF(start, y), 4, 4);
        }
    }
    // The chord.
    for (int i = 0; i < n; ++i) {
        const int fret = fingering.at(i);
        const qreal y = lineY(i);
        if (fret > 0) {
            // Subtracting 4 on bass2 matches firstFret 5, so fret 5 lands in space 1. For {5, 7,
            // 7, 6} the stops fall in spaces 1, 3, 3 and 2. Frets outside the shown spaces are not
            // drawn.
            const int space = fret - (bass2 ? 4 : 0);
            if (space < 1 || space > spaces)
                continue;
            // The tip's radius is capped by both the fret spacing and the string spacing, so it
            // fits between neighbours either way.
            const qreal r = std::min(fs * 0.34, step * 0.42);
            fingerTip(p, QPointF(x0 + (space - 0.5) * fs, y), r, r * 0.9);
        } else if (fret == 0) {
            // An open string is marked by a ring at x 24, left of the board, which starts at x 44.
            p.setPen(QPen(QColor(0xf2, 0xf2, 0xf2), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(24, y), 8, 8);
        } else {
            // A muted string is marked by a red cross at the same place as the open ring.
            p.setPen(QPen(QColor(0xe8, 0x54, 0x44), 3.5));
            p.drawLine(QPointF(17, y - 7), QPointF(31, y + 7));
            p.drawLine(QPointF(31, y - 7), QPointF(17, y + 7));
        }
    }
    p.end();
    return jpeg(image, 85);
}

void add(std::set<QString>& names, const QString& name, std::function<QByteArray()> make)
{
    // The set keeps the first request for each file name and drops later ones. Chords that share a
    // pattern or fret key therefore produce one picture.
    if (names.insert(name).second)
        registry().push_back({QStringLiteral("chordart"), kFolder + name, std::move(make)});
}

struct ChordArtRegistration
{
    // This runs when the namespace-scope object below is constructed, and calling manifest() here
    // builds its static list on first use.
    ChordArtRegistration()
    {
        std::set<QString> names;
        for (const ChordArt::Chord& chord : ChordArt::manifest()) {
            if (chord.word == "piano") {
                // The pattern is computed once per chord and copied into each lambda, so the
                // closures do not depend on the loop's variables.
                const QString pattern = pianoPattern(chord.fingering);
                for (const QString& name : chord.names) {
                    const QString spelled = spelling(name);
                    // There is one named picture per spelling. For example, names "C" and "B #"
                    // yield file names ending "" and "d"; names that share a spelling collapse
                    // into one entry through the set.
                    add(names, "a_" + pattern + spelled + ".png", [=] { return namedOctave(pattern, spelled); });
                }
                // The grey octave and both photos depend only on the pattern, so each is added
                // once, whatever the chord's names.
                add(names, "b_" + pattern + ".png", [=] { return greyOctave(pattern); });
                add(names, "piano_" + pattern + ".jpg", [=] { return pianoPhoto(pattern, false); });
                add(names, "piano_" + pattern + "_l.jpg", [=] { return pianoPhoto(pattern, true); });
            } else {
                // word and fingering are copied, so the lambda owns its data after chord goes out
                // of scope.
                const QString word = chord.word;
                const QVector<int> fingering = chord.fingering;
                add(names, word + "_" + fretKey(fingering) + ".jpg", [=] { return neckPhoto(word, fingering); });
            }
        }
    }
};

const ChordArtRegistration registration;

} // namespace
