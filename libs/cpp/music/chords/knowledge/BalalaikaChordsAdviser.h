#pragma once

#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"

#include <QMap>
#include <QString>

namespace QMMusic {

// The chord adviser of the balalaika: the three-string engine, tuned to
// the default row of its table when made.
class BalalaikaChordsAdviser : public ThreeStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BalalaikaChordsAdviser(QObject* parent = nullptr);

    // The name of the row a new adviser is tuned to.
    static QString defaultTuning();
    // A new map of the named tunings, name to tuning string.
    static QMap<QString, QString> tunings();
};

} // namespace QMMusic
