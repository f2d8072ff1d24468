/*
 * Estimates the pitch of an audio block and names the nearest note. The free estimatePeriod
 * normalises the lag products from lagProducts by the energies of the overlapping samples and
 * takes the strongest lag. It refines that lag with a parabola, then looks for a shorter period
 * whose multiples are all nearly as strong. ChromaticTuner keeps an 88-note table from A0 to C8,
 * rescaled by setA4. It turns a found period into a frequency and then into a note name, octave
 * and deviation. Changing the range or the sample rate rederives the lag bounds and the buffer
 * size.
 */
#include "music/tuners/ChromaticTuner.h"
#include "music/tuners/TunersLogging.h"

#include "music/tuners/ChromaticTuner_p.h"

#include "music/tuners/Autocorrelation.h"

#include <QDebug>

#include <cmath>
#include <vector>

namespace QMMusic {

namespace {

const char* const kNames[12] = {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"};

// Entries whose stored value is one unit off the six-digit rounding.
struct StoredException
{
    const char* name;
    double frequency;
};
const StoredException kExceptions[] = {
    {"A#0", 29.1353}, {"C#1", 34.6479}, {"E1", 41.2035}, {"F1", 43.6536}, {"G1", 48.9995}, {"G#1", 51.913},
};

// The height of the parabola through (-1, left), (0, centre), (1, right).
double parabolaPeak(double left, double centre, double right)
{
    // A zero curvature means the three points lie on a line, so the centre value stands.
    const double curvature = left - 2 * centre + right;
    if (curvature == 0)
        return centre;
    const double offset = 0.5 * (left - right) / curvature;
    // Worked example: left 0.8, centre 0.9, right 0.85 give curvature -0.15, offset 0.167 and
    // height 0.902.
    return centre - 0.25 * (left - right) * offset;
}

} // namespace

double estimatePeriod(const double* x, int n, int minLag, int maxLag, double& quality, SubMultipleRule rule)
{
    quality = 0;
    const int m = minLag;
    const int M = maxLag;
    if (n <= 0 || m < 1 || M < m)
        return 0;
    // Only cells m - 1 to M + 1 are ever written, so the lower cells stay 0.
    std::vector<double> r(size_t(M) + 2, 0.0);

    // Running energies: head[j] is the sum of x[0..j-1] squared, tail[j]
    // that of x[j..n-1]. Both only ever add, so a silent stretch stays
    // exactly zero and its correlation is not a number, as the quotient
    // gives it.
    std::vector<double> head(size_t(n) + 1, 0.0);
    std::vector<double> tail(size_t(n) + 1, 0.0);
    for (int i = 0; i < n; ++i)
        head[size_t(i) + 1] = head[size_t(i)] + x[i] * x[i];
    for (int i = n - 1; i >= 0; --i)
        tail[size_t(i)] = tail[size_t(i) + 1] + x[i] * x[i];

    // The lag products through the transform, normalised by the energies
    // of the same pairs; a lag with no pairs is not a number.
    const int last = qMin(M + 1, n - 1);
    if (m - 1 <= last)
        lagProducts(x, n, m - 1, last, head.data(), tail.data(), r.data());
    for (int lag = m - 1; lag <= M + 1; ++lag) {
        if (lag > last) {
            r[size_t(lag)] = std::nan("");
            continue;
        }
        // Divides by the energy of x[0..n-lag-1] times that of x[lag..n-1], the two stretches that
        // this lag pairs together.
        r[size_t(lag)] /= std::sqrt(head[size_t(n - lag)] * tail[size_t(lag)]);
    }

    int best = m;
    for (int lag = m + 1; lag <= M; ++lag) {
        // The strict comparison keeps the smallest of equal lags. A comparison with NaN is false,
        // so a NaN at m leaves best at m, and the check below on a non-finite p then returns 0.
        if (r[size_t(lag)] > r[size_t(best)])
            best = lag;
    }
    const double rL = r[size_t(best) - 1];
    const double rB = r[size_t(best)];
    const double rR = r[size_t(best) + 1];
    if (rB < rL && rB < rR)
        return 0;
    quality = rB;
    // Worked example: rL 0.8, rB 0.9, rR 0.85 give best + 0.025 / 0.15, which is best + 0.167.
    const double p = best + 0.5 * (rR - rL) / (2 * rB - rL - rR);
    if (!std::isfinite(p) || p < m - 1 || p > M + 1) {
        quality = 0;
        return 0;
    }

    auto cell = [&](int lag) { return r[size_t(qBound(0, lag, M + 1))]; };
    auto strength = [&](int lag) {
        if (rule == SubMultipleRule::NearestCell)
            return cell(lag);
        // The local maximum at the cell, or one cell toward its larger
        // neighbour; without one the cell itself counts.
        int peak = lag;
        if (!(cell(lag) >= cell(lag - 1) && cell(lag) >= cell(lag + 1)))
            peak = cell(lag + 1) > cell(lag - 1) ? lag + 1 : lag - 1;
        if (!(cell(peak) >= cell(peak - 1) && cell(peak) >= cell(peak + 1)))
            return cell(lag);
        return parabolaPeak(cell(peak - 1), cell(peak), cell(peak + 1));
    };
    // K is the largest divisor that can still leave a period of at least minLag. Trying the
    // largest first means the shortest period that fits wins.
    const int K = best / m;
    for (int mul = K; mul >= 2; --mul) {
        bool strong = true;
        for (int k = 1; k < mul && strong; ++k) {
            const int lag = int(k * p / mul + 0.5);
            // Written as not-less-than, so a NaN strength does not reject. For example, with p 200
            // and mul 2, only lag 100 is checked; with mul 4, lags 50, 100 and 150 must all reach
            // 0.9 of rB.
            strong = !(strength(lag) < 0.9 * rB);
        }
        if (strong)
            return p / mul;
    }
    return p;
}

ChromaticTuner::ChromaticTuner()
{
    m_baseNotes.reserve(88);
    for (int k = 1; k <= 88; ++k) {
        // The octave rises at each C: k 1 gives "A0", k 4 gives "C1", k 49 gives "A4" and k 88
        // gives "C8".
        const QString name = QLatin1String(kNames[(k - 1) % 12]) + QString::number((k + 8) / 12);
        // Frequencies are rounded to six significant digits, so A#4 becomes 466.164. Names listed
        // in kExceptions then take their stored values instead.
        double frequency = k == 49 ? m_baseA4 : QString::number(440 * std::pow(2.0, (k - 49) / 12.0), 'g', 6).toDouble();
        for (const StoredException& e : kExceptions) {
            if (name == QLatin1String(e.name))
                frequency = e.frequency;
        }
        m_baseNotes.append({name, frequency});
    }
    m_notes = m_baseNotes;
    // Sets the lags for 44100 Hz: minLag 9, maxLag 1604 and a buffer of 3208 values.
    setFrequencyRange(27.5, 4186);
}

ChromaticTuner::~ChromaticTuner() = default;

void ChromaticTuner::setA4(const double& a4)
{
    m_notes = m_baseNotes;
    for (int j = 0; j < m_notes.size(); ++j) {
        const double base = m_baseNotes.at(j).frequency;
        // This equals base * a4 / 440. For example, at 442 Hz, A#4 466.164 becomes about 468.283.
        // The table is always rescaled from the base table, so repeated calls do not compound.
        m_notes[j].frequency = base + (a4 - m_baseA4) * base / m_baseA4;
    }
}

void ChromaticTuner::detectNote(const double* samples)
{
    analyze(samples, false);
}

void ChromaticTuner::detectFrequency(const double* samples)
{
    analyze(samples, true);
}

void ChromaticTuner::analyze(const double* samples, bool frequencyOnly)
{
    double quality = 0;
    const double period = estimatePeriod(samples, m_bufferSize, m_minLag, m_maxLag, quality);
    // For example, a period of 100.227 at 44100 Hz gives 440 Hz. A failed search gives 0, which
    // findNearestNote then treats as out of range.
    m_frequency = period > 0 ? m_sampleRate / period : 0;
    if (!frequencyOnly)
        findNearestNote();
}

double ChromaticTuner::estimatePeriod(const double* x, int n, int minLag, int maxLag, double& quality)
{
    return QMMusic::estimatePeriod(x, n, minLag, maxLag, quality, SubMultipleRule::PeakParabola);
}

void ChromaticTuner::findNearestNote()
{
    m_nearestNote.clear();
    m_deviation = 0;
    const double f = m_frequency;
    // An out-of-range frequency leaves the name empty and the deviation 0, and it returns before
    // the octave is updated.
    if (f < m_minFrequency || f > m_maxFrequency)
        return;
    int i = 0;
    while (i < m_notes.size() && m_notes.at(i).frequency < f)
        ++i;
    if (i == 0) {
        m_nearestNote = m_notes.at(0).name;
    } else if (i < m_notes.size()) {
        const double low = m_notes.at(i - 1).frequency;
        const double high = m_notes.at(i).frequency;
        // A tie goes to the upper note. For example, 445 Hz lies between A4 440 and A#4 466.164,
        // so A4 is nearest, and the deviation works out to about 1911, which deviation() reports
        // as 1.911.
        const int nearest = f - low >= high - f ? i : i - 1;
        m_nearestNote = m_notes.at(nearest).name;
        m_deviation = (f - m_notes.at(nearest).frequency) * 100 / std::fabs(high - low) * 100;
    }
    // Reading the last character works because each octave in the table is a single digit.
    m_octave = m_nearestNote.isEmpty() ? 0 : m_nearestNote.right(1).toInt();
}

QString ChromaticTuner::noteName() const
{
    // Drops the octave digit; an empty name stays empty.
    return m_nearestNote.left(m_nearestNote.size() - 1);
}

void ChromaticTuner::deriveLags()
{
    // The lag bounds widen by one on each side, and the buffer holds two of the longest periods.
    m_minLag = int(m_sampleRate / m_maxFrequency - 1);
    m_maxLag = int(m_sampleRate / m_minFrequency + 1);
    m_bufferSize = 2 * m_maxLag;
}

void ChromaticTuner::setFrequencyRange(const double& min, const double& max)
{
    m_minFrequency = min;
    m_maxFrequency = max;
    deriveLags();
}

void ChromaticTuner::setSampleRate(const double& rate)
{
    m_sampleRate = rate;
    deriveLags();
}

void ChromaticTuner::printInfo() const
{
    qCDebug(lcTuners) << "---- ChromaticTuner Info Begin -----";
    qCDebug(lcTuners) << "Frequency = " << frequency();
    qCDebug(lcTuners) << "NearestNote = " << noteName() << octave();
    qCDebug(lcTuners) << "Cents = " << deviation();
    qCDebug(lcTuners) << "---- ChromaticTuner Info End-----";
}

void ChromaticTuner::printNotes() const
{
    qCDebug(lcTuners).nospace() << frequency() << "; " << m_nearestNote << "; " << deviation();
}

} // namespace QMMusic
