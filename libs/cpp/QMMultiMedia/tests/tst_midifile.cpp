// The chord writer: exact bytes of the files it writes, the tables behind
// them, and that only a complete file ever replaces the target.
#include "ChildProcess.h"
#include "QMMultiMedia/MidiFile.h"
#include "FileBytes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace QMMultiMedia;

class TestMidiFile : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void chordTrack_data();
    void chordTrack();
    void programOutOfRange_data();
    void programOutOfRange();
    void secondChordReplacesFirst();
    void encodeVarLen_data();
    void encodeVarLen();
    void noteTableAndNumbers_data();
    void noteTableAndNumbers();
    void programTable();
    void metaEvents();
    void unwritablePaths();
    void failedWriteKeepsOldFile();
    void testFile();
    void readBackByMidicsv();
    void headerCountsTracks_data();
    void headerCountsTracks();
    void tooManyTracks();
};

using FileBytes::hex;

namespace {

// Start of every file written here, matching what midicsv reports in readBackByMidicsv up to the
// first End_track; it spans 14 bytes of header plus an 8-byte track header and a 19-byte track, 41
// in all.
const QByteArray head = hex("4D546864 00000006 0001 0002 0060 "
                            "4D54726B 00000013 00FF5804 04021808 00FF5103 07A120 00FF2F00");

QByteArray trackOf(const QByteArray& body)
{
    // The end-of-track bytes are appended before measuring, so the length field counts them too.
    QByteArray track = body + hex("00FF2F00");
    const quint32 n = quint32(track.size());
    // The length as four bytes, most significant first.
    const char len[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return QByteArray("MTrk") + QByteArray(len, 4) + track;
}

QByteArray nameEvent(const QByteArray& name)
{
    // The name's length goes in a single byte, which is enough for the names used here.
    return hex("00FF04") + char(name.size()) + name;
}

// Writes into a temporary folder that is removed on return; a failed write gives "failed", so
// comparisons show it as a mismatch rather than as empty bytes.
QByteArray written(const QStringList& notes, int program)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Chord.mid");
    MidiFile writer;
    if (!writer.writeChord(notes, path, program))
        return "failed";
    return FileBytes::read(path);
}

// What midicsv, an independent MIDI parser, reads from a file; its exit
// code in exitCode (-1 when it could not be run).
QString midicsvOf(const QString& path, int* exitCode)
{
    *exitCode = -1;
    // If the tool is absent, exitCode stays -1 and the text is empty.
    const QString midicsv = QStandardPaths::findExecutable("midicsv");
    if (midicsv.isEmpty())
        return QString();
    QProcess p;
    p.start(midicsv, {path});
    // Waits up to 10 s; a timeout also leaves exitCode at -1.
    if (!p.waitForFinished(10000))
        return QString();
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // Carriage returns are stripped so the output compares with expectations that end lines with
    // \n alone.
    return QString::fromLatin1(p.readAllStandardOutput()).remove('\r');
}

QStringList entries(const QString& dir)
{
    // Hidden entries are listed too, so any leftover temporary file from a failed write shows up.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

void TestMidiFile::workedExample()
{
    // E2, B2 and E3 are notes 40, 47 and 52 (see the midicsv read-back); program 25 is named
    // Acoustic Guitar (nylon).
    const QByteArray bytes = written({"E2", "B2", "E3"}, 25);
    const QByteArray expected =
        head + QByteArray("MTrk") + hex("0000003B 00FF0417") + QByteArray("Acoustic Guitar (nylon)")
        + hex("00C018 00902850 00902F50 00903450 83008028 00 00802F00 00803400 00FF2F00");
    // 41 bytes of head, 8 of track header and a track body of 59 (hex 3B) make 108.
    QCOMPARE(bytes.size(), 108);
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestMidiFile::chordTrack_data()
{
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<int>("program");
    QTest::addColumn<QByteArray>("track");

    const QByteArray piano = nameEvent("Acoustic Grand Piano") + hex("00C000");
    // Without notes the track holds only the name, the program change and the end: 24 + 3 + 4 = 31
    // bytes (hex 1F), so the file is 41 + 8 + 31 = 80, as checked below.
    QTest::newRow("no notes") << QStringList() << 1 << trackOf(piano);
    // Empty names are skipped.
    QTest::newRow("empty names only") << QStringList{"", ""} << 1 << trackOf(piano);
    QTest::newRow("one note") << QStringList{"C4"} << 1
                              << trackOf(piano + hex("00903C50 83 00 803C00"));
    QTest::newRow("empty names between") << QStringList{"", "C4", "", "E4"} << 1
                                         << trackOf(piano + hex("00903C50 00904050 8300803C00 00804000"));
    // Names not in the table are dropped without error: G#9 lies beyond the top, and flats and
    // lower case are unknown, so only C4 remains.
    QTest::newRow("names outside the table") << QStringList{"G#9", "C4", "Db4", "c4"} << 1
                                             << trackOf(piano + hex("00903C50 8300803C00"));
    // A repeated note is written twice, on and off.
    QTest::newRow("same note twice") << QStringList{"A4", "A4"} << 1
                                     << trackOf(piano + hex("00904550 00904550 8300804500 00804500"));
    // Program 0, None, writes a name but no program change.
    QTest::newRow("program none") << QStringList{"C4"} << 0
                                  << trackOf(nameEvent("None") + hex("00903C50 8300803C00"));
    // Program n is sent as n - 1: 1 as 00, 25 as hex 18 (midicsv's 24), 128 as hex 7F.
    QTest::newRow("last program") << QStringList() << 128 << trackOf(nameEvent("Gunshot") + hex("00C07F"));
}

void TestMidiFile::chordTrack()
{
    QFETCH(QStringList, notes);
    QFETCH(int, program);
    QFETCH(QByteArray, track);
    const QByteArray bytes = written(notes, program);
    QCOMPARE(bytes.left(head.size()).toHex(' '), head.toHex(' '));
    QCOMPARE(bytes.mid(head.size()).toHex(' '), track.toHex(' '));
    // Only the row with no notes and piano rechecks the 80-byte total.
    if (notes.isEmpty() && program == 1) {
        QCOMPARE(bytes.size(), 80);
        QCOMPARE(track.mid(4, 4), hex("0000001F"));
    }
}

void TestMidiFile::programOutOfRange_data()
{
    QTest::addColumn<int>("program");
    QTest::newRow("129") << 129;
    QTest::newRow("-1") << -1;
}

void TestMidiFile::programOutOfRange()
{
    QFETCH(int, program);
    QTemporaryDir dir;
    MidiFile writer;
    QVERIFY(!writer.writeChord({"C4"}, dir.filePath("Chord.mid"), program));
    // The program is refused before anything is created, so the folder stays empty.
    QVERIFY(entries(dir.path()).isEmpty());
}

void TestMidiFile::secondChordReplacesFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Chord.mid");
    MidiFile writer;
    QVERIFY(writer.writeChord({"E2", "B2", "E3", "G#3", "B3", "E4"}, path, 25));
    QVERIFY(writer.writeChord({"C4"}, path, 1));
    // The second write replaces the first completely and is byte-identical to a fresh write.
    QCOMPARE(FileBytes::read(path).toHex(' '), written({"C4"}, 1).toHex(' '));
    // No temporary file is left beside the result.
    QCOMPARE(entries(dir.path()), QStringList{"Chord.mid"});
    QFile::Permissions perms = QFile(path).permissions();
    QVERIFY(perms & QFile::ReadOther); // the usual permissions, not mkstemp's 0600
}

void TestMidiFile::encodeVarLen_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("0") << 0u << hex("00");
    QTest::newRow("127") << 127u << hex("7F");
    QTest::newRow("128") << 128u << hex("8100");
    QTest::newRow("384") << 384u << hex("8300");
    QTest::newRow("16383") << 16383u << hex("FF7F");
    // 16384 is 1·128² + 0·128 + 0: each group of seven bits becomes one byte, most significant
    // first, with the top bit set on all but the last, giving 81 80 00.
    QTest::newRow("16384") << 16384u << hex("818000");
    QTest::newRow("2^21") << (1u << 21) << hex("81808000");
    // 2^28 - 1 is the largest value four bytes hold; 2^28 and above give zero bytes.
    QTest::newRow("2^28-1") << ((1u << 28) - 1) << hex("FFFFFF7F");
    QTest::newRow("2^28") << (1u << 28) << QByteArray();
    QTest::newRow("max") << 0xFFFFFFFFu << QByteArray();
}

void TestMidiFile::encodeVarLen()
{
    QFETCH(uint, value);
    QFETCH(QByteArray, bytes);
    // Filled with hex 55 so that only the n bytes reported take part in the comparison.
    char out[4] = {0x55, 0x55, 0x55, 0x55};
    const int n = MidiFile::encodeVarLen(value, out);
    QCOMPARE(QByteArray(out, n).toHex(' '), bytes.toHex(' '));
}

void TestMidiFile::noteTableAndNumbers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::newRow("C-1") << "C-1" << 0;
    QTest::newRow("B-1") << "B-1" << 11;
    // C-1 is 0, so octave o and step n give 12·(o + 1) + n: C4 is 60, A#4 is 70, and G9, 127, is
    // the last of 128 names.
    QTest::newRow("C0") << "C0" << 12;
    QTest::newRow("C4") << "C4" << 60;
    QTest::newRow("A#4") << "A#4" << 70;
    QTest::newRow("G9") << "G9" << 127;
    QTest::newRow("G#9") << "G#9" << -1;
    // Only upper-case sharp spellings are in the table; G#9 would be 128, past its end.
    QTest::newRow("Db4") << "Db4" << -1;
    QTest::newRow("c4") << "c4" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestMidiFile::noteTableAndNumbers()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    MidiFile writer;
    QCOMPARE(writer.noteNameTable().size(), 128);
    QCOMPARE(writer.noteNumber(name), number);
}

