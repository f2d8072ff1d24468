/*
 * Checks ChromaticTuner on generated blocks of 3208 values: sines and plucked strings must read
 * the right note, octave and cents, silence must give no pitch, and estimatePeriod must choose the
 * fundamental rather than a multiple of it. The table tests read the 88-note table through
 * ChromaticTunerAccess, at the default and at a retuned A4, and compare it with frequencies
 * computed here independently. The mapping tests call mapFrequency directly, each after an earlier
 * mapping, to check names, deviation and what an out-of-range frequency does to the octave.
 */
#include "TestSupport.h"
#include "Tones.h"

#include "music/tuners/ChromaticTuner.h"
#include "music/tuners/ChromaticTuner_p.h"

#include <cmath>

using namespace TunerTest;

namespace {

// Must equal tuner.bufferSize(); every block below has this length because detectNote is given
// only a pointer.
const int kBlock = 3208;

// Frequency of MIDI note at A4 = 440, computed without the tuner's table.
double midiFrequency(int midi)
{
    // MIDI 69 gives 440; MIDI 40 gives 440 × 2^(−29/12) ≈ 82.41 Hz.
    return 440 * std::pow(2.0, (midi - 69) / 12.0);
}

} // namespace

class TestChromaticTuner : public QObject
{
    Q_OBJECT
private slots:
    void sines_data();
    void sines();
    void plucks_data();
    void plucks();
    void shortPeriodsReadTheirPeak();
    void silenceGivesNoPitch();
    void strongerDoublePeriodIsHalved();

    void noteTable();
    void retunedTable();
    void mapping_data();
    void mapping();
    void outsideTheRangeKeepsTheOctave();
};

void TestChromaticTuner::sines_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("a4");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<double>("reference");
    QTest::newRow("440 at 440") << 440.0 << 440.0 << "A" << 4 << 440.0;
    QTest::newRow("415 at 415") << 415.0 << 415.0 << "A" << 4 << 415.0;
    // G#4 at A4 = 440 is 415.305 Hz, so 415 Hz reads as G# about 1.3 cents flat.
    QTest::newRow("415 at 440") << 415.0 << 440.0 << "G#" << 4 << 415.305;
}

void TestChromaticTuner::sines()
{
    QFETCH(double, frequency);
    QFETCH(double, a4);
    QFETCH(QString, name);
    QFETCH(int, octave);
    QFETCH(double, reference);
    QMMusic::ChromaticTuner tuner;
    QCOMPARE(tuner.bufferSize(), kBlock);
    tuner.setA4(a4);
    const std::vector<double> x = sine(frequency, kBlock);
    tuner.detectNote(x.data());
    QCOMPARE(tuner.noteName(), name);
    QCOMPARE(tuner.octave(), octave);
    const double error = centsBetween(tuner.frequency(), frequency);
    QVERIFY2(std::fabs(error) < 0.01, qPrintable(QString::number(error)));
    // The deviation's sign agrees with the tone against its note.
    if (std::fabs(frequency - reference) > 0.1)
        QCOMPARE(tuner.deviation() < 0, frequency < reference);
}

void TestChromaticTuner::plucks_data()
{
    QTest::addColumn<int>("midi");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<double>("cents");
    const struct
    {
        int midi;
        const char* name;
        int octave;
    } strings[] = {{40, "E", 2}, {45, "A", 2}, {50, "D", 3}, {55, "G", 3}, {59, "B", 3}, {64, "E", 4}};
    for (const auto& s : strings) {
        for (double cents : {-10.0, 10.0})
            QTest::addRow("%s%d %+g", s.name, s.octave, cents) << s.midi << QString(s.name) << s.octave << cents;
    }
}

void TestChromaticTuner::plucks()
{
    QFETCH(int, midi);
    QFETCH(QString, name);
    QFETCH(int, octave);
    QFETCH(double, cents);
    const std::vector<double> x = pluck(QStringLiteral("guitar"), midi, cents, 0.3, kBlock);
    QCOMPARE(int(x.size()), kBlock);
    QMMusic::ChromaticTuner tuner;
    tuner.detectNote(x.data());
    QCOMPARE(tuner.noteName(), name);
    QCOMPARE(tuner.octave(), octave);
    const double read = centsBetween(tuner.frequency(), midiFrequency(midi));
    // The reading, in cents from the exact note, must be within one cent of the row's cents value.
    QVERIFY2(std::fabs(read - cents) < 1, qPrintable(QString::number(read)));
    QCOMPARE(tuner.deviation() > 0, cents > 0);
}

