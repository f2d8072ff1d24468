/*
 * Builds each of the seven string boards and main pages from an instrument name, and spells notes
 * the way the boards' hit tests do, for tests that loop over every instrument. makeBoard and
 * makePage compare the name exactly, case included, and give null for any other name, so a caller
 * has to check the pointer. noteName carries semitones into the octave, and raised builds on it to
 * shift a note by a number of semitones.
 */
#pragma once

// The string boards and pages by their instrument name, for tests that run
// over all of them.

#include "music/notes/BoardBase.h"
#include "music/notes/TonespyMainPage.h"
#include "music/notes/BalalaikaBoard.h"
#include "music/notes/BalalaikaTonespyMainPage.h"
#include "music/notes/BanjoBoard.h"
#include "music/notes/BanjoTonespyMainPage.h"
#include "music/notes/BassBoard.h"
#include "music/notes/BassTonespyMainPage.h"
#include "music/notes/MandolinBoard.h"
#include "music/notes/MandolinTonespyMainPage.h"
#include "music/notes/UkuleleBoard.h"
#include "music/notes/UkuleleTonespyMainPage.h"
#include "music/notes/ViolaBoard.h"
#include "music/notes/ViolaTonespyMainPage.h"
#include "music/notes/ViolinBoard.h"
#include "music/notes/ViolinTonespyMainPage.h"

#include <QString>

#include <memory>

namespace StringPagesTest {

inline std::unique_ptr<QMMusic::BoardBase> makeBoard(const QString& name)
{
    using namespace QMMusic;
    if (name == QLatin1String("Ukulele"))
        return std::make_unique<UkuleleBoard>();
    if (name == QLatin1String("Violin"))
        return std::make_unique<ViolinBoard>();
    if (name == QLatin1String("Viola"))
        return std::make_unique<ViolaBoard>();
    if (name == QLatin1String("Bass"))
        return std::make_unique<BassBoard>();
    if (name == QLatin1String("Balalaika"))
        return std::make_unique<BalalaikaBoard>();
    if (name == QLatin1String("Banjo"))
        return std::make_unique<BanjoBoard>();
    if (name == QLatin1String("Mandolin"))
        return std::make_unique<MandolinBoard>();
    // Any name not listed above ends here, including a listed name in other letter case, since
    // QLatin1String equality is case-sensitive.
    return nullptr;
}

inline std::unique_ptr<QMMusic::TonespyMainPage> makePage(const QString& name)
{
    using namespace QMMusic;
    if (name == QLatin1String("Ukulele"))
        return std::make_unique<UkuleleTonespyMainPage>();
    if (name == QLatin1String("Violin"))
        return std::make_unique<ViolinTonespyMainPage>();
    if (name == QLatin1String("Viola"))
        return std::make_unique<ViolaTonespyMainPage>();
    if (name == QLatin1String("Bass"))
        return std::make_unique<BassTonespyMainPage>();
    if (name == QLatin1String("Balalaika"))
        return std::make_unique<BalalaikaTonespyMainPage>();
    if (name == QLatin1String("Banjo"))
        return std::make_unique<BanjoTonespyMainPage>();
    if (name == QLatin1String("Mandolin"))
        return std::make_unique<MandolinTonespyMainPage>();
    return nullptr;
}

// A note in the boards' hit spelling, from an octave and the semitones
// above its C: (4, 1) is "C4#".
inline QString noteName(int octave, int semitone)
{
    static const char* const letters[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // Semitones of 12 or more carry into the octave: (4, 13) becomes octave 5, semitone 1, and so
    // "C5#".
    octave += semitone / 12;
    semitone %= 12;
    const QString name = QLatin1String(letters[semitone]);
    // The letter goes first, then the octave, then any sharp from the table entry, giving "C4" or
    // "C4#" rather than "C#4".
    return name.left(1) + QString::number(octave) + name.mid(1);
}

// A natural or sharp note ("G4", "C4#") raised by some semitones.
inline QString raised(const QString& note, int by)
{
    // The spaces fill the black-key places so that a letter's index is its semitone above C: D is
    // 2, E is 4, F is 5 and B is 11.
    static const QString order = QStringLiteral("C D EF G A B");
    const int semitone = order.indexOf(note.at(0)) + (note.endsWith(QLatin1Char('#')) ? 1 : 0);
    // The octave is read from the one character after the letter, so only octaves 0 to 9 parse.
    // For example, ("G4", 7) gives 7 + 7 = 14, then noteName(4, 14) gives "D5".
    return noteName(note.mid(1, 1).toInt(), semitone + by);
}

} // namespace StringPagesTest
