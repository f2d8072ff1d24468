#pragma once

// Seeded mutation of file bytes for the parser tests: bit flips, a cut end,
// or a small or hostile value written into one of the size and count
// fields at the given offsets.
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QVector>

namespace Mutation {

inline QByteArray mutated(QByteArray bytes, const QVector<int>& fields, QRandomGenerator& rng, bool bigEndian = false)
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
                bytes[at + i] = char(value >> (8 * (bigEndian ? 3 - i : i)));
            break;
        }
        }
    }
    return bytes;
}

// Rewrites a file in place. Truncating a file to nothing and filling it
// again costs milliseconds on file systems that discard freed blocks; a
// size change within its last block costs nothing.
inline bool writeInPlace(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.write(bytes) == bytes.size() && file.resize(bytes.size());
}

} // namespace Mutation
