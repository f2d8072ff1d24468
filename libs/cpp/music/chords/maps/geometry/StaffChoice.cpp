/*
 * Turns note names into staff-card picture keys. staffPictureNumber gives a spelt note a card
 * number from its white-key step above C4. staffPictureKeys walks a chord lowest first and puts
 * each head in the ordinary or the second-note column by comparing its letter with the last note
 * placed in each column.
 */
#include "music/chords/maps/geometry/StaffChoice.h"

#include <QHash>

#include <cstdlib>

namespace QMMusic {

namespace {

const QString letters = QStringLiteral("CDEFGAB");

} // namespace

QString staffPictureNumber(const QString& note, bool treble)
{
    if (note.size() < 2 || note.size() > 3)
        return QString();
    const int letter = letters.indexOf(note.at(0));
    if (letter < 0)
        return QString();
    const bool sharp = note.size() == 3;
    // E and B, at indices 2 and 6, have no sharp on the keyboard.
    if (sharp && (note.at(1) != QLatin1Char('#') || letter == 2 || letter == 6))
        return QString();
    const QChar digit = note.at(note.size() - 1);
    if (digit < QLatin1Char('4') || digit > QLatin1Char('6'))
        return QString();
    // The white-key step from C4: "G#5" gives 7 + 4 = 11, so "14d" on the treble card and "12d" on
    // the bass card.
    const int step = (digit.unicode() - '4') * 7 + letter;
    return QString::number(step + (treble ? 3 : 1)) + (sharp ? QStringLiteral("d") : QString());
}

std::optional<QStringList> staffPictureKeys(const QStringList& notes, bool treble)
{
    if (notes.isEmpty() || notes.first().isEmpty())
        return std::nullopt;
    const QChar rootLetter = notes.first().at(0);
    const int root = letters.indexOf(rootLetter);
    if (root < 0)
        return std::nullopt;
    // Steps of each letter above the root letter, 0 to 6.
    QHash<QChar, int> offsets;
    // Offsets count up from the root letter and wrap round, so a B over a C root is 6; a letter
    // not in the table reads as 0.
    for (int k = root; k < root + 7; ++k)
        offsets.insert(letters.at(k % 7), k - root);
    const auto offsetOf = [&offsets](const QString& note) {
        return note.isEmpty() ? 0 : offsets.value(note.at(0), 0);
    };

    QStringList keys;
    QString lastNote;
    QString lastSecondNote;
    for (const QString& note : notes) {
        const int d = offsetOf(lastNote) - offsetOf(note);
        // A gap of 6 is the wrap round the circle, as B and C with a C root.
        const bool neighbour = !lastNote.isEmpty() && (d == 0 || std::abs(d) == 1 || std::abs(d) >= 6);
        const bool second = neighbour && (lastSecondNote.isEmpty() || offsetOf(lastSecondNote) != offsetOf(note));
        const QString number = staffPictureNumber(note, treble);
        // A note with no number adds no key but still becomes the last note of its column.
        if (!number.isEmpty())
            keys << (second ? QStringLiteral("note_s_") : QStringLiteral("note_f_")) + number;
        // A second-column note leaves lastNote alone, so the next note is still measured against
        // the ordinary column: C4 D4 E4 on the treble card give note_f_3, note_s_4, note_f_5.
        if (second)
            lastSecondNote = note;
        else
            lastNote = note;
    }
    return keys;
}

} // namespace QMMusic
