/*
 * Test views for the chromatic tuner that count clearNote calls and append each showNote's
 * arguments, in call order, to a shared SpyRecord. PlainSpyView is a bare implementation. SpyGauge
 * is also a QFrame whose Q_INTERFACES entry lets qobject_cast find the view interface on it.
 */
#pragma once

// Views that record what the capture tells them.

#include "music/tuners/ChromaticTunerView.h"

#include <QFrame>
#include <QList>
#include <QString>

namespace TunerTest {

// One showNote call's arguments, stored as passed.
struct Reading
{
    QString note;
    int octave;
    float frequency;
    float deviation;
};

class SpyRecord
{
public:
    int clears = 0;
    QList<Reading> shows;
    // The total of clears and shows, so a test can check that nothing reached the view.
    int calls() const { return clears + shows.size(); }
};

class PlainSpyView : public QMMusic::ChromaticTunerView, public SpyRecord
{
public:
    void clearNote() override { ++clears; }
    void showNote(const QString& note, int octave, float frequency, float deviation) override
    {
        shows.append({note, octave, frequency, deviation});
    }
};

// Q_INTERFACES lets qobject_cast reach ChromaticTunerView from this QFrame.
class SpyGauge : public QFrame, public QMMusic::ChromaticTunerView, public SpyRecord
{
    Q_OBJECT
    Q_INTERFACES(QMMusic::ChromaticTunerView)
public:
    void clearNote() override { ++clears; }
    void showNote(const QString& note, int octave, float frequency, float deviation) override
    {
        shows.append({note, octave, frequency, deviation});
    }
};

} // namespace TunerTest
