/*
 * Judges a trainer answer against a table of twelve key spellings, each key with a first spelling
 * and for some a second name. The answer's first letter and sign must match one of them, and key
 * numbers outside 0 to 11 are refused.
 */
#include "music/notes/tables/TrainerJudge.h"

namespace QMMusic {

namespace {

struct Spelling
{
    char letter;
    int sign;
};

struct KeySpellings
{
    const char* name;
    Spelling first;
    Spelling second; // letter 0: the key has no other name
};

const KeySpellings keys[trainerKeyCount] = {
    {"C", {'C', 0}, {'B', +1}},  {"C#", {'C', +1}, {'D', -1}}, {"D", {'D', 0}, {0, 0}},
    {"D#", {'D', +1}, {'E', -1}}, {"E", {'E', 0}, {'F', -1}},  {"F", {'F', 0}, {'E', +1}},
    {"F#", {'F', +1}, {'G', -1}}, {"G", {'G', 0}, {0, 0}},     {"G#", {'G', +1}, {'A', -1}},
    {"A", {'A', 0}, {0, 0}},      {"A#", {'A', +1}, {'B', -1}}, {"B", {'B', 0}, {'C', -1}},
};

bool matches(const Spelling& spelling, const QString& note, int sign)
{
    // A zero letter marks a missing second name, so D, G and A accept only their first spelling.
    // For example, key 0 with "B3" and sign +1 matches C's second spelling.
    return spelling.letter != 0 && note.startsWith(QLatin1Char(spelling.letter)) && sign == spelling.sign;
}

} // namespace

bool isTrainerAnswerRight(int key, const QString& note, int sign)
{
    if (key < 0 || key >= trainerKeyCount)
        return false;
    return matches(keys[key].first, note, sign) || matches(keys[key].second, note, sign);
}

QString trainerResultsKey(int key)
{
    if (key < 0 || key >= trainerKeyCount)
        return QString();
    return QString::fromLatin1(keys[key].name);
}

} // namespace QMMusic
