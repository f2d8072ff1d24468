/*
 * Writes Standard MIDI Files through a stdio stream opened on a temporary file created beside the
 * target. open writes the header; each beginTrack and endTrack pair wraps one track chunk whose
 * length is filled in afterwards, and the write calls append events to the open chunk. close fills
 * in the header's track count and renames the temporary file over the target. put is the only
 * write path: the first failed write sets failed, after which put and beginTrack refuse, so one
 * error makes close discard the temporary file. The constructor fills the note-name and translated
 * program-name tables that noteNumber and writeChord use.
 */
#include "QMMultiMedia/MidiFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace QMMultiMedia {

namespace {

// Index 0 is "None" and indexes 1 to 128 are the programs counted from 1, matching writeChord's
// program argument; QT_TRANSLATE_NOOP only marks the strings, and the constructor translates them
// in the same context.
const char* const programNameSource[129] = {
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "None"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Acoustic Grand Piano"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Bright Acoustic Piano"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Grand Piano"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Honky-tonk Piano"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Piano 1"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Piano 2"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Harpsichord"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Clavinet"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Celesta"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Glockenspiel"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Music Box"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Vibraphone"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Marimba"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Xylophone"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Tubular Bells"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Dulcimer"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Drawbar Organ"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Percussive Organ"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Rock Organ"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Church Organ"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Reed Organ"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Accordion"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Harmonica"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Tango Accordion"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Acoustic Guitar (nylon)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Acoustic Guitar (steel)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Guitar (jazz)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Guitar (clean)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Guitar (mute)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Overdriven Guitar"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Distortion Guitar"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Guitar Harmonics"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Acoustic Bass"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Bass (finger)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Electric Bass (pick)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Fretless Bass"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Slap Bass 1"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Slap Bass 2"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Bass 1"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Bass 2"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Violin"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Viola"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Cello"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Contrabass"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Tremolo Strings"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pizzicato Strings"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Orchestral Harp"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Timpani"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "String Ensemble 1"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "String Ensemble 2"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Strings 1"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Strings 2"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Choir Aahs"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Voice Oohs"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Voice"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Orchestra Hit"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Trumpet"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Trombone"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Tuba"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Muted Trumpet"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "French Horn"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Brass Section"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Brass 1"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Brass 2"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Soprano Sax"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Alto Sax"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Tenor Sax"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Baritone Sax"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Oboe"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "English Horn"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Bassoon"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Clarinet"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Piccolo"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Flute"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Recorder"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pan Flute"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Blown Bottle"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Shakuhachi"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Whistle"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Ocarina"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 1 (square)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 2 (sawtooth)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 3 (calliope)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 4 (chiff)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 5 (charang)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 6 (voice)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 7 (fifths)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Lead 8 (bass+lead)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 1 (new age)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 2 (warm)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 3 (polysynth)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 4 (choir)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 5 (bowed)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 6 (metallic)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 7 (halo)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Pad 8 (sweep)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 1 (rain)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 2 (soundtrack)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 3 (crystal)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 4 (atmosphere)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 5 (brightness)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 6 (goblins)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 7 (echoes)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "FX 8 (sci-fi)"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Sitar"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Banjo"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Shamisen"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Koto"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Kalimba"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Bag pipe"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Fiddle"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Shanai"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Tinkle Bell"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Agogo"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Steel Drums"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Woodblock"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Taiko Drum"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Melodic Tom"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Synth Drum"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Reverse Cymbal"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Guitar Fret Noise"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Breath Noise"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Seashore"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Bird Tweet"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Telephone Ring"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Helicopter"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Applause"),
    QT_TRANSLATE_NOOP("QMMultiMedia::MidiFile", "Gunshot"),
};

// Where the header chunk holds its 16-bit track count.
const long trackCountOffset = 10;

// Sharps only, so a flat spelling such as "Db4" finds no note number in noteNames.
const char* const pitchClasses[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

} // namespace