void TestMidiFile::programTable()
{
    MidiFile writer;
    const QVector<QString>& names = writer.programNameTable();
    // 129 entries: None at index 0, then a name for each program from 1 to 128.
    QCOMPARE(names.size(), 129);
    QCOMPARE(names.at(0), QString("None"));
    QCOMPARE(names.at(1), QString("Acoustic Grand Piano"));
    QCOMPARE(names.at(8), QString("Clavinet"));
    QCOMPARE(names.at(29), QString("Electric Guitar (mute)"));
    QCOMPARE(names.at(32), QString("Guitar Harmonics"));
    QCOMPARE(names.at(37), QString("Slap Bass 1"));
    QCOMPARE(names.at(45), QString("Tremolo Strings"));
    QCOMPARE(names.at(88), QString("Lead 8 (bass+lead)"));
    QCOMPARE(names.at(106), QString("Banjo"));
    QCOMPARE(names.at(128), QString("Gunshot"));
}

void TestMidiFile::metaEvents()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("events.mid");
    MidiFile writer;
    // Writing before open returns 1; 0 means success throughout.
    QCOMPARE(writer.writeChannelEvent(0, 0x90, 60, 80), 1); // nothing open
    QCOMPARE(writer.open(path), 0);
    // 3/8 is written as 03 03, with the denominator 8 given as the power 2³.
    QCOMPARE(writer.writeTimeSignature(3, 8), 0);
    QCOMPARE(writer.writeTimeSignature(5, 7), 0);
    // The rows fit 60,000,000 divided by the tempo: 120 gives 500,000 (midicsv's Tempo 500000), 4
    // gives 15,000,000; 3 would need 20,000,000, more than three bytes hold (16,777,215), and is
    // refused along with 0 and negatives.
    QCOMPARE(writer.writeTempo(120), 0);
    QCOMPARE(writer.writeTempo(4), 0);
    QCOMPARE(writer.writeTempo(3), 1);
    QCOMPARE(writer.writeTempo(0), 1);
    QCOMPARE(writer.writeTempo(-60), 1);
    QCOMPARE(writer.writeProgramChange(17, 25), 0);
    // Delta 200 is written as 81 48; the oversized status and data arguments come out as their
    // lowest bits, 34, 3C and 50.
    QCOMPARE(writer.writeChannelEvent(200, 0x1234, 0x13C, 0x150), 0);
    // 2^28 cannot be encoded (see encodeVarLen), so the event is refused and nothing is appended
    // after 3C 50.
    QCOMPARE(writer.writeChannelEvent(1u << 28, 0x90, 60, 80), 1); // a delta too large to encode
    QCOMPARE(writer.close(), 0);
    // mid(14) skips the header chunk.
    QCOMPARE(FileBytes::read(path).mid(14).toHex(' '),
             hex("00FF5804 03031808 00FF5804 05021808 00FF5103 07A120 00FF5103 E4E1C0 00C118 814834 3C50").toHex(' '));
}

