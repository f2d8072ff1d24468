#pragma once

#include <QString>
#include <QVector>

namespace SampleSynth {

enum class Voice { Plucked, Struck, Bowed };

// One sample file: an instrument word, its voice, an A4 reference and a note.
struct SampleFile
{
    QString word;
    Voice voice = Voice::Plucked;
    int a4 = 440;
    int midi = 69;

    // word + "_" + A4 + "_" + note + ".mp3", as "guitar_440_E2.mp3".
    QString fileName() const;
    double frequency() const;
};

// A line of the manifest: the samples of one instrument word and voice.
struct ManifestLine
{
    int lineNumber = 0;
    QString word;
    Voice voice = Voice::Plucked;
    QVector<int> a4Values;
    QVector<int> midiNotes; // in the order given, ranges expanded
};

// The manifest of the instrument samples (tools/assetgen/samples.txt). Each
// line that is neither blank nor a comment ("#") holds, separated by blanks:
// the instrument word, the voice ("plucked", "struck" or "bowed"), one or
// more A4 references in Hz, then one or more notes, each a name such as
// "Cd4" or a chromatic range such as "Gd0..Cd8".
class SampleManifest
{
public:
    // False with a message naming the line when the text is not a manifest.
    bool parse(const QString& text, QString* error);
    bool read(const QString& path, QString* error);

    const QVector<ManifestLine>& lines() const { return m_lines; }
    // Every file in the order of the lines, a name that several lines give
    // only once.
    const QVector<SampleFile>& samples() const { return m_samples; }

private:
    QVector<ManifestLine> m_lines;
    QVector<SampleFile> m_samples;
};

QString voiceName(Voice voice);

} // namespace SampleSynth
