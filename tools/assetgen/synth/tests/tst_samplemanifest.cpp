// The manifest of the instrument samples: which file names a text gives,
// and which texts are refused, naming the line.
#include "SampleManifest.h"
#include "TestSupport.h"

using SampleSynth::SampleManifest;
using SampleSynth::SampleFile;

// Checks SampleManifest::parse on inline texts: the file names it gives in order, the exact
// message and line for bad input, and each entry's voice and equal-tempered frequency.
class TestSampleManifest : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void refuses_data();
    void refuses();
    void voicesAndFrequencies();
};

// Each row is a manifest text and the file names it must give, in order.
void TestSampleManifest::names_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("one note") << "guitar plucked 440 E2" << QStringList{"guitar_440_E2.mp3"};
    // A4 values form the outer loop and notes the inner loop, so every note at 415 comes before
    // those at 440.
    QTest::newRow("every A4 with every note, A4 first")
        << "violine  bowed  415 440  G3 D4"
        << QStringList{"violine_415_G3.mp3", "violine_415_D4.mp3", "violine_440_G3.mp3", "violine_440_D4.mp3"};
    // A range is inclusive and counts every semitone, here across the octave line from G sharp 0
    // up to C1.
    QTest::newRow("range across an octave, sharps as d")
        << "piano struck 440 Gd0..C1"
        << QStringList{"piano_440_Gd0.mp3", "piano_440_A0.mp3", "piano_440_Ad0.mp3", "piano_440_B0.mp3",
                       "piano_440_C1.mp3"};
    QTest::newRow("range of one note") << "bass plucked 440 B0..B0" << QStringList{"bass_440_B0.mp3"};
    // guitar_440_E2 comes from both lines but is listed once, at its first place; the second line
    // adds only C2 up to Dd2.
    QTest::newRow("a name of two lines once")
        << "guitar plucked 415 440 E2\nguitar plucked 440 C2..E2"
        << QStringList{"guitar_415_E2.mp3", "guitar_440_E2.mp3", "guitar_440_C2.mp3", "guitar_440_Cd2.mp3",
                       "guitar_440_D2.mp3", "guitar_440_Dd2.mp3"};
    // A # starts a comment even after the notes, and tabs separate fields as spaces do.
    QTest::newRow("comments, blank lines and tabs")
        << "# samples\n\n\tdombra\tplucked 460 D3   # the low string\n" << QStringList{"dombra_460_D3.mp3"};
}

void TestSampleManifest::names()
{
    QFETCH(QString, text);
    QFETCH(QStringList, files);
    SampleManifest manifest;
    QString error;
    QVERIFY2(manifest.parse(text, &error), qPrintable(error));
    QStringList names;
    for (const SampleFile& sample : manifest.samples())
        names.append(sample.fileName());
    // The whole list is compared, so order and duplicates both matter.
    QCOMPARE(names, files);
}

void TestSampleManifest::refuses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("nothing") << "# only a comment\n" << "no samples";
    // Only d marks a sharp, and there is no E sharp or B sharp; note letters are capitals and the
    // octave is one digit.
    QTest::newRow("flat") << "guitar plucked 440 Bb3" << "line 1: \"Bb3\" is not a note or a range of notes";
    QTest::newRow("E sharp") << "guitar plucked 440 Ed4" << "line 1: \"Ed4\" is not a note or a range of notes";
    QTest::newRow("B sharp") << "guitar plucked 440 Bd3" << "line 1: \"Bd3\" is not a note or a range of notes";
    QTest::newRow("small letter") << "guitar plucked 440 e2" << "line 1: \"e2\" is not a note or a range of notes";
    QTest::newRow("two-digit octave") << "guitar plucked 440 C10"
                                      << "line 1: \"C10\" is not a note or a range of notes";
    QTest::newRow("falling range") << "\nguitar plucked 440 C3..B2"
                                   << "line 2: \"C3..B2\" is not a note or a range of notes";
    QTest::newRow("open range") << "guitar plucked 440 C3.." << "line 1: \"C3..\" is not a note or a range of notes";
    // An A4 of zero counts as missing, and a number after the notes is read as a bad note, not as
    // a second reference.
    QTest::newRow("no A4") << "guitar plucked E2" << "line 1: no A4 reference";
    QTest::newRow("A4 of zero") << "guitar plucked 0 E2" << "line 1: no A4 reference";
    QTest::newRow("no notes") << "guitar plucked 440" << "line 1: no notes";
    QTest::newRow("A4 after the notes") << "guitar plucked 440 E2 442"
                                        << "line 1: \"442\" is not a note or a range of notes";
    QTest::newRow("unknown voice") << "guitar strummed 440 E2" << "line 1: the voice must be plucked, struck or bowed";
    QTest::newRow("word only") << "guitar" << "line 1: the voice must be plucked, struck or bowed";
    QTest::newRow("word with a capital") << "Guitar plucked 440 E2" << "line 1: \"Guitar\" is not an instrument word";
    // A file name may come back on a later line only with the same voice.
    QTest::newRow("one name, two voices")
        << "guitar plucked 440 E2\nguitar bowed 440 D2..E2"
        << "line 2: guitar_440_E2.mp3 is given another voice before";
}

void TestSampleManifest::refuses()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    SampleManifest manifest;
    QString why;
    QVERIFY(!manifest.parse(text, &why));
    QCOMPARE(why, error);
    // A refused text leaves the manifest with no samples and no lines, never a partial result.
    QVERIFY(manifest.samples().isEmpty());
    QVERIFY(manifest.lines().isEmpty());
}

// The text gives four files in order: A0 and C8 from the piano line, then A3, then G4.
void TestSampleManifest::voicesAndFrequencies()
{
    SampleManifest manifest;
    QString error;
    QVERIFY2(manifest.parse("piano struck 440 A0 C8\ncello bowed 415 A3\nbanjo plucked 452 G4", &error),
             qPrintable(error));
    const QVector<SampleFile>& s = manifest.samples();
    QCOMPARE(s.size(), 4);
    QCOMPARE(s.at(0).voice, SampleSynth::Voice::Struck);
    QCOMPARE(s.at(2).voice, SampleSynth::Voice::Bowed);
    QCOMPARE(s.at(3).voice, SampleSynth::Voice::Plucked);
    // Equal temperament: A0 and C8 at A4 = 440, A3 an octave under an A4 of
    // 415, G4 a whole tone under an A4 of 452.
    QVERIFY(qAbs(s.at(0).frequency() - 27.5) < 1e-9);
    // C8 is 39 semitones above A4: 440 * 2^(39/12) = 4186.009; A0 is four octaves below, so 440 /
    // 16 = 27.5.
    QVERIFY(qAbs(s.at(1).frequency() - 4186.009) < 0.001);
    QVERIFY(qAbs(s.at(2).frequency() - 207.5) < 1e-9);
    QVERIFY(qAbs(s.at(3).frequency() - 402.686) < 0.001);
}

TV_TEST_MAIN_CORE(TestSampleManifest)
#include "tst_samplemanifest.moc"