void TestMidiFile::unwritablePaths()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    MidiFile writer;
    QVERIFY(!writer.writeChord({"C4"}, dir.filePath("missing/Chord.mid"), 1));
    // A folder as the target and an empty path fail as well.
    QVERIFY(!writer.writeChord({"C4"}, dir.filePath("folder"), 1));
    QVERIFY(!writer.writeChord({"C4"}, QString(), 1));
    // Only the folder remains, and nothing is created inside it.
    QCOMPARE(entries(dir.path()), QStringList{"folder"});
    QVERIFY(entries(dir.filePath("folder")).isEmpty());
}

void TestMidiFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Chord.mid");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older chord");
    }
    // Each limit is below the complete file's 108 bytes, the last just one byte short.
    for (rlim_t limit : {rlim_t(0), rlim_t(13), rlim_t(60), rlim_t(107)}) {
        // The write runs under the size limit and reports success as 0 and failure as 7.
        const int code = TvTest::runWithFileSizeLimit(limit, [&path] {
            MidiFile writer;
            return writer.writeChord({"E2", "B2", "E3"}, path, 25) ? 0 : 7;
        });
        QCOMPARE(code, 7);
        // The old content survives every failed write, with no temporary file beside it.
        QCOMPARE(FileBytes::read(path), QByteArray("an older chord"));
        QCOMPARE(entries(dir.path()), QStringList{"Chord.mid"});
    }
    // With exactly 108 bytes allowed, the write succeeds.
    QCOMPARE(TvTest::runWithFileSizeLimit(108, [&path] { return MidiFile().writeChord({"E2", "B2", "E3"}, path, 25) ? 0 : 7; }), 0);
    QCOMPARE(FileBytes::read(path).size(), 108);
}

