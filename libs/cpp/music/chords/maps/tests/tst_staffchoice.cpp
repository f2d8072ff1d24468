// Which note pictures a chord takes on the treble and bass cards: ordinary
// heads, second-note heads for neighbouring letters, sharps, notes off the
// cards and chords that leave a card as it is.
#include "TestSupport.h"
#include "music/chords/maps/geometry/StaffChoice.h"

#include <QtTest>

using QMMusic::staffPictureKeys;

namespace {

// "f_3 s_4d" -> {"note_f_3", "note_s_4d"}.
QStringList keys(const QString& shortForm)
{
    QStringList list;
    for (const QString& key : shortForm.split(' ', Qt::SkipEmptyParts))
        list << "note_" + key;
    return list;
}

} // namespace

class TestStaffChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QString>("treble");
        QTest::addColumn<QString>("bass");
        QTest::newRow("C major") << QStringList{"C4", "E4", "G4"} << "f_3 f_5 f_7" << "f_1 f_3 f_5";
        // E is compared with C, the last ordinary head, not with D.
        QTest::newRow("added second") << QStringList{"C4", "D4", "E4", "G4"} << "f_3 s_4 f_5 f_7"
                                      << "f_1 s_2 f_3 f_5";
        QTest::newRow("G A D") << QStringList{"G4", "A4", "D5"} << "f_7 s_8 f_11" << "f_5 s_6 f_9";
        // B and C are neighbours across the octave.
        QTest::newRow("B C E G") << QStringList{"B4", "C5", "E5", "G5"} << "f_9 s_10 f_12 f_14"
                                 << "f_7 s_8 f_10 f_12";
        QTest::newRow("sharp second") << QStringList{"C4", "D#4", "G4"} << "f_3 s_4d f_7" << "f_1 s_2d f_5";
        // The second column already holds a D: D#4 goes back to the first.
        QTest::newRow("D then D#") << QStringList{"C4", "D4", "D#4"} << "f_3 s_4 f_4d" << "f_1 s_2 f_2d";
        QTest::newRow("octave") << QStringList{"C4", "C5"} << "f_3 s_10" << "f_1 s_8";
        // B3 has no picture but still counts as the last ordinary head.
        QTest::newRow("below the cards") << QStringList{"B3", "D4", "F4"} << "f_4 f_6" << "f_2 f_4";
        QTest::newRow("top of the cards") << QStringList{"F6", "A6", "B6"} << "f_20 f_22 s_23"
                                          << "f_18 f_20 s_21";
    }

    void choice()
    {
        QFETCH(QStringList, notes);
        QFETCH(QString, treble);
        QFETCH(QString, bass);
        const std::optional<QStringList> onTreble = staffPictureKeys(notes, true);
        const std::optional<QStringList> onBass = staffPictureKeys(notes, false);
        QVERIFY(onTreble && onBass);
        QCOMPARE(*onTreble, keys(treble));
        QCOMPARE(*onBass, keys(bass));
    }

    void cardKeepsItsPicture_data()
    {
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("small letter") << QStringList{"c4", "E4"};
        QTest::newRow("empty list") << QStringList{};
        QTest::newRow("empty first note") << QStringList{"", "E4"};
        QTest::newRow("flat spelling") << QStringList{"H4"};
    }

    void cardKeepsItsPicture()
    {
        QFETCH(QStringList, notes);
        QVERIFY(!staffPictureKeys(notes, true));
        QVERIFY(!staffPictureKeys(notes, false));
    }

    // Every picture a keyboard note takes, per card: one number per
    // diatonic step, the same picture number on both cards two steps apart.
    void numbersClimbByStep()
    {
        const QStringList letters{"C", "D", "E", "F", "G", "A", "B"};
        int step = 0;
        for (int octave = 4; octave <= 6; ++octave) {
            for (const QString& letter : letters) {
                const QString note = letter + QString::number(octave);
                QCOMPARE(QMMusic::staffPictureNumber(note, false), QString::number(step + 1));
                QCOMPARE(QMMusic::staffPictureNumber(note, true), QString::number(step + 3));
                const QString sharp = letter + "#" + QString::number(octave);
                const bool hasSharp = letter != "E" && letter != "B";
                QCOMPARE(QMMusic::staffPictureNumber(sharp, true),
                         hasSharp ? QString::number(step + 3) + "d" : QString());
                ++step;
            }
        }
        QCOMPARE(QMMusic::staffPictureNumber("C7", true), QString());
        QCOMPARE(QMMusic::staffPictureNumber("B3", false), QString());
    }
};

TV_TEST_MAIN_CORE(TestStaffChoice)
#include "tst_staffchoice.moc"