MidiFile::MidiFile(QObject* parent)
    : QObject(parent)
{
    // Note number n gets pitch class n % 12 and octave n / 12 - 1: 0 is "C-1", 60 is "C4" and 127,
    // the last, is "G9"; the inner index check stops the final octave part-way.
    noteNames.resize(128);
    int index = 0;
    for (int octave = -1; index < 128; ++octave) {
        for (int pc = 0; pc < 12 && index < 128; ++pc)
            noteNames[index++] = QString::fromLatin1(pitchClasses[pc]) + QString::number(octave);
    }
    // The names are translated once, here, so a language change after construction does not reach
    // them.
    programNames.reserve(129);
    for (const char* name : programNameSource)
        programNames.append(QCoreApplication::translate("QMMultiMedia::MidiFile", name));
}

MidiFile::~MidiFile()
{
    // A file left open is discarded, so the temporary file goes and any existing target stays as
    // it was.
    if (file)
        discard();
}

bool MidiFile::put(const void* data, size_t length)
{
    // Once failed is set nothing more is written, so no later step can add bytes after a gap;
    // zero-length writes succeed without touching the stream, which lets writeMetaEvent pass empty
    // data.
    if (!file || failed)
        return false;
    if (length && std::fwrite(data, 1, length, file) != length)
        failed = true;
    return !failed;
}

void MidiFile::discard()
{
    // Works with nothing open; clearing failed lets the next open start fresh.
    if (file)
        std::fclose(file);
    file = nullptr;
    if (!tempPath.isEmpty())
        ::unlink(tempPath.constData());
    tempPath.clear();
    targetPath.clear();
    failed = false;
}

int MidiFile::open(const QString& path)
{
    if (file)
        discard();
    // An empty encoded name fails before any file is created.
    const QByteArray target = QFile::encodeName(path);
    if (target.isEmpty())
        return 1;
    // The temporary file sits beside the target so that the final rename
    // stays on one file system and replaces the target in one step.
    QByteArray pattern = target + ".XXXXXX";
    // mkstemp replaces the XXXXXX in place, so pattern then holds the real temporary name.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return 1;
    // The umask is read by setting it to 0 and putting it straight back, so fchmod can give the
    // temporary file 0666 minus the umask, the permissions the target keeps after the rename.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    file = ::fdopen(fd, "wb");
    // discard would not find this file, since tempPath is set only after this point, so the
    // descriptor and the file are removed here.
    if (!file) {
        ::close(fd);
        ::unlink(pattern.constData());
        return 1;
    }
    tempPath = pattern;
    targetPath = target;
    failed = false;
    tracks = 0;
    // Format 1 and 96 ticks per quarter note; the track count stays 0 until
    // close sets it.
    static const unsigned char header[14] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 0, 0, 0x60};
    if (!put(header, sizeof header)) {
        discard();
        return 1;
    }
    return 0;
}

int MidiFile::close()
{
    // Closing with nothing open succeeds and does nothing.
    if (!file)
        return 0;
    bool ok = !failed;
    if (ok) {
        // Big-endian, as the header stores it: 2 tracks give 0x00 0x02 at offset 10.
        const unsigned char count[2] = {uchar(tracks >> 8), uchar(tracks)};
        ok = std::fseek(file, trackCountOffset, SEEK_SET) == 0 && put(count, sizeof count);
    }
    // Flush, error check and fclose run even after an earlier failure so the stream is released
    // every time; ok keeps the earliest failure.
    ok = std::fflush(file) == 0 && ok;
    ok = std::ferror(file) == 0 && ok;
    const int rc = std::fclose(file);
    file = nullptr;
    ok = rc == 0 && ok;
    // Only a completely written and closed file is renamed over the target, replacing it in one
    // step.
    if (ok && ::rename(tempPath.constData(), targetPath.constData()) == 0) {
        tempPath.clear();
        targetPath.clear();
        return 0;
    }
    // file is already null here, so discard only removes the temporary file.
    discard();
    return 1;
}