void TestMidiFile::testFile()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // writeTestFile writes testMelodie.mid into the current folder.
    QVERIFY(QDir::setCurrent(dir.path()));
    MidiFile writer;
    const int rc = writer.writeTestFile();
    // Restored before any check, since a failing QCOMPARE returns from the test at once.
    QDir::setCurrent(before);
    QCOMPARE(rc, 0);
    // head followed by an empty track, the same as trackOf gives for an empty body.
    QCOMPARE(FileBytes::read(dir.filePath("testMelodie.mid")).toHex(' '),
             (head + hex("4D54726B 00000004 00FF2F00")).toHex(' '));
}

void TestMidiFile::readBackByMidicsv()
{
    if (QStandardPaths::findExecutable("midicsv").isEmpty())
        QFAIL("midicsv is missing: scripts/install-deps installs it");
    QTemporaryDir dir;
    const QString path = dir.filePath("Chord.mid");
    QVERIFY(MidiFile().writeChord({"E2", "B2", "E3"}, path, 25));
    int exitCode = 0;
    const QString csv = midicsvOf(path, &exitCode);
    QCOMPARE(exitCode, 0);
    // 384 ticks is four times the header's 96 ticks per quarter; the note-offs carry velocity 0.
    const QString expected = "0, 0, Header, 1, 2, 96\n"
                             "1, 0, Start_track\n"
                             "1, 0, Time_signature, 4, 2, 24, 8\n"
                             "1, 0, Tempo, 500000\n"
                             "1, 0, End_track\n"
                             "2, 0, Start_track\n"
                             "2, 0, Instrument_name_t, \"Acoustic Guitar (nylon)\"\n"
                             "2, 0, Program_c, 0, 24\n"
                             "2, 0, Note_on_c, 0, 40, 80\n"
                             "2, 0, Note_on_c, 0, 47, 80\n"
                             "2, 0, Note_on_c, 0, 52, 80\n"
                             "2, 384, Note_off_c, 0, 40, 0\n"
                             "2, 384, Note_off_c, 0, 47, 0\n"
                             "2, 384, Note_off_c, 0, 52, 0\n"
                             "2, 384, End_track\n"
                             "0, 0, End_of_file\n";
    QCOMPARE(csv, expected);
}

