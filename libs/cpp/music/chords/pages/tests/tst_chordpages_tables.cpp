// The eight chord pages' charts: every chord is filled, every sample path
// follows from the instrument's tuning and fret rule, and every chord sounds
// only notes of its own name. The tunings come from the chord advisers,
// the chord notes from a small table of intervals.
#include "AppTestMain.h"
#include "ChordPagesTest.h"
#include "FakeAudioBackend.h"

#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"
#include "music/chords/pages/ChordPageSamples.h"
#include "music/chords/views/ChordBaseView.h"
#include "music/chords/views/ChordView.h"
#include "music/pages/MusicShops.h"
#include "widgets/App.h"

#include <QAction>
#include <QSet>

using namespace QMMusic;
using QMMultiMedia::FakeAudioBackend;

namespace {

// Sharp spellings only, at their pitch class with C at 0; flat spellings are not found by midiOf.
const QStringList kLetters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// "C#4" -> 61, with C4 at 60; -1 for anything else.
int midiOf(const QString& note)
{
    // The octave must be one digit in the last place, so "C#4" splits into "C#" and 4; "C10" or
    // "C-1" leave a prefix that is not a letter and give -1.
    const int octaveAt = note.size() - 1;
    if (octaveAt < 1 || !note.at(octaveAt).isDigit())
        return -1;
    const int letter = kLetters.indexOf(note.left(octaveAt));
    if (letter < 0)
        return -1;
    // "C#4" gives 1 + 12 * 5 = 61; "A3" gives 9 + 48 = 57.
    return letter + 12 * (note.at(octaveAt).digitValue() + 1);
}

QString noteOf(int midi)
{
    // Inverse of midiOf for notes from C-1 up: 61 gives "C#" and 61 / 12 - 1 = 4.
    return kLetters.at(midi % 12) + QString::number(midi / 12 - 1);
}

// The note a sample path names, "C#4" for ".../guitar_440_Cd4.mp3"; "" for "".
QString noteOfPath(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // Takes the text after the last underscore, "Cd4.mp3", and chop(4) drops a four-character
    // extension.
    QString note = path.mid(path.lastIndexOf('_') + 1);
    note.chop(4);
    // Only lowercase 'd' is replaced, so the letter D keeps its name.
    return note.replace('d', '#');
}

// The open notes in record order; on the piano the 24 keys from C3.
QVector<int> openNotes(const QString& word)
{
    QVector<int> notes;
    // Keys 0 to 23 run from C3 (48) to B4 (71).
    if (word == "piano") {
        for (int key = 0; key < 24; ++key)
            notes << midiOf("C3") + key;
        return notes;
    }
    // Both bass pages use the bass adviser's tuning. A word matched by no branch leaves this
    // empty, which splits to one empty note and gives {-1}.
    QString tuning;
    if (word == "ukulele")
        tuning = UkuleleChordsAdviser::tunings().value(UkuleleChordsAdviser::defaultTuning());
    else if (word == "mandolin")
        tuning = MandolinChordsAdviser::tunings().value(MandolinChordsAdviser::defaultTuning());
    else if (word == "guitar")
        tuning = GuitarChordsAdviser::tunings().value(GuitarChordsAdviser::defaultTuning());
    else if (word == "banjo")
        tuning = BanjoChordsAdviser::tunings().value(BanjoChordsAdviser::defaultTuning());
    else if (word == "bass" || word == "bass2")
        tuning = BassChordsAdviser::tunings().value(BassChordsAdviser::defaultTuning());
    else if (word == "balalaika")
        tuning = BalalaikaChordsAdviser::tunings().value(BalalaikaChordsAdviser::defaultTuning());
    // The tuning lists notes joined by '-'; for the ukulele, chord 0 at frets 2, 1, 0, 0 sounding
    // A4, C#4, E4, A4 means open notes G4, C4, E4, A4.
    for (const QString& note : tuning.split('-'))
        notes << midiOf(note);
    return notes;
}

// The highest fret with a sample on each page, stated here apart from ChordTables; the piano's 0
// means only the pressed value sounds.
int lastFret(const QString& word)
{
    if (word == "banjo")
        return 11;
    if (word == "bass2")
        return 13;
    if (word == "balalaika")
        return 9;
    if (word == "piano")
        return 0;
    return 8;
}

// Both bass pages name their sample files with "bass".
QString sampleWord(const QString& word)
{
    return word == "bass2" ? QStringLiteral("bass") : word;
}

// The pitch classes of chord index i: its root group's root plus the
// intervals of its type.
QSet<int> chordPitchClasses(int index)
{
    // A, Ab, B, Bb, C, D, Db, E, Eb, F, G, Gb
    static const int roots[12] = {9, 8, 11, 10, 0, 2, 1, 4, 3, 5, 7, 6};
    // maj, m, aug, dim7, 6, m6, 7, maj7, m7, 9, sus4
    static const QVector<QVector<int>> types = {
        {0, 4, 7},     {0, 3, 7},     {0, 4, 8},     {0, 3, 6, 9},      {0, 4, 7, 9}, {0, 3, 7, 9},
        {0, 4, 7, 10}, {0, 4, 7, 11}, {0, 3, 7, 10}, {0, 4, 7, 10, 14}, {0, 5, 7},
    };
    // Chord 44 is group 44 / 11 = 4 (C, 0) and type 44 % 11 = 0, giving {0, 4, 7}; the ninth's 14
    // wraps to 2.
    QSet<int> classes;
    for (int interval : types.at(index % 11))
        classes << (roots[index / 11] + interval) % 12;
    return classes;
}

// "x" means unplayed (-1); any other text goes through toInt, which gives 0 for text that is not a
// number.
QVector<int> parseFrets(const QString& text)
{
    QVector<int> frets;
    for (const QString& value : text.split('-'))
        frets << (value == "x" ? -1 : value.toInt());
    return frets;
}

// Keeps one entry per path, "" included, so positions line up with strings; sounded below drops
// the empty ones.
QStringList notesOf(const QStringList& paths)
{
    QStringList notes;
    for (const QString& path : paths)
        notes << noteOfPath(path);
    return notes;
}

QStringList sounded(const QStringList& paths)
{
    QStringList notes;
    for (const QString& path : paths) {
        if (!path.isEmpty())
            notes << noteOfPath(path);
    }
    return notes;
}

// Reverse of ChordTables::word; an unknown word falls back to Ukulele, which fretRule catches by
// comparing the word back.
ChordTables::Instrument instrumentOf(const QString& word)
{
    for (ChordTables::Instrument instrument : ChordTables::instruments()) {
        if (ChordTables::word(instrument) == word)
            return instrument;
    }
    return ChordTables::Instrument::Ukulele;
}

// The sample list of a chord where nothing sounds.
QStringList blanks(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString();
    return list;
}

// One row per page word, shared by the tests that need only the word.
void addPageRows()
{
    QTest::addColumn<QString>("word");
    for (const QString& word : ChordPagesTest::words())
        QTest::newRow(qPrintable(word)) << word;
}

} // namespace

