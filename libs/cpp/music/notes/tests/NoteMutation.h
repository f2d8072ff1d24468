#pragma once

// Seeded random note input for the mutation tests of the note tables.

#include <QChar>
#include <QRandomGenerator>
#include <QString>

namespace NoteMutation {

constexpr int Rounds = 100000;

inline int anyInt(QRandomGenerator& rng)
{
    return int(rng.generate());
}

// Up to four UTF-16 units, mostly from the pool, now and then any unit.
inline QString anyName(QRandomGenerator& rng, const QString& pool)
{
    QString name;
    const int length = int(rng.bounded(5));
    for (int i = 0; i < length; ++i)
        name += rng.bounded(4) == 0 ? QChar(ushort(rng.bounded(0x10000))) : pool.at(int(rng.bounded(pool.size())));
    return name;
}

// Mostly a sign from -2 to 2, now and then any int.
inline int anySign(QRandomGenerator& rng)
{
    return rng.bounded(8) == 0 ? anyInt(rng) : rng.bounded(-2, 3);
}

} // namespace NoteMutation