int MidiFile::beginTrack()
{
    if (!file || failed)
        return 1;
    // tracks is a 16-bit count; failing the file here makes close discard it rather than store a
    // wrong count.
    if (tracks == maxTracks) {
        // The header could not count another track.
        failed = true;
        return 1;
    }
    // The chunk start is kept so endTrack can seek back to fill in the length; positions beyond
    // the qint32 range fail the file.
    const long pos = std::ftell(file);
    if (pos < 0 || pos > 0x7fffffffL) {
        failed = true;
        return 1;
    }
    trackStart = qint32(pos);
    static const unsigned char chunk[8] = {'M', 'T', 'r', 'k', 0, 0, 0, 0};
    // The four zero bytes hold the length's place until endTrack; tracks counts only chunks whose
    // header was written.
    if (!put(chunk, sizeof chunk))
        return 1;
    ++tracks;
    return 0;
}

int MidiFile::endTrack()
{
    // Each track is closed with the end-of-track event at delta 0, so callers never write it
    // themselves.
    static const unsigned char end[4] = {0x00, 0xFF, 0x2F, 0x00};
    if (!put(end, sizeof end))
        return 1;
    const long endPos = std::ftell(file);
    if (endPos < 0 || std::fseek(file, long(trackStart) + 4, SEEK_SET) != 0) {
        failed = true;
        return 1;
    }
    // The length leaves out the 8-byte chunk header: a track holding only the end event, begun at
    // offset 14, ends at 26 and gets 26 - 14 - 8 = 4.
    const quint32 length = quint32(endPos - trackStart - 8);
    const unsigned char bytes[4] = {uchar(length >> 24), uchar(length >> 16), uchar(length >> 8), uchar(length)};
    if (!put(bytes, sizeof bytes))
        return 1;
    // Going back to the end leaves the stream where the next chunk or close expects it.
    if (std::fseek(file, endPos, SEEK_SET) != 0) {
        failed = true;
        return 1;
    }
    return 0;
}

int MidiFile::encodeVarLen(unsigned value, char* out)
{
    // Four 7-bit groups hold at most 28 bits, so larger values are refused rather than cut short.
    if (value >= (1u << 28))
        return 0;
    int count = 1;
    for (unsigned rest = value >> 7; rest; rest >>= 7)
        ++count;
    // Groups go out most significant first with the high bit set on every byte but the last: 200
    // gives 0x81 then 0x48.
    for (int i = 0; i < count; ++i) {
        const int shift = 7 * (count - 1 - i);
        unsigned char byte = uchar((value >> shift) & 0x7F);
        if (i < count - 1)
            byte |= 0x80;
        out[i] = char(byte);
    }
    return count;
}

int MidiFile::writeChannelEvent(unsigned delta, int status, int data1, int data2)
{
    if (!file)
        return 1;
    // Room for the longest delta, four bytes, plus status and two data bytes; each argument keeps
    // only its low 8 bits.
    char bytes[7];
    const int n = encodeVarLen(delta, bytes);
    if (n == 0)
        return 1;
    bytes[n] = char(status & 0xFF);
    bytes[n + 1] = char(data1 & 0xFF);
    bytes[n + 2] = char(data2 & 0xFF);
    return put(bytes, size_t(n + 3)) ? 0 : 1;
}

int MidiFile::writeMetaEvent(int type, unsigned length, const unsigned char* data)
{
    // Delta 0, 0xFF and the type, then the length in up to four variable-length bytes, then the
    // data.
    char head[7] = {0x00, char(0xFF), char(type & 0xFF)};
    const int n = encodeVarLen(length, head + 3);
    if (n == 0)
        return 1;
    if (!put(head, size_t(3 + n)))
        return 1;
    return put(data, length) ? 0 : 1;
}

