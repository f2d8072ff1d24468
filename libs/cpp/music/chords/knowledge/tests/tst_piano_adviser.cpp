// The piano adviser: the voicing of each inversion on the 32 keys from C4,
// and the names of the keys.
#include "TestSupport.h"
#include "music/chords/knowledge/PianoChordsAdviser.h"

using Fingerings = QList<QVector<int>>;
Q_DECLARE_METATYPE(Fingerings)

class TestPianoAdviser : public QObject
{
    Q_OBJECT
private slots:
    void voicings_data();
    void voicings();
    void noFormulaNoVoicing_data();
    void noFormulaNoVoicing();
    void keyNames();
    void keysOutsideTheKeyboardAreSkipped();
    void tunings();
};

void TestPianoAdviser::voicings_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QList<int>>("inversions");
    QTest::addColumn<QVector<int>>("keys");

    // C major: C4 E4 G4, then E4 G4 C5, then G4 C5 E5 for every higher
    // inversion.
    QTest::newRow("C-E-G, 1") << "C-E-G" << QList<int> {1} << QVector<int> {0, 4, 7};
    QTest::newRow("C-E-G, 2") << "C-E-G" << QList<int> {2} << QVector<int> {4, 7, 12};
    QTest::newRow("C-E-G, 3 to 6") << "C-E-G" << QList<int> {3, 4, 5, 6} << QVector<int> {7, 12, 16};
    // A major: A4 C#5 E5; its first inversion starts on C#4.
    QTest::newRow("A-C#-E, 1") << "A-C#-E" << QList<int> {1} << QVector<int> {9, 13, 16};
    QTest::newRow("A-C#-E, 2") << "A-C#-E" << QList<int> {2} << QVector<int> {1, 4, 9};
    // C13 in pitch order C D E G A A#: the sixth tone, A#4, at the bottom.
    QTest::newRow("C-A-A#-D-E-G, 6") << "C-A-A#-D-E-G" << QList<int> {6} << QVector<int> {10, 12, 14, 16, 19, 21};
    // Two notes: every inversion past the first puts G4 under C5.
    QTest::newRow("C-G, 2 to 6") << "C-G" << QList<int> {2, 3, 4, 5, 6} << QVector<int> {7, 12};
    // Written out of pitch order, voiced in pitch order: C E G# A# D.
    QTest::newRow("C-E-A#-D-G#, 1") << "C-E-A#-D-G#" << QList<int> {1} << QVector<int> {0, 2, 4, 8, 10};
    // B major from its fifth: F#4 B4 D#5.
    QTest::newRow("B-D#-F#, 3") << "B-D#-F#" << QList<int> {3} << QVector<int> {6, 11, 15};
}

void TestPianoAdviser::voicings()
{
    QFETCH(QString, formula);
    QFETCH(QList<int>, inversions);
    QFETCH(QVector<int>, keys);

    QMMusic::PianoChordsAdviser piano;
    for (int inversion : inversions) {
        QCOMPARE(piano.fingerings(inversion, formula), Fingerings {keys});
        QCOMPARE(piano.findFingerings(inversion, formula), Fingerings {keys});
    }
}

void TestPianoAdviser::noFormulaNoVoicing_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<int>("inversion");

    QTest::newRow("flat root") << "Db-F-Ab" << 1;
    QTest::newRow("flat part") << "C-Eb-G" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("empty part") << "C--G" << 2;
    QTest::newRow("repeated") << "C-C-G" << 1;
    QTest::newRow("lower case") << "c-e-g" << 1;
    QTest::newRow("inversion 0") << "C-E-G" << 0;
    QTest::newRow("inversion -1") << "C-E-G" << -1;
}

void TestPianoAdviser::noFormulaNoVoicing()
{
    QFETCH(QString, formula);
    QFETCH(int, inversion);

    QMMusic::PianoChordsAdviser piano;
    QCOMPARE(piano.fingerings(inversion, formula), Fingerings());
    QCOMPARE(piano.findFingerings(inversion, formula), Fingerings());
}

void TestPianoAdviser::keyNames()
{
    QMMusic::PianoChordsAdviser piano;
    QCOMPARE(piano.noteNamesOfFingering({0, 4, 7}), (QStringList {"C4", "E4", "G4"}));
    QCOMPARE(piano.noteNamesOfFingering({31, 12, 24, 13}), (QStringList {"G6", "C5", "C6", "C#5"}));
    QCOMPARE(piano.notesOfFingering(0, 4, 7, -1, -1, -1, 99), QString("C-E-G-"));
    QCOMPARE(piano.notesOfFingering(1, 13, 25, 31, 10, 22, 0), QString("C#-C#-C#-G-A#-A#-"));
    // The open-strings fingering a map page builds from the string count.
    QCOMPARE(piano.stringsCount(), 6);
    QCOMPARE(piano.noteNamesOfFingering(QVector<int>(piano.stringsCount(), 0)),
             QStringList({"C4", "C4", "C4", "C4", "C4", "C4"}));
    // Tuning changes nothing.
    piano.setTuning("E2", "A2", "D3", "G3", "B3", "E4", "");
    QCOMPARE(piano.fingerings(1, "C-E-G"), (Fingerings {{0, 4, 7}}));
}

void TestPianoAdviser::keysOutsideTheKeyboardAreSkipped()
{
    QMMusic::PianoChordsAdviser piano;
    QCOMPARE(piano.noteNamesOfFingering({-5, 0, 40, 32, 7}), (QStringList {"C4", "G4"}));
    QCOMPARE(piano.notesOfFingering(-5, 40, 4, 32, -1, 31, 0), QString("E-G-"));
}

void TestPianoAdviser::tunings()
{
    const QMap<QString, QString> table = QMMusic::PianoChordsAdviser::tunings();
    QCOMPARE(table.keys(), QStringList {"Standard"});
    QCOMPARE(QMMusic::PianoChordsAdviser::defaultTuning(), QString("Standard"));
    const QStringList notes = table.value("Standard").split('-');
    QCOMPARE(notes.size(), 36);
    // Every semitone from C4 up, three octaves.
    const QStringList letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int k = 0; k < 36; ++k)
        QCOMPARE(notes.at(k), letters.at(k % 12) + QString::number(4 + k / 12));
}

TV_TEST_MAIN_CORE(TestPianoAdviser)
#include "tst_piano_adviser.moc"
