/*
 * Parses the sample manifest row by row into ManifestLine records and expands each line into one
 * SampleFile per pair of A4 reference and note. parse empties both lists first and empties them
 * again on any error, so a failed parse leaves nothing behind. read loads the file as UTF-8 and
 * hands the text to parse, putting the path in front of any message. The file names from
 * SampleFile::fileName are the keys used to find the same file across lines.
 */
#include "SampleManifest.h"
#include "NoteNames.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace SampleSynth {

namespace {

bool parseVoice(const QString& text, Voice* voice)
{
    for (Voice v : {Voice::Plucked, Voice::Struck, Voice::Bowed}) {
        if (text == voiceName(v)) {
            *voice = v;
            return true;
        }
    }
    return false;
}

// Appends the notes of one token, a name or a range "low..high".
bool appendNotes(const QString& token, QVector<int>* notes)
{
    // "C4..E4" splits into two ends and expands to 60, 61, 62, 63, 64; a single name becomes one
    // note, and a token with two or more ".." splits into more than two parts and is rejected.
    const QStringList ends = token.split(QStringLiteral(".."));
    if (ends.size() == 1) {
        const int midi = midiOfNoteName(token);
        if (midi < 0)
            return false;
        notes->append(midi);
        return true;
    }
    if (ends.size() != 2)
        return false;
    const int low = midiOfNoteName(ends.at(0));
    const int high = midiOfNoteName(ends.at(1));
    // A range whose high end lies below its low end is an error rather than an empty range.
    if (low < 0 || high < low)
        return false;
    for (int midi = low; midi <= high; ++midi)
        notes->append(midi);
    return true;
}

} // namespace

QString voiceName(Voice voice)
{
    switch (voice) {
    case Voice::Plucked:
        return QStringLiteral("plucked");
    case Voice::Struck:
        return QStringLiteral("struck");
    case Voice::Bowed:
        return QStringLiteral("bowed");
    }
    return QString();
}

QString SampleFile::fileName() const
{
    // For example, the word "guitar", a4 440 and midi 40 give 40 % 12 = 4, which is "E", and
    // octave 40 / 12 − 1 = 2, so the name is "guitar_440_E2.mp3".
    return QStringLiteral("%1_%2_%3.mp3").arg(word).arg(a4).arg(noteNameOfMidi(midi));
}

double SampleFile::frequency() const
{
    return noteFrequency(midi, a4);
}

bool SampleManifest::parse(const QString& text, QString* error)
{
    m_lines.clear();
    m_samples.clear();
    // A word is a lower-case letter followed by lower-case letters or digits; an A4 reference is 1
    // to 9999 with no leading zero. The patterns are static, so they are compiled once.
    static const QRegularExpression word(QStringLiteral("^[a-z][a-z0-9]*$"));
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{0,3}$"));
    QHash<QString, Voice> voiceOfFile;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        // Text after '#' is dropped and runs of blanks are collapsed, so splitting on single
        // spaces gives no empty tokens.
        const QString row = rows.at(i).section(QLatin1Char('#'), 0, 0).simplified();
        if (row.isEmpty())
            continue;
        // Reports the 1-based row number and clears both lists, so no part of the manifest stays
        // after an error.
        auto fail = [&](const QString& why) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            m_lines.clear();
            m_samples.clear();
            return false;
        };
        const QStringList tokens = row.split(QLatin1Char(' '));
        ManifestLine line;
        line.lineNumber = i + 1;
        line.word = tokens.at(0);
        if (!word.match(line.word).hasMatch())
            return fail(QStringLiteral("\"%1\" is not an instrument word").arg(line.word));
        if (tokens.size() < 2 || !parseVoice(tokens.at(1), &line.voice))
            return fail(QStringLiteral("the voice must be plucked, struck or bowed"));
        int t = 2;
        // Numbers are read as A4 references until the first token that is not a number; note names
        // begin with a letter, so they never match.
        for (; t < tokens.size() && number.match(tokens.at(t)).hasMatch(); ++t)
            line.a4Values.append(tokens.at(t).toInt());
        if (line.a4Values.isEmpty())
            return fail(QStringLiteral("no A4 reference"));
        for (; t < tokens.size(); ++t) {
            if (!appendNotes(tokens.at(t), &line.midiNotes))
                return fail(QStringLiteral("\"%1\" is not a note or a range of notes").arg(tokens.at(t)));
        }
        if (line.midiNotes.isEmpty())
            return fail(QStringLiteral("no notes"));
        for (int a4 : qAsConst(line.a4Values)) {
            for (int midi : qAsConst(line.midiNotes)) {
                SampleFile sample;
                sample.word = line.word;
                sample.voice = line.voice;
                sample.a4 = a4;
                sample.midi = midi;
                const QString name = sample.fileName();
                // The voice is not part of the file name, so a repeated name with the same voice
                // keeps only its first position, and a repeated name with another voice is an
                // error.
                const auto known = voiceOfFile.constFind(name);
                if (known == voiceOfFile.constEnd()) {
                    voiceOfFile.insert(name, sample.voice);
                    m_samples.append(sample);
                } else if (*known != sample.voice) {
                    return fail(QStringLiteral("%1 is given another voice before").arg(name));
                }
            }
        }
        m_lines.append(line);
    }
    // Text made only of blanks and comments is an error too; the lists are already empty here.
    if (m_lines.isEmpty()) {
        if (error)
            *error = QStringLiteral("no samples");
        return false;
    }
    return true;
}

bool SampleManifest::read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QString why;
    if (!parse(QString::fromUtf8(file.readAll()), &why)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, why);
        return false;
    }
    return true;
}

} // namespace SampleSynth
