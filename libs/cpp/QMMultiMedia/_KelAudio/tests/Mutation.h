#pragma once

// Seeded damage for the mutation tests of the chunk readers.
#include <QByteArray>
#include <QRandomGenerator>
#include <QVector>
#include <QtGlobal>

namespace Mutation {

// One to three edits: a flipped bit, the end cut off, or a small or hostile
// value written into one of the 32-bit fields (sizes and counts) at the
// given offsets.
inline QByteArray mutated(QByteArray bytes, const QVector<int>& fields, QRandomGenerator& rng)
{
    const int edits = 1 + int(rng.bounded(3));
    for (int e = 0; e < edits && !bytes.isEmpty(); ++e) {
        switch (rng.bounded(3)) {
        case 0: {
            const int at = int(rng.bounded(bytes.size()));
            bytes[at] = char(bytes.at(at) ^ (1 << rng.bounded(8)));
            break;
        }
        case 1:
            bytes.truncate(int(rng.bounded(bytes.size())));
            break;
        default: {
            const int at = fields.at(int(rng.bounded(fields.size())));
            const quint32 value = rng.bounded(2) ? quint32(bytes.size()) + rng.bounded(16u) - 8 : rng.generate();
            for (int i = 0; i < 4 && at + i < bytes.size(); ++i)
                bytes[at + i] = char(value >> (8 * i));
            break;
        }
        }
    }
    return bytes;
}

} // namespace Mutation
