#pragma once

#include "music/tuners/TunerBasePage.h"

#include <QStringList>

namespace QMMusic {

// What sets one instrument's tuner page apart: its strings from left to
// right (each also the note of its sample), the sample file prefix, the
// gauge's frequency range, its picture and the note of the volume test.
struct InstrumentTuning
{
    QStringList strings;
    QString samplePrefix;
    double lowestFrequency;
    double highestFrequency;
    QString picture; // resource name without ".jpg"; "_2x" is the high-ratio form
    QString volumeNote;
};

// Fills a tuner page for an instrument: the gauge's strings and range, the
// picture, one shown and labelled string button per string wired to its
// sample, and the volume test note.
class InstrumentTunerPage : public TunerBasePage
{
    Q_OBJECT
public:
    // The picture's resource name for the screen in force: the plain one on
    // a small screen or at a pixel ratio of exactly 1, else the "_2x" one.
    static QString pictureFor(const QString& picture);

protected:
    InstrumentTunerPage(const InstrumentTuning& tuning, QWidget* parent);
};

#define TV_DECLARE_INSTRUMENT_TUNER(Name)                                     \
    class Name : public InstrumentTunerPage                                   \
    {                                                                         \
        Q_OBJECT                                                              \
    public:                                                                   \
        explicit Name(QWidget* parent = nullptr);                             \
    };

TV_DECLARE_INSTRUMENT_TUNER(ViolinTuner)
TV_DECLARE_INSTRUMENT_TUNER(ViolaTuner)
TV_DECLARE_INSTRUMENT_TUNER(CelloTuner)
TV_DECLARE_INSTRUMENT_TUNER(DoubleBassTuner)
TV_DECLARE_INSTRUMENT_TUNER(GuitarTuner)
TV_DECLARE_INSTRUMENT_TUNER(UkuleleTuner)
TV_DECLARE_INSTRUMENT_TUNER(BanjoTuner)
TV_DECLARE_INSTRUMENT_TUNER(BalalaikaTuner)
TV_DECLARE_INSTRUMENT_TUNER(MandolinTuner)
TV_DECLARE_INSTRUMENT_TUNER(DombraTuner)

#undef TV_DECLARE_INSTRUMENT_TUNER

// The bass guitar starts with four strings; its Modes menu brings the low
// B0 back or hides it again. The gauge keeps the five-string range.
class BassGuitarTuner : public InstrumentTunerPage
{
    Q_OBJECT
public:
    explicit BassGuitarTuner(QWidget* parent = nullptr);

public slots:
    void slot5Strings();
    void slot4Strings();
};

} // namespace QMMusic
