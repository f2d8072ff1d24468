#pragma once

#include "music/chords/knowledge/FourStringsChordsAdviser.h"

#include <QMap>
#include <QString>

namespace QMMusic {

// The chord adviser of the ukulele family: the four-string engine, tuned to
// the default row of its table when made.
class UkuleleChordsAdviser : public FourStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit UkuleleChordsAdviser(QObject* parent = nullptr);

    // The name of the row a new adviser is tuned to.
    static QString defaultTuning();
    // A new map of the named tunings, name to tuning string.
    static QMap<QString, QString> tunings();
};

} // namespace QMMusic
