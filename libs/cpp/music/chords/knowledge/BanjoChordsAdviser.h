#pragma once

#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/knowledge/EngineSwitch.h"

#include <QMap>
#include <QString>

namespace QMMusic {

class BanjoChordsAdviser4;
class BanjoChordsAdviser5;
class BanjoChordsAdviser6;

// The chord adviser of the banjo, whose tunings have four, five or six
// strings: it owns an engine for each and answers through the one the
// last tuning chose (see EngineSwitch). After a tuning with a seventh
// string every query answers empty and the string count is 6. A new
// adviser is tuned as a five-string banjo in open G.
class BanjoChordsAdviser : public BaseChordsAdviser
{
    Q_OBJECT
public:
    explicit BanjoChordsAdviser(QObject* parent = nullptr);

    // The name of the row a new adviser is tuned to.
    static QString defaultTuning();
    // A new map of the named tunings, name to tuning string.
    static QMap<QString, QString> tunings();

    QString notesOfFingering(int fret1, int fret2, int fret3, int fret4, int fret5, int fret6,
                             int fret7) const override;
    // The chosen engine's fingerings, with whatever search of shorter
    // formulas that engine makes.
    QList<QVector<int>> findFingerings(int position, const QString& formula) const override;
    void setTuning(const QString& note1, const QString& note2, const QString& note3, const QString& note4,
                   const QString& note5, const QString& note6, const QString& note7) override;
    QStringList noteNamesOfFingering(const QVector<int>& fingering) const override;
    // Exactly what findFingerings answers.
    QList<QVector<int>> fingerings(int position, const QString& formula) const override;
    int stringsCount() const override;

private:
    EngineSwitch m_engines;
};

} // namespace QMMusic