// initTestCase installs the fake audio backend once; init clears its record before each test, so a
// test sees only the calls it caused.
class TestChordPagesTables : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { FakeAudioBackend::install(); }
    void init() { FakeAudioBackend::calls().clear(); }

    void everyCellSoundsItsChord_data();
    void everyCellSoundsItsChord();
    void chartFigures_data() { addPageRows(); }
    void chartFigures();
    void showsChordZeroSilently_data();
    void showsChordZeroSilently();
    void fretRule_data();
    void fretRule();
    void chosenCells_data();
    void chosenCells();
    void pianoPlaysPressedKeys();
    void classNames_data();
    void classNames();
    void shopInstalledOnRequest();
};

// Values per chord on each page: one per string, or 24 keys on the piano.
void TestChordPagesTables::everyCellSoundsItsChord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("values");
    QTest::newRow("ukulele") << "ukulele" << 4;
    QTest::newRow("piano") << "piano" << 24;
    QTest::newRow("mandolin") << "mandolin" << 4;
    QTest::newRow("guitar") << "guitar" << 6;
    QTest::newRow("banjo") << "banjo" << 5;
    QTest::newRow("bass") << "bass" << 4;
    QTest::newRow("bass2") << "bass2" << 4;
    QTest::newRow("balalaika") << "balalaika" << 3;
}

