/*
 * Stores peak pairs per channel as a vector of vectors and answers out-of-range access with a
 * warning from refuse plus a harmless target, a cleared scratch list or a reset (0, 0) fallback
 * pair, instead of failing. The growing calls (peakAt, append, setChannel, insert) send their
 * channel check through growChannels, which adds empty channels up to the one asked for. PeakCache
 * pairs a map for lookup with a queue of keys in insertion order, so eviction removes the oldest
 * key first; the scale change empties both together.
 */
#include "QMMultiMedia/_KelAudio/Common/PeakVector.h"

#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"

#include <algorithm>

namespace QMMultiMedia {

namespace {

// Logs which check failed in which operation and returns false, so callers can write return
// refuse(...) where a bool is wanted.
bool refuse(const char* operation, const char* check)
{
    qCWarning(lcAudioFiles, "PeakVector::%s: %s violated", operation, check);
    return false;
}

} // namespace

PeakVector::PeakVector() = default;

PeakVector::PeakVector(int nChannels)
{
    if (nChannels < 0)
        refuse("PeakVector", "nChannels>=0");
    else
        m_vectorVector.resize(nChannels);
}

PeakVector::PeakVector(int length, int nChannels)
{
    if (nChannels < 0 || length < 0)
        refuse("PeakVector", "nChannels>=0");
    else
        m_vectorVector = QVector<QVector<PeakPair>>(nChannels, QVector<PeakPair>(length, PeakPair(0.0f, 0.0f)));
}

PeakVector::PeakVector(const PeakVector& other) : m_vectorVector(other.m_vectorVector) {}

PeakVector& PeakVector::operator=(const PeakVector& other)
{
    m_vectorVector = other.m_vectorVector;
    return *this;
}

PeakVector::~PeakVector() = default;

int PeakVector::numberOfPeaks() const
{
    // Channels can differ in length, so the longest wins; 0 when there are no channels.
    int longest = 0;
    for (const auto& list : m_vectorVector)
        longest = std::max(longest, list.size());
    return longest;
}

bool PeakVector::growChannels(int ch, const char* operation)
{
    if (ch < 0)
        return refuse(operation, "ch>=0");
    // Asking for channel 3 of a one-channel vector adds channels 1 to 3, all empty.
    if (ch >= m_vectorVector.size())
        m_vectorVector.resize(ch + 1);
    return true;
}

QVector<PeakPair>& PeakVector::channel(int ch)
{
    if (ch < 0 || ch >= m_vectorVector.size()) {
        refuse("channel", ch < 0 ? "ch>=0" : "ch < _vectorVector.size()");
        // Cleared on each refusal so that whatever a caller wrote into the scratch list earlier is
        // not handed out again.
        m_scratch.clear();
        return m_scratch;
    }
    return m_vectorVector[ch];
}

const PeakPair& PeakVector::safePeakAt(int x, int ch) const
{
    // Reset before each use, so a write through a fallback reference taken from peakAt cannot
    // change what a later refused read returns.
    m_fallbackPeak = PeakPair(0.0f, 0.0f);
    if (ch < 0 || ch >= m_vectorVector.size() || x < 0 || x >= m_vectorVector[ch].size())
        return m_fallbackPeak;
    return m_vectorVector[ch][x];
}

PeakPair& PeakVector::peakAt(int x, int ch)
{
    m_fallbackPeak = PeakPair(0.0f, 0.0f);
    if (x < 0) {
        refuse("peakAt", "x>=0");
        return m_fallbackPeak;
    }
    // A negative ch passes this test and is refused by growChannels instead.
    if (ch >= MaxChannels) {
        refuse("peakAt", "ch<32");
        return m_fallbackPeak;
    }
    if (!growChannels(ch, "peakAt"))
        return m_fallbackPeak;
    QVector<PeakPair>& list = m_vectorVector[ch];
    // Growing pads with (0, 0) pairs: on a length-2 channel, peakAt(5, ch) leaves six pairs and
    // returns the last.
    if (x >= list.size())
        list.resize(x + 1);
    return list[x];
}

void PeakVector::append(const float& first, const float& second, int ch)
{
    if (growChannels(ch, "append"))
        m_vectorVector[ch].append(PeakPair(first, second));
}

void PeakVector::setChannel(const QVector<PeakPair>& pairs, int ch)
{
    if (growChannels(ch, "setChannel"))
        m_vectorVector[ch] = pairs;
}

void PeakVector::insert(float first, float second, int ch, int pos, int n)
{
    if (pos < 0) {
        refuse("insert", "pos>=0");
        return;
    }
    if (n < 0) {
        refuse("insert", "n>=0");
        return;
    }
    if (!growChannels(ch, "insert"))
        return;
    QVector<PeakPair>& list = m_vectorVector[ch];
    // Example: on a channel of 2 pairs, insert at pos 4 with n 3 first pads to 4 pairs, then holds
    // 7.
    if (list.size() < pos)
        list.resize(pos);
    list.insert(pos, n, PeakPair(first, second));
}

void PeakVector::shift(int d)
{
    if (d == 0)
        return;
    const PeakPair zero(0.0f, 0.0f);
    for (auto& list : m_vectorVector) {
        const int length = list.size();
        // Taken in 64 bits so that negating the smallest int cannot overflow.
        const qint64 distance = d > 0 ? qint64(d) : -qint64(d);
        if (distance >= length) {
            list.fill(zero);
        } else if (d > 0) {
            // Example with length 5 and d 2: [a b c d e] becomes [c d e 0 0]; with d -2 the branch
            // below gives [0 0 a b c].
            std::move(list.begin() + d, list.end(), list.begin());
            std::fill(list.end() - d, list.end(), zero);
        } else {
            const int e = int(distance);
            std::move_backward(list.begin(), list.end() - e, list.end());
            std::fill(list.begin(), list.begin() + e, zero);
        }
    }
}

void PeakVector::print() const
{
    qCDebug(lcAudioFiles) << "---- PeakVector Info Begin -----";
    qCDebug(lcAudioFiles) << "Number of peaks = " << numberOfPeaks();
    qCDebug(lcAudioFiles) << "Number of channels = " << numberOfChannels();
    qCDebug(lcAudioFiles) << "---- PeakVector Info End-----";
}

PeakCache::PeakCache(const int& capacity) : m_capacity(capacity) {}

const PeakPair* PeakCache::get(qint64 position, int ch, const float& scale) const
{
    // Written as !(==) so that a NaN scale never matches and every get then misses.
    if (!(scale == m_scale))
        return nullptr;
    auto it = m_map.constFind(Key(position, ch));
    return it == m_map.constEnd() ? nullptr : &it.value();
}

void PeakCache::put(qint64 position, int ch, const float& scale, const PeakPair& pair)
{
    if (!(scale == m_scale)) {
        m_scale = scale;
        clear();
    }
    const Key key(position, ch);
    auto it = m_map.find(key);
    if (it != m_map.end()) {
        it.value() = pair;
        return;
    }
    // Eviction runs before the capacity test: with capacity 2 holding A and B, putting C drops A;
    // with capacity 0 or less the cache is emptied and nothing is stored.
    while (!m_queue.isEmpty() && m_queue.size() >= m_capacity)
        m_map.remove(m_queue.dequeue());
    if (m_capacity <= 0)
        return;
    m_map.insert(key, pair);
    m_queue.enqueue(key);
}

void PeakCache::clear()
{
    m_map.clear();
    m_queue.clear();
}

} // namespace QMMultiMedia
