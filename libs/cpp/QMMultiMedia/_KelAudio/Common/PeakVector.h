#pragma once

#include <QMap>
#include <QPair>
#include <QQueue>
#include <QVector>
#include <QtGlobal>

namespace QMMultiMedia {

// A block's two extreme sample values, in the order its producer chose.
using PeakPair = QPair<float, float>;

// Per channel, a growable list of peak pairs (one per block of samples).
// Channels may differ in length. Indexes out of range are refused with a
// warning: reads get the fallback pair (0, 0) and nothing grows.
class PeakVector
{
public:
    // The growing access serves channels below this limit only.
    static const int MaxChannels = 32;

    PeakVector();
    explicit PeakVector(int nChannels);
    PeakVector(int length, int nChannels);
    PeakVector(const PeakVector& other);
    PeakVector& operator=(const PeakVector& other);
    virtual ~PeakVector();

    int numberOfChannels() const { return m_vectorVector.size(); }
    // Length of the longest channel.
    int numberOfPeaks() const;
    // True only without channels; empty channels still count.
    bool isEmpty() const { return m_vectorVector.isEmpty(); }
    void clear() { m_vectorVector.clear(); }

    // The channel's list; an index out of range gives an empty scratch list.
    QVector<PeakPair>& channel(int ch);
    // Never changes the shape: missing positions give the fallback pair.
    const PeakPair& safePeakAt(int x, int ch) const;
    // Grows the channel list and the channel as needed.
    PeakPair& peakAt(int x, int ch);
    void append(const float& first, const float& second, int ch);
    void setChannel(const QVector<PeakPair>& pairs, int ch);
    // Inserts n copies of (first, second) before position pos, padding a
    // shorter channel with (0, 0) pairs up to pos first.
    void insert(float first, float second, int ch, int pos, int n);
    // Moves every channel's pairs d places earlier (d > 0) or later (d < 0),
    // filling with (0, 0) and keeping each channel's length.
    void shift(int d);

    void print() const;

private:
    bool growChannels(int ch, const char* check);

    QVector<QVector<PeakPair>> m_vectorVector;
    mutable PeakPair m_fallbackPeak;
    QVector<PeakPair> m_scratch;
};

// Peak pairs computed for one display scale, at most capacity of them,
// evicted first in, first out.
class PeakCache
{
public:
    explicit PeakCache(const int& capacity);

    // The stored pair, or null when missing or stored for another scale.
    const PeakPair* get(qint64 position, int ch, const float& scale) const;
    // A new scale empties the cache first. Storing a held key again replaces
    // its pair without a second queue entry.
    void put(qint64 position, int ch, const float& scale, const PeakPair& pair);
    void clear();

    int count() const { return m_map.size(); }
    float scale() const { return m_scale; }

private:
    using Key = QPair<qint64, int>;

    int m_capacity;
    float m_scale = 0.0f;
    QMap<Key, PeakPair> m_map;
    QQueue<Key> m_queue;
};

} // namespace QMMultiMedia
