// Judging a trainer answer: each key accepts its own spelling and the other
// name of the same pitch, only the first letter and the sign count, and a
// name that starts with anything else is wrong for every key.
#include "TestSupport.h"
#include "music/notes/tables/TrainerJudge.h"

using namespace QMMusic;

namespace {

// The chromatic pitch class a spelling sounds, worked out independently of
// the key table: the letter's place in the octave plus the sign.
int pitchClass(QChar letter, int sign)
{
    static const QString letters = QStringLiteral("C.D.EF.G.A.B");
    const int at = letters.indexOf(letter);
    return ((at + sign) % 12 + 12) % 12;
}

} // namespace

class TestTrainerJudge : public QObject
{
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void everySpellingOnlyItsPitch();
    void resultsKeys();
};

void TestTrainerJudge::examples_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("rightFor"); // empty: no key
    QTest::addColumn<QString>("wrongFor"); // empty: every other key
    QTest::newRow("B sharp") << "B4" << 1 << "C" << "B";
    QTest::newRow("C flat") << "C4" << -1 << "B" << "";
    QTest::newRow("E sharp") << "E4" << 1 << "F" << "";
    QTest::newRow("F flat") << "F4" << -1 << "E" << "";
    QTest::newRow("C sharp") << "C4" << 1 << "C#" << "D";
    QTest::newRow("G flat") << "G4" << -1 << "F#" << "G";
    QTest::newRow("D natural") << "D4" << 0 << "D" << "";
    QTest::newRow("low C") << "C2" << 0 << "C" << "";
    QTest::newRow("high C") << "C6" << 0 << "C" << "";
    QTest::newRow("lower case") << "c4" << 0 << "" << "";
    QTest::newRow("empty") << "" << 0 << "" << "";
}

void TestTrainerJudge::examples()
{
    QFETCH(QString, note);
    QFETCH(int, sign);
    QFETCH(QString, rightFor);
    QFETCH(QString, wrongFor);
    for (int key = 0; key < trainerKeyCount; ++key) {
        const QString name = trainerResultsKey(key);
        const bool expected = name == rightFor;
        QVERIFY2(isTrainerAnswerRight(key, note, sign) == expected, qPrintable(name));
        if (name == wrongFor)
            QVERIFY(!isTrainerAnswerRight(key, note, sign));
    }
}

void TestTrainerJudge::everySpellingOnlyItsPitch()
{
    // Each of the 21 natural, sharp and flat spellings of the seven letters
    // is right for exactly one key: the one of the pitch it sounds.
    const QString letters = QStringLiteral("CDEFGAB");
    for (QChar letter : letters) {
        for (int sign = -1; sign <= 1; ++sign) {
            const QString note = QString(letter) + "4";
            const int pitch = pitchClass(letter, sign);
            int rightKeys = 0;
            for (int key = 0; key < trainerKeyCount; ++key) {
                if (isTrainerAnswerRight(key, note, sign)) {
                    ++rightKeys;
                    QVERIFY2(key == pitch, qPrintable(note + " " + QString::number(sign)));
                }
            }
            QVERIFY2(rightKeys == 1, qPrintable(note + " " + QString::number(sign)));
        }
    }
    QVERIFY(!isTrainerAnswerRight(-1, "C4", 0));
    QVERIFY(!isTrainerAnswerRight(12, "C4", 0));
    QVERIFY(!isTrainerAnswerRight(0, "C4", 2));
}

void TestTrainerJudge::resultsKeys()
{
    QStringList names;
    for (int key = 0; key < trainerKeyCount; ++key)
        names << trainerResultsKey(key);
    QCOMPARE(names, QStringList({"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}));
    QVERIFY(trainerResultsKey(12).isEmpty());
}

TV_TEST_MAIN_CORE(TestTrainerJudge)
#include "tst_trainer_judge.moc"
