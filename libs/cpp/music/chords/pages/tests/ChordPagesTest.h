/*
 * Maps each of the eight instrument words to its page subclass, built with no parent and owned
 * through the returned pointer; an unknown word gives a null pointer. words() lists the same eight
 * in the order of ChordTables::Instrument, so test rows and screenshot loops that iterate it reach
 * every page.
 */
#pragma once

// Builds a chord page by its instrument word, for the tests and the
// screenshot host.

#include "music/chords/pages/BalalaikaChordsMainPage.h"
#include "music/chords/pages/BanjoChordsMainPage.h"
#include "music/chords/pages/BassChordsMainPage.h"
#include "music/chords/pages/BassChordsMainPage2.h"
#include "music/chords/pages/GuitarChordsMainPage.h"
#include "music/chords/pages/MandolinChordsMainPage.h"
#include "music/chords/pages/PianoChordsMainPage.h"
#include "music/chords/pages/UkuleleChordsMainPage.h"

#include <memory>

namespace ChordPagesTest {

inline std::unique_ptr<QMMusic::ChordsMainPage> makePage(const QString& word)
{
    using namespace QMMusic;
    if (word == "ukulele")
        return std::make_unique<UkuleleChordsMainPage>();
    if (word == "piano")
        return std::make_unique<PianoChordsMainPage>();
    if (word == "mandolin")
        return std::make_unique<MandolinChordsMainPage>();
    if (word == "guitar")
        return std::make_unique<GuitarChordsMainPage>();
    if (word == "banjo")
        return std::make_unique<BanjoChordsMainPage>();
    if (word == "bass")
        return std::make_unique<BassChordsMainPage>();
    if (word == "bass2")
        return std::make_unique<BassChordsMainPage2>();
    if (word == "balalaika")
        return std::make_unique<BalalaikaChordsMainPage>();
    // Each word in words() needs a branch above, since some callers use the result without a null
    // check.
    return nullptr;
}

inline QStringList words()
{
    return {"ukulele", "piano", "mandolin", "guitar", "banjo", "bass", "bass2", "balalaika"};
}

} // namespace ChordPagesTest
