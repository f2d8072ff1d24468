#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>

#include <cstdio>

namespace QMMultiMedia {

// Writes small Standard MIDI Files (format 1, 96 ticks per quarter note),
// chiefly a chord dragged out of a chord diagram as "Chord.mid".
//
// A file is written to a temporary file beside the target and only a
// complete file replaces the target when it is closed; any failure keeps the
// old file and leaves no temporary file behind. The int operations return 0
// on success and 1 on failure (including write and seek errors).
class MidiFile : public QObject
{
    Q_OBJECT
public:
    explicit MidiFile(QObject* parent = nullptr);
    ~MidiFile() override;

    int open(const QString& path);
    // Sets the header's track count to the number of tracks begun.
    int close();
    // Fails beyond 65535 tracks, the most a header can count.
    int beginTrack();
    int endTrack();

    // Stores the variable-length quantity of value in out (at least four
    // bytes) and returns its length; values of 2^28 and more give 0.
    static int encodeVarLen(unsigned value, char* out);

    int writeChannelEvent(unsigned delta, int status, int data1, int data2);
    int writeMetaEvent(int type, unsigned length, const unsigned char* data);
    int writeTimeSignature(int numerator, int denominator);
    // Refuses tempos below 4 bpm, whose period no longer fits three bytes.
    int writeTempo(int bpm);
    int writeProgramChange(int channel, int program);
    int noteNumber(const QString& name) const;

    // One 4/4 bar of the notes struck together, program counted from 1
    // (0 names "None" and sends no program change). True when the whole file
    // was written and is in place at path.
    bool writeChord(const QStringList& noteNames, const QString& path, int program);
    int writeTestFile();

    const QVector<QString>& noteNameTable() const { return noteNames; }
    const QVector<QString>& programNameTable() const { return programNames; }

private:
    bool put(const void* data, size_t length);
    void discard();

    FILE* file = nullptr;
    qint32 trackStart = 0;
    static constexpr quint16 maxTracks = 0xFFFF;
    quint16 tracks = 0; // track chunks begun in the open file
    QVector<QString> noteNames;
    QVector<QString> programNames;

    QByteArray tempPath;
    QByteArray targetPath;
    bool failed = false;
};

} // namespace QMMultiMedia