void TestChordPagesTables::everyCellSoundsItsChord()
{
    QFETCH(QString, word);
    QFETCH(int, values);
    auto page = ChordPagesTest::makePage(word);
    QVERIFY(page);
    // The adviser's tuning must have as many notes as the table has values, or the per-string
    // checks below would compare the wrong strings.
    const QVector<int> open = openNotes(word);
    QCOMPARE(open.size(), values);
    // Both stores hold a row for each of the 132 chords.
    QCOMPARE(page->chordSampleFiles().size(), 132);
    QCOMPARE(page->chordFingerings().size(), 132);
    // Every sounding path begins like resourcesPath + "guitar_440_".
    const QString prefix = page->resourcesPath() + sampleWord(word) + "_440_";
    for (int index = 0; index < 132; ++index) {
        const QVector<int> frets = page->chordFingerings().at(index);
        const QStringList paths = page->chordSampleFiles().at(index);
        const QString where = QString("%1 chord %2").arg(word).arg(index);
        QVERIFY2(frets.size() == values, qPrintable(where));
        QVERIFY2(paths.size() == values, qPrintable(where));
        QSet<int> heard;
        for (int s = 0; s < values; ++s) {
            const int fret = frets.at(s);
            QString expected;
            // A fret from 0 to lastFret sounds open + fret and anything else expects "". On the
            // guitar the third string, D3 (50), at fret 2 gives 52, "E3", and the path ends
            // "guitar_440_E3.mp3".
            if (fret >= 0 && fret <= lastFret(word)) {
                const int midi = open.at(s) + fret;
                expected = prefix + noteOf(midi).replace('#', 'd') + ".mp3";
                // Only pitch classes are kept, so octave doublings count once.
                heard << midi % 12;
            }
            QVERIFY2(paths.at(s) == expected, qPrintable(where + ": " + paths.at(s) + " not " + expected));
        }
        const QSet<int> chord = chordPitchClasses(index);
        // Each chord must sound at least one note.
        QVERIFY2(!heard.isEmpty(), qPrintable(where));
        // Subset test: string pages may leave chord tones out, but only the piano must sound every
        // one.
        QVERIFY2(chord.contains(heard), qPrintable(where + " sounds a note outside its chord"));
        if (word == "piano")
            QVERIFY2(heard == chord, qPrintable(where + " leaves out a note"));
    }
}