void TestChromaticTuner::shortPeriodsReadTheirPeak()
{
    // A7: a period of about 12.5 values, whose multiples fall between the
    // cells of the correlation table.
    const std::vector<double> x = pluckSpectrum(3520, kBlock);
    QMMusic::ChromaticTuner tuner;
    tuner.detectNote(x.data());
    QCOMPARE(tuner.noteName(), QString("A"));
    QCOMPARE(tuner.octave(), 7);
    QVERIFY(std::fabs(centsBetween(tuner.frequency(), 3520)) < 1);

    // Reading only the nearest cells takes a multiple of the period.
    double quality = 0;
    // Uses the same lag range 9..1604 as the other estimatePeriod calls, but with the NearestCell
    // rule chosen explicitly.
    const double period = QMMusic::estimatePeriod(x.data(), kBlock, 9, 1604, quality,
                                                  QMMusic::SubMultipleRule::NearestCell);
    QVERIFY(period > 0);
    // 3520 / 1.9 ≈ 1853 Hz, so a result below it means the period read is about twice the true one
    // or longer.
    QVERIFY2(kRate / period < 3520 / 1.9, qPrintable(QString::number(kRate / period)));
}

void TestChromaticTuner::silenceGivesNoPitch()
{
    QMMusic::ChromaticTuner tuner;
    const std::vector<double> tone = sine(440, kBlock);
    tuner.detectNote(tone.data());
    QCOMPARE(tuner.octave(), 4);
    const std::vector<double> zeros(kBlock, 0.0);
    tuner.detectNote(zeros.data());
    QCOMPARE(tuner.frequency(), 0.0f);
    QCOMPARE(tuner.noteName(), QString());
    QCOMPARE(tuner.deviation(), 0.0f);
    // The octave from the earlier 440 Hz reading survives the silent block, while frequency, name
    // and deviation are reset.
    QCOMPARE(tuner.octave(), 4);
    // quality starts at 1 so that the check below shows estimatePeriod wrote 0 into it.
    double quality = 1;
    QCOMPARE(QMMusic::ChromaticTuner::estimatePeriod(zeros.data(), kBlock, 9, 1604, quality), 0.0);
    QCOMPARE(quality, 0.0);
}

void TestChromaticTuner::strongerDoublePeriodIsHalved()
{
    // Period 1000 values exactly, nearly periodic at 500: the correlation
    // peaks at 1000, and at 500 reaches about 0.92 of that.
    std::vector<double> x(kBlock);
    for (int i = 0; i < kBlock; ++i)
        x[size_t(i)] = 0.5 * std::sin(2 * M_PI * i / 500.0) + 0.1 * std::sin(2 * M_PI * i / 1000.0);
    double quality = 0;
    const double period = QMMusic::ChromaticTuner::estimatePeriod(x.data(), kBlock, 9, 1604, quality);
    QVERIFY2(std::fabs(period - 500) < 0.5, qPrintable(QString::number(period)));
    QVERIFY(quality > 0.99);
}

