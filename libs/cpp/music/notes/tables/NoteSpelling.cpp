#include "music/notes/tables/NoteSpelling.h"

namespace QMMusic {
namespace NoteSpelling {

QString keyFor(const QString& name, int sign)
{
    if (name.size() < 2)
        return QString();
    const QChar letter = name.at(0);
    const QString octaveText = name.mid(1, 1);
    // The octave is a number only where a step crosses it; a character that
    // is no digit then counts as 0, like any failed decimal reading.
    const int octave = octaveText.toInt();
    const QString same = QString(letter) + octaveText;
    if (sign == 0)
        return same;

    // Each letter's neighbours a semitone down and up, in picture spelling.
    struct Step
    {
        char letter;
        const char* below;
        int belowOctave; // octave change of the lower neighbour
        const char* above;
        int aboveOctave;
    };
    static const Step steps[] = {
        {'C', "B", -1, "Cd", 0}, {'D', "Cd", 0, "Dd", 0}, {'E', "Dd", 0, "F", 0},  {'F', "E", 0, "Fd", 0},
        {'G', "Fd", 0, "Gd", 0}, {'A', "Gd", 0, "Ad", 0}, {'B', "Ad", 0, "C", 1},
    };
    for (const Step& step : steps) {
        if (letter != QLatin1Char(step.letter))
            continue;
        const char* spelled = sign < 0 ? step.below : step.above;
        const int change = sign < 0 ? step.belowOctave : step.aboveOctave;
        return QLatin1String(spelled) + (change == 0 ? octaveText : QString::number(octave + change));
    }
    return same;
}

QString samplePath(const QString& resourcesPath, const QString& instrument, const QString& key)
{
    return resourcesPath + instrument.toLower() + QStringLiteral("_440_") + key + QStringLiteral(".mp3");
}

} // namespace NoteSpelling
} // namespace QMMusic