void TestChordPagesTables::chartFigures()
{
    QFETCH(QString, word);
    auto page = ChordPagesTest::makePage(word);
    QVERIFY(page);
    const QVector<QVector<int>>& chart = page->chordFingerings();
    // Number of sounding strings or keys, mapped to how many chords have that many.
    QMap<int, int> cellsByCount; // sounding strings or keys -> cells
    QSet<int> keysUsed;
    int sameFretOnBothE = 0;
    int twelves = 0;
    for (int index = 0; index < 132; ++index) {
        const QVector<int>& frets = chart.at(index);
        const QString where = QString("chord %1").arg(index);
        int sounding = 0;
        QSet<QString> notes;
        for (int s = 0; s < frets.size(); ++s) {
            const int fret = frets.at(s);
            // These ranges are checked before unplayed values are skipped, so -1 fails them too:
            // every balalaika and ukulele string sounds in every chord.
            if (word == "balalaika")
                QVERIFY2(fret >= 0 && fret <= 6, qPrintable(where));
            if (word == "ukulele")
                QVERIFY2(fret >= 0 && fret <= 5, qPrintable(where));
            if (fret < 0)
                continue;
            ++sounding;
            keysUsed << s;
            // On guitar and mandolin no note, octave included, sounds twice in one chord.
            if (word == "guitar" || word == "mandolin") {
                const QString note = noteOfPath(page->chordSampleFiles().at(index).at(s));
                QVERIFY2(!notes.contains(note), qPrintable(where + " sounds " + note + " twice"));
                notes << note;
            }
            // Open strings are allowed on bass2, and fretted values must lie in 5 to 12; fret 12
            // appears only in chord 64, group 5 (D) type 9.
            if (word == "bass2" && fret > 0) {
                QVERIFY2(fret >= 5 && fret <= 12, qPrintable(where));
                if (fret == 12) {
                    QCOMPARE(index, 64);
                    ++twelves;
                }
            }
        }
        ++cellsByCount[sounding];
        // The banjo's first value, the short string, is open or unplayed and never fretted.
        if (word == "banjo")
            QVERIFY2(frets.at(0) == 0 || frets.at(0) == -1, qPrintable(where));
        if (word == "balalaika" && frets.at(0) == frets.at(1))
            ++sameFretOnBothE;
        // Type 10 is sus4.
        if (word == "ukulele" && index % 11 == 10) {
            // sus4: root, fourth and fifth all sound.
            QSet<int> heard;
            for (const QString& note : sounded(page->chordSampleFiles().at(index)))
                heard << midiOf(note) % 12;
            QCOMPARE(heard, chordPitchClasses(index));
        }
    }
    // Each map adds up to 132: 84 + 26 + 22 on guitar, 126 + 6 on mandolin, 48 + 72 + 12 on piano.
    if (word == "guitar")
        QCOMPARE(cellsByCount, (QMap<int, int>{{6, 84}, {5, 26}, {4, 22}}));
    if (word == "mandolin")
        QCOMPARE(cellsByCount, (QMap<int, int>{{4, 126}, {3, 6}}));
    if (word == "piano") {
        QCOMPARE(cellsByCount, (QMap<int, int>{{3, 48}, {4, 72}, {5, 12}}));
        // Each of the 24 keys is pressed in some chord.
        QCOMPARE(keysUsed.size(), 24);
    }
    if (word == "balalaika")
        QCOMPARE(sameFretOnBothE, 54);
    if (word == "ukulele") {
        // Chords 3, 47, 91 and 124 are the dim chords of A, C, Eb and Gb; those roots are a minor
        // third apart, so they share the pitch classes {0, 3, 6, 9} and one shape.
        for (int index : {3, 47, 91, 124})
            QCOMPARE(chart.at(index), QVector<int>({2, 3, 2, 3}));
    }
    if (word == "bass2")
        QCOMPARE(twelves, 1);
}

// Chord 0 on every page is A major.
void TestChordPagesTables::showsChordZeroSilently_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QVector<int>>("fingering");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("ukulele") << "ukulele" << QVector<int>{2, 1, 0, 0} << QStringList{"A4", "C#4", "E4", "A4"};
    // Keys 10, 14 and 17 of 24.
    QVector<int> pianoA(24, -1);
    // Indexes 9, 13 and 16 from C3 (48) are 57, 61 and 64: A3, C#4 and E4.
    pianoA[9] = pianoA[13] = pianoA[16] = 0;
    QStringList pianoNotes = blanks(24);
    pianoNotes[9] = "A3";
    pianoNotes[13] = "C#4";
    pianoNotes[16] = "E4";
    QTest::newRow("piano") << "piano" << pianoA << pianoNotes;
    QTest::newRow("mandolin") << "mandolin" << QVector<int>{2, 2, 4, 0} << QStringList{"A3", "E4", "C#5", "E5"};
    QTest::newRow("guitar") << "guitar" << QVector<int>{0, 0, 2, 2, 2, 0}
                            << QStringList{"E2", "A2", "E3", "A3", "C#4", "E4"};
    // The banjo leaves its short string unplayed, which gives "" in the notes.
    QTest::newRow("banjo") << "banjo" << QVector<int>{-1, 2, 2, 2, 2} << QStringList{"", "E3", "A3", "C#4", "E4"};
    QTest::newRow("bass") << "bass" << QVector<int>{0, 4, 2, 2} << QStringList{"E1", "C#2", "E2", "A2"};
    // Even chord 0 lies on frets 5 to 12 on bass2: E1 (28) at fret 9 is 37, C#2.
    QTest::newRow("bass2") << "bass2" << QVector<int>{9, 7, 7, 6} << QStringList{"C#2", "E2", "A2", "C#3"};
    QTest::newRow("balalaika") << "balalaika" << QVector<int>{5, 0, 4} << QStringList{"A4", "E4", "C#5"};
}