void TestChromaticTuner::noteTable()
{
    QMMusic::ChromaticTuner tuner;
    const auto& notes = QMMusic::ChromaticTunerAccess::notes(tuner);
    QCOMPARE(notes.size(), 88);
    const QStringList letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const QMap<QString, double> exceptions = {{"A#0", 29.1353}, {"C#1", 34.6479}, {"E1", 41.2035},
                                              {"F1", 43.6536},  {"G1", 48.9995},  {"G#1", 51.913}};
    // Index k holds MIDI note 21 + k, so 0 is A0, 48 is A4 (MIDI 69) and 87 is C8 (MIDI 108).
    for (int k = 0; k < 88; ++k) {
        const int midi = 21 + k;
        // midi % 12 picks the letter with C at 0, and midi / 12 − 1 gives the octave: 69 gives "A"
        // and 4.
        const QString name = letters.at(midi % 12) + QString::number(midi / 12 - 1);
        QCOMPARE(notes.at(k).name, name);
        const double exact = midiFrequency(midi);
        const double stored = notes.at(k).frequency;
        // These six names are compared with fixed stored values instead of with the rounding rule.
        if (exceptions.contains(name)) {
            QCOMPARE(stored, exceptions.value(name));
        } else {
            // Six significant digits.
            const double unit = std::pow(10.0, std::floor(std::log10(exact)) - 5);
            QVERIFY2(std::fabs(stored - exact) <= unit / 2 + 1e-9, qPrintable(name));
        }
    }
    QCOMPARE(notes.first().name, QString("A0"));
    QCOMPARE(notes.at(48).frequency, 440.0);
    QCOMPARE(notes.last().frequency, 4186.01);
}

void TestChromaticTuner::retunedTable()
{
    QMMusic::ChromaticTuner tuner;
    tuner.setA4(415);
    const auto& notes = QMMusic::ChromaticTunerAccess::notes(tuner);
    QCOMPARE(notes.size(), 88);
    QCOMPARE(notes.at(48).frequency, 415.0);
    // C8 is 39 semitones above A4: 415 × 2^(39/12) ≈ 3948.17.
    QVERIFY(std::fabs(notes.last().frequency - 3948.17) < 0.005);
    QCOMPARE(notes.last().name, QString("C8"));
}

void TestChromaticTuner::mapping_data()
{
    QTest::addColumn<double>("a4");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("octave");
    QTest::addColumn<double>("deviation");
    // The expected deviations fit ten times the offset in Hz over the 26.164 Hz from A4 to A#4: 5
    // / 26.164 × 10 ≈ 1.911, and the midpoint lies 13.082 Hz under A#4, giving −5.
    QTest::newRow("445 Hz") << 440.0 << 445.0 << "A" << 4 << 1.911;
    QTest::newRow("A-A# midpoint goes up") << 440.0 << (440 + 466.164) / 2 << "A#" << 4 << -5.0;
    QTest::newRow("28 Hz under A0 at 460") << 460.0 << 28.0 << "A" << 0 << 0.0;
    QTest::newRow("4000 Hz over C8 at 415") << 415.0 << 4000.0 << "" << 0 << 0.0;
}

void TestChromaticTuner::mapping()
{
    QFETCH(double, a4);
    QFETCH(double, frequency);
    QFETCH(QString, name);
    QFETCH(int, octave);
    QFETCH(double, deviation);
    QMMusic::ChromaticTuner tuner;
    tuner.setA4(a4);
    // Maps 440 Hz first so that each row starts from an earlier reading rather than from a fresh
    // tuner.
    QMMusic::ChromaticTunerAccess::mapFrequency(tuner, 440);
    QMMusic::ChromaticTunerAccess::mapFrequency(tuner, frequency);
    QCOMPARE(tuner.noteName(), name);
    QCOMPARE(tuner.octave(), octave);
    QVERIFY2(std::fabs(tuner.deviation() - deviation) < 0.001, qPrintable(QString::number(tuner.deviation())));
}

void TestChromaticTuner::outsideTheRangeKeepsTheOctave()
{
    // 27.4 Hz is just under A0 (27.5) and 4190 Hz is just over C8 (4186.01) at the default A4.
    for (double f : {27.4, 4190.0}) {
        QMMusic::ChromaticTuner tuner;
        QMMusic::ChromaticTunerAccess::mapFrequency(tuner, 97.9989); // G2
        QCOMPARE(tuner.octave(), 2);
        QMMusic::ChromaticTunerAccess::mapFrequency(tuner, f);
        QCOMPARE(tuner.noteName(), QString());
        QCOMPARE(tuner.deviation(), 0.0f);
        QCOMPARE(tuner.octave(), 2);
    }
}

TV_TEST_MAIN_CORE(TestChromaticTuner)
#include "tst_chromatictuner.moc"