int MidiFile::writeTimeSignature(int numerator, int denominator)
{
    // The denominator is stored as its power of two; 4 and any value not listed, such as 3 or 0,
    // give 2, a quarter note.
    int power = 2;
    switch (denominator) {
    case 1: power = 0; break;
    case 2: power = 1; break;
    case 8: power = 3; break;
    case 16: power = 4; break;
    case 32: power = 5; break;
    case 64: power = 6; break;
    case 128: power = 7; break;
    default: break;
    }
    // 4/4 gives {4, 2, 24, 8}; the last two bytes are the same for every signature.
    const unsigned char data[4] = {uchar(numerator), uchar(power), 24, 8};
    return writeMetaEvent(0x58, 4, data);
}

int MidiFile::writeTempo(int bpm)
{
    // The period is microseconds per quarter note in three bytes: 120 bpm gives 500000; 3 bpm
    // would need 20000000, above 0xFFFFFF, while 4 bpm needs 15000000.
    if (bpm < 4)
        return 1;
    const quint32 period = quint32(60000000 / bpm);
    const unsigned char data[3] = {uchar(period >> 16), uchar(period >> 8), uchar(period)};
    return writeMetaEvent(0x51, 3, data);
}

int MidiFile::writeProgramChange(int channel, int program)
{
    if (!file)
        return 1;
    // Delta 0 and the program counted from 1: program 1 is sent as 0 and 128 as 127; only the
    // channel's low four bits are used.
    const unsigned char bytes[3] = {0x00, uchar(0xC0 | (channel & 0x0F)), uchar((program - 1) & 0x7F)};
    return put(bytes, sizeof bytes) ? 0 : 1;
}

int MidiFile::noteNumber(const QString& name) const
{
    // -1 for a name not in the table; the match is exact, so case and spacing must agree.
    return noteNames.indexOf(name);
}

bool MidiFile::writeChord(const QStringList& chordNotes, const QString& path, int program)
{
    // program indexes programNames, so 0 to 128 pass, 0 meaning no program change.
    if (program < 0 || program >= programNames.size())
        return false;
    QVector<int> notes;
    for (const QString& name : chordNotes) {
        // Names outside the table (empty ones among them) have no note number.
        const int number = noteNumber(name);
        if (number >= 0)
            notes.append(number);
    }
    if (open(path) != 0)
        return false;
    // The first track holds only time signature and tempo; the second stays open for the chord.
    bool ok = beginTrack() == 0 && writeTimeSignature(4, 4) == 0 && writeTempo(120) == 0 && endTrack() == 0
              && beginTrack() == 0;
    if (ok) {
        const QByteArray name = programNames.at(program).toLocal8Bit();
        // The program's translated name is written as an instrument-name event in the local 8-bit
        // encoding.
        ok = writeMetaEvent(0x04, unsigned(name.size()), reinterpret_cast<const unsigned char*>(name.constData())) == 0;
    }
    if (ok && program > 0)
        ok = writeProgramChange(0, program) == 0;
    // All note-ons at delta 0 with velocity 0x50 on channel 0 strike the notes together.
    for (int i = 0; ok && i < notes.size(); ++i)
        ok = writeChannelEvent(0, 0x90, notes.at(i), 0x50) == 0;
    for (int i = 0; ok && i < notes.size(); ++i)
        ok = writeChannelEvent(i == 0 ? 384 : 0, 0x80, notes.at(i), 0) == 0;
    ok = ok && endTrack() == 0;
    // On failure the temporary file is removed and any file already at path is left untouched.
    if (!ok) {
        discard();
        return false;
    }
    return close() == 0;
}

int MidiFile::writeTestFile()
{
    // Relative to the working directory; the file holds one tempo track followed by an empty
    // track.
    if (open(QStringLiteral("testMelodie.mid")) != 0)
        return 1;
    const bool ok = beginTrack() == 0 && writeTimeSignature(4, 4) == 0 && writeTempo(120) == 0 && endTrack() == 0
                    && beginTrack() == 0 && endTrack() == 0;
    if (!ok) {
        discard();
        return 1;
    }
    return close();
}

} // namespace QMMultiMedia