void TestChordPagesTables::showsChordZeroSilently()
{
    QFETCH(QString, word);
    QFETCH(QVector<int>, fingering);
    QFETCH(QStringList, notes);
    auto page = ChordPagesTest::makePage(word);
    QVERIFY(page);
    // A new page starts on chord 0.
    QCOMPARE(page->currentChord(), 0);
    QCOMPARE(page->chordFingerings().at(0), fingering);
    QCOMPARE(notesOf(page->chordSampleFiles().at(0)), notes);
    // The chord view holds three base views, and each is given chord 0 with its fingering and note
    // names.
    const auto views = page->chordView()->findChildren<ChordBaseView*>();
    QCOMPARE(views.size(), 3);
    for (const ChordBaseView* view : views) {
        QCOMPARE(view->chordIndex(), 0);
        QCOMPARE(view->chordName(), QString("A"));
        QCOMPARE(view->fingering(), fingering);
        QCOMPARE(view->noteNames(), notes);
        QCOMPARE(view->instrument(), word);
    }
    // Showing chord 0 on construction plays nothing, so no call reaches the fake backend.
    QVERIFY(FakeAudioBackend::calls().isEmpty());
}

void TestChordPagesTables::fretRule_data()
{
    QTest::addColumn<QString>("word");
    // The piano has no row, since its only sounding value is 0.
    QTest::addColumn<int>("last");
    for (const char* word : {"ukulele", "mandolin", "guitar", "bass"})
        QTest::newRow(word) << QString(word) << 8;
    QTest::newRow("banjo") << "banjo" << 11;
    QTest::newRow("bass2") << "bass2" << 13;
    QTest::newRow("balalaika") << "balalaika" << 9;
}

void TestChordPagesTables::fretRule()
{
    QFETCH(QString, word);
    QFETCH(int, last);
    const ChordTables::Instrument instrument = instrumentOf(word);
    QCOMPARE(ChordTables::word(instrument), word);
    // The "R/" prefix lets the paths be compared without the real resources path.
    const QStringList members = chordPageSampleFiles(instrument, "R/");
    const QVector<int> open = openNotes(word);
    const QStringList silent = blanks(open.size());
    for (int s = 0; s < open.size(); ++s) {
        QVector<int> values(open.size(), -1);
        // All strings unplayed gives an all-blank list.
        QCOMPARE(chordPageSamples(instrument, members, values), silent);
        // Only string s sounds, at the last fret with a sample; the others stay blank.
        values[s] = last;
        QStringList files = chordPageSamples(instrument, members, values);
        QCOMPARE(files.size(), open.size());
        QCOMPARE(files.at(s),
                 "R/" + sampleWord(word) + "_440_" + noteOf(open.at(s) + last).replace('#', 'd') + ".mp3");
        QCOMPARE(files.count(QString()), open.size() - 1);
        // One above the last fret, -2 and 100 each select nothing, so the list is blank again;
        // values is rebuilt for the next string.
        for (int value : {last + 1, -2, 100}) {
            values[s] = value;
            QCOMPARE(chordPageSamples(instrument, members, values), silent);
        }
    }
}