void TestMidiFile::headerCountsTracks_data()
{
    QTest::addColumn<int>("tracks");
    // From a header with no tracks up to 17.
    for (int tracks : {0, 1, 2, 3, 17})
        QTest::addRow("%d", tracks) << tracks;
}

void TestMidiFile::headerCountsTracks()
{
    QFETCH(int, tracks);
    if (QStandardPaths::findExecutable("midicsv").isEmpty())
        QFAIL("midicsv is missing: scripts/install-deps installs it");

    // Track k holds one note, k + 60, so a parser that loses or mixes up a
    // track shows it.
    QTemporaryDir dir;
    const QString path = dir.filePath("tracks.mid");
    MidiFile writer;
    QCOMPARE(writer.open(path), 0);
    // midicsv numbers tracks from 1 and repeats the header's count.
    QString expected = QString("0, 0, Header, 1, %1, 96\n").arg(tracks);
    for (int k = 0; k < tracks; ++k) {
        QCOMPARE(writer.beginTrack(), 0);
        QCOMPARE(writer.writeChannelEvent(0, 0x90, 60 + k, 0x50), 0);
        QCOMPARE(writer.writeChannelEvent(96, 0x80, 60 + k, 0), 0);
        QCOMPARE(writer.endTrack(), 0);
        expected += QString("%1, 0, Start_track\n"
                            "%1, 0, Note_on_c, 0, %2, 80\n"
                            "%1, 96, Note_off_c, 0, %2, 0\n"
                            "%1, 96, End_track\n")
                        .arg(k + 1)
                        .arg(60 + k);
    }
    QCOMPARE(writer.close(), 0);
    expected += "0, 0, End_of_file\n";

    const QByteArray bytes = FileBytes::read(path);
    // The track count sits in bytes 10 and 11, most significant first.
    const QByteArray header = hex("4D546864 00000006 0001") + char(tracks >> 8) + char(tracks) + hex("0060");
    QCOMPARE(bytes.left(14).toHex(' '), header.toHex(' '));
    int exitCode = 0;
    QCOMPARE(midicsvOf(path, &exitCode), expected);
    QCOMPARE(exitCode, 0);
}

void TestMidiFile::tooManyTracks()
{
    // The header counts tracks in 16 bits: a file with one more track than
    // it can count is not written.
    QTemporaryDir dir;
    const QString path = dir.filePath("many.mid");
    MidiFile writer;
    QCOMPARE(writer.open(path), 0);
    // 0xFFFF is 65535 tracks, the most that sixteen bits can count.
    for (int k = 0; k < 0xFFFF; ++k) {
        if (writer.beginTrack() != 0 || writer.endTrack() != 0)
            QFAIL(qPrintable(QString("track %1 failed").arg(k)));
    }
    // One more track is refused; close then fails and leaves no file at all, not even a partial
    // one.
    QCOMPARE(writer.beginTrack(), 1);
    QCOMPARE(writer.close(), 1);
    QVERIFY(entries(dir.path()).isEmpty());

    // The same writer can be opened again after a failed close.
    QCOMPARE(writer.open(path), 0);
    for (int k = 0; k < 0xFFFF; ++k) {
        if (writer.beginTrack() != 0 || writer.endTrack() != 0)
            QFAIL(qPrintable(QString("track %1 failed").arg(k)));
    }
    QCOMPARE(writer.close(), 0);
    const QByteArray bytes = FileBytes::read(path);
    QCOMPARE(bytes.mid(10, 2), hex("FFFF"));
    // Each empty track is 12 bytes, 8 of chunk header and 4 of end event, so the file is 14 +
    // 65535·12 = 786434 bytes.
    QCOMPARE(bytes.size(), 14 + 0xFFFF * 12);
}

TV_TEST_MAIN_CORE(TestMidiFile)
#include "tst_midifile.moc"
