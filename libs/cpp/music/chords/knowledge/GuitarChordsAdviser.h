#pragma once

#include "music/chords/knowledge/SixStringsChordsAdviser.h"

#include <QMap>
#include <QString>

namespace QMMusic {

// The chord adviser of a guitar: the six-string engine, tuned to
// the default row of its table when made.
class GuitarChordsAdviser : public SixStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit GuitarChordsAdviser(QObject* parent = nullptr);

    // The name of the row a new adviser is tuned to.
    static QString defaultTuning();
    // A new map of the named tunings, name to tuning string.
    static QMap<QString, QString> tunings();
};

} // namespace QMMusic