void TestChordPagesTables::chosenCells_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("frets"); // "" on the piano: only the sounded notes are compared
    QTest::addColumn<QStringList>("notes");
    // Chords whose fingering was worked out for these pages.
    QTest::newRow("ukulele E sus4") << "ukulele" << 87 << "2-4-0-2" << QStringList{"A4", "E4", "E4", "B4"};
    QTest::newRow("ukulele Eb sus4") << "ukulele" << 98 << "3-3-4-1" << QStringList{"A#4", "D#4", "G#4", "A#4"};
    QTest::newRow("mandolin Db maj7") << "mandolin" << 73 << "5-3-4-4" << QStringList{"C4", "F4", "C#5", "G#5"};
    QTest::newRow("banjo B 6") << "banjo" << 26 << "x-4-4-4-6" << QStringList{"", "F#3", "B3", "D#4", "G#4"};
    QTest::newRow("banjo C 6") << "banjo" << 48 << "x-5-5-5-7" << QStringList{"", "G3", "C4", "E4", "A4"};
    QTest::newRow("banjo Db 6") << "banjo" << 70 << "x-6-6-6-8" << QStringList{"", "G#3", "C#4", "F4", "A#4"};
    QTest::newRow("banjo Db sus4") << "banjo" << 76 << "x-6-6-7-6" << QStringList{"", "G#3", "C#4", "F#4", "G#4"};
    QTest::newRow("banjo Eb 7") << "banjo" << 94 << "0-1-3-2-1" << QStringList{"G4", "D#3", "A#3", "C#4", "D#4"};
    QTest::newRow("banjo Eb m7") << "banjo" << 96 << "x-1-3-2-4" << QStringList{"", "D#3", "A#3", "C#4", "F#4"};
    QTest::newRow("bass Db maj7") << "bass" << 73 << "4-4-3-5" << QStringList{"G#1", "C#2", "F2", "C3"};
    QTest::newRow("bass2 Bb 7") << "bass2" << 39 << "10-11-8-10" << QStringList{"D2", "G#2", "A#2", "F3"};
    QTest::newRow("balalaika B m6") << "balalaika" << 27 << "2-4-2" << QStringList{"F#4", "G#4", "B4"};
    QTest::newRow("balalaika B 7") << "balalaika" << 28 << "2-5-2" << QStringList{"F#4", "A4", "B4"};
    QTest::newRow("balalaika Db m7") << "balalaika" << 74 << "0-4-4" << QStringList{"E4", "G#4", "C#5"};
    QTest::newRow("balalaika F sus4") << "balalaika" << 109 << "1-6-3" << QStringList{"F4", "A#4", "C5"};
    // Worked examples of the charts.
    QTest::newRow("ukulele C") << "ukulele" << 44 << "0-0-0-3" << QStringList{"G4", "C4", "E4", "C5"};
    QTest::newRow("guitar Ab aug") << "guitar" << 13 << "x-x-2-1-1-0"
                                   << QStringList{"", "", "E3", "G#3", "C4", "E4"};
    QTest::newRow("mandolin B") << "mandolin" << 22 << "x-1-2-2" << QStringList{"", "D#4", "B4", "F#5"};
    QTest::newRow("banjo Db maj7") << "banjo" << 73 << "x-x-1-1-3" << QStringList{"", "", "G#3", "C4", "F4"};
    QTest::newRow("banjo G") << "banjo" << 110 << "0-0-0-0-0" << QStringList{"G4", "D3", "G3", "B3", "D4"};
    QTest::newRow("bass B") << "bass" << 22 << "2-2-1-x" << QStringList{"F#1", "B1", "D#2", ""};
    QTest::newRow("bass Bb m") << "bass" << 34 << "x-4-3-3" << QStringList{"", "C#2", "F2", "A#2"};
    QTest::newRow("bass Gb 6") << "bass" << 125 << "6-6-4-6" << QStringList{"A#1", "D#2", "F#2", "C#3"};
    // Open strings are allowed on bass2 even in chords fretted from 5 up.
    QTest::newRow("bass2 C") << "bass2" << 44 << "8-7-10-0" << QStringList{"C2", "E2", "C3", "G2"};
    QTest::newRow("bass2 Ab m7") << "bass2" << 19 << "x-9-6-8" << QStringList{"", "F#2", "G#2", "D#3"};
    QTest::newRow("bass2 F m") << "bass2" << 100 << "8-8-6-x" << QStringList{"C2", "F2", "G#2", ""};
    QTest::newRow("balalaika B") << "balalaika" << 22 << "2-2-2" << QStringList{"F#4", "F#4", "B4"};
    // The piano rows compare sounded notes only; Ab dim and B dim give the same four notes, since
    // both roots lie in one dim7 set.
    QTest::newRow("piano Ab dim") << "piano" << 14 << "" << QStringList{"D3", "F3", "G#3", "B3"};
    QTest::newRow("piano B dim") << "piano" << 25 << "" << QStringList{"D3", "F3", "G#3", "B3"};
    // The root G#4 sits above the other three keys.
    QTest::newRow("piano Ab 7") << "piano" << 17 << "" << QStringList{"C3", "D#3", "F#3", "G#4"};
}

