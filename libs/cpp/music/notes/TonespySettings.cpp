// The static getters of the note-finder settings.
#include "music/notes/TonespySettingsDialog.h"

#include "music/notes/tables/SettingsClamps.h"
#include "widgets/App.h"

namespace QMMusic {

namespace {

// A missing key gives the default; a stored value that is not a number reads as 0.
int storedInt(const char* key, int defaultValue)
{
    return QMWidgets::App::settingsValue(QString::fromLatin1(key), defaultValue).toInt();
}

bool storedBool(const char* key, bool defaultValue)
{
    return QMWidgets::App::settingsValue(QString::fromLatin1(key), defaultValue).toBool();
}

} // namespace

int TonespySettingsDialog::volume()
{
    // Clamped on each read, so an out-of-range stored volume never reaches the player.
    return clampVolume(storedInt("KeyVolume", 40));
}

bool TonespySettingsDialog::isClef8()
{
    // The octave clef is on unless turned off.
    return storedBool("KeyClef8", true);
}

bool TonespySettingsDialog::isLeftHand()
{
    return storedBool("KeyLeftHand", false);
}

// Each range is a pair of stored fret indices; most default to 0 through 11.
int TonespySettingsDialog::minGuitarRange() { return storedInt("keyMinGuitarRange", 0); }
int TonespySettingsDialog::maxGuitarRange() { return storedInt("keyMaxGuitarRange", 11); }
int TonespySettingsDialog::minUkuleleRange() { return storedInt("keyMinUkuleleRange", 0); }
int TonespySettingsDialog::maxUkuleleRange() { return storedInt("keyMaxUkuleleRange", 11); }
int TonespySettingsDialog::minBassRange() { return storedInt("keyMinBassRange", 0); }
int TonespySettingsDialog::maxBassRange() { return storedInt("keyMaxBassRange", 11); }
int TonespySettingsDialog::minMandolinRange() { return storedInt("keyMinMandolinRange", 0); }
int TonespySettingsDialog::maxMandolinRange() { return storedInt("keyMaxMandolinRange", 11); }
int TonespySettingsDialog::minViolinRange() { return storedInt("keyMinViolinRange", 0); }
// The violin and viola default to narrower ranges, 0 through 6 and 0 through 7.
int TonespySettingsDialog::maxViolinRange() { return storedInt("keyMaxViolinRange", 6); }
int TonespySettingsDialog::minViolaRange() { return storedInt("keyMinViolaRange", 0); }
int TonespySettingsDialog::maxViolaRange() { return storedInt("keyMaxViolaRange", 7); }
int TonespySettingsDialog::minBanjoRange() { return storedInt("keyMinBanjoRange", 0); }
int TonespySettingsDialog::maxBanjoRange() { return storedInt("keyMaxBanjoRange", 11); }
int TonespySettingsDialog::minBalalaikaRange() { return storedInt("keyMinBalalaikaRange", 0); }
int TonespySettingsDialog::maxBalalaikaRange() { return storedInt("keyMaxBalalaikaRange", 11); }

} // namespace QMMusic
