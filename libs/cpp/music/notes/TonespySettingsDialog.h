#pragma once

#include <QDialog>

namespace QMMusic {

// The note-finder settings and their dialog. The settings are read through
// the static getters, on every call and with their defaults; only the dialog
// writes them, the moment the user changes a value.
class TonespySettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TonespySettingsDialog(const QString& instrument, QWidget* parent = nullptr);

    // "KeyVolume", 0 to 100, default 40.
    static int volume();
    // "KeyClef8", default true: guitar and bass notes in the octave clef.
    static bool isClef8();
    // "KeyLeftHand", default false.
    static bool isLeftHand();

    // Training ranges, fret indices as stored (index 0 is the open string).
    // The boards and the range widget keep them on the instrument.
    static int minGuitarRange();
    static int maxGuitarRange();
    static int minUkuleleRange();
    static int maxUkuleleRange();
    static int minBassRange();
    static int maxBassRange();
    static int minMandolinRange();
    static int maxMandolinRange();
    static int minViolinRange();
    static int maxViolinRange();
    static int minViolaRange();
    static int maxViolaRange();
    static int minBanjoRange();
    static int maxBanjoRange();
    static int minBalalaikaRange();
    static int maxBalalaikaRange();

private:
    QString m_strInstrument;
};

} // namespace QMMusic