void TestChordPagesTables::chosenCells()
{
    QFETCH(QString, word);
    QFETCH(int, index);
    QFETCH(QString, frets);
    QFETCH(QStringList, notes);
    auto page = ChordPagesTest::makePage(word);
    QVERIFY(page);
    const QStringList paths = page->chordSampleFiles().at(index);
    for (const QString& path : paths)
        QVERIFY(path.isEmpty() || path.startsWith(page->resourcesPath() + sampleWord(word) + "_440_"));
    // An empty frets text marks a piano row: the blanks are dropped and only the sounded notes
    // compared.
    if (frets.isEmpty()) {
        QCOMPARE(sounded(paths), notes);
        return;
    }
    QCOMPARE(page->chordFingerings().at(index), parseFrets(frets));
    QCOMPARE(notesOf(paths), notes);
}

void TestChordPagesTables::pianoPlaysPressedKeys()
{
    // The volume is set before the page is built, and each play call must carry it.
    QMWidgets::App::setSettingsValue("KeyVolume", 73);
    auto page = ChordPagesTest::makePage("piano");
    QVERIFY(page);
    // slotPlay plays the current chord, 0, so only its three pressed keys are played, in key
    // order.
    page->slotPlay();
    QStringList played;
    for (const QMMultiMedia::FakeAudioCall& call : FakeAudioBackend::calls()) {
        // Calls other than "play" to the backend are not compared.
        if (call.operation == QLatin1String("play")) {
            played << noteOfPath(call.path);
            QCOMPARE(call.volume, 73);
        }
    }
    QCOMPARE(played, QStringList({"A3", "C#4", "E4"}));
}

void TestChordPagesTables::classNames_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("parameter");
    QTest::newRow("ukulele") << "ukulele" << "QMMusic::UkuleleChordsMainPage" << 30;
    QTest::newRow("piano") << "piano" << "QMMusic::PianoChordsMainPage" << 40;
    QTest::newRow("mandolin") << "mandolin" << "QMMusic::MandolinChordsMainPage" << 30;
    QTest::newRow("guitar") << "guitar" << "QMMusic::GuitarChordsMainPage" << 30;
    QTest::newRow("banjo") << "banjo" << "QMMusic::BanjoChordsMainPage" << 30;
    QTest::newRow("bass") << "bass" << "QMMusic::BassChordsMainPage" << 80;
    QTest::newRow("bass2") << "bass2" << "QMMusic::BassChordsMainPage2" << 50;
    QTest::newRow("balalaika") << "balalaika" << "QMMusic::BalalaikaChordsMainPage" << 40;
}

void TestChordPagesTables::classNames()
{
    QFETCH(QString, word);
    QFETCH(QString, className);
    QFETCH(int, parameter);
    auto page = ChordPagesTest::makePage(word);
    QVERIFY(page);
    // Each subclass must carry its own meta-object: its namespaced class name, qt_metacast on that
    // name giving the page itself and on null giving null.
    QCOMPARE(QString(page->metaObject()->className()), className);
    QCOMPARE(page->qt_metacast(qPrintable(className)), static_cast<void*>(page.get()));
    QVERIFY(!page->qt_metacast(nullptr));
    QObject* object = page.get();
    // qobject_cast up to the base page must give the same object.
    QCOMPARE(qobject_cast<ChordsMainPage*>(object), page.get());
    // The instrument parameter the constructor stores differs by page, as the rows give it.
    QCOMPARE(page->instrumentParameter(), parameter);
}

void TestChordPagesTables::shopInstalledOnRequest()
{
    auto page = ChordPagesTest::makePage("bass2");
    QVERIFY(page);
    // A page builds no shop until installShop is called.
    QVERIFY(page->findChildren<MusicShopBase*>().isEmpty());
    const int actions = page->findChildren<QAction*>().size();
    page->installShop();
    QCOMPARE(page->findChildren<BassShop*>().size(), 1);
    const int added = page->findChildren<QAction*>().size() - actions;
    // The shop's links add at least six actions to the page.
    QVERIFY(added >= 6);
    // A second call adds a second shop and a second set of links.
    page->installShop();
    QCOMPARE(page->findChildren<BassShop*>().size(), 2);
    // The second call adds exactly as many actions as the first.
    QCOMPARE(page->findChildren<QAction*>().size() - actions, 2 * added);
}

TV_TEST_MAIN_APP(TestChordPagesTables)
#include "tst_chordpages_tables.moc"
