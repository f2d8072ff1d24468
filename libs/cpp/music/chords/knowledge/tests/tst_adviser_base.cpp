// The adviser's note list and its match of a notes string against a
// formula.
#include "TestSupport.h"
#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"
#include "music/chords/knowledge/ThreeStringsChordsAdviser.h"

#include <memory>

// Lets a shared pointer to the base adviser be a data column, so one test function checks every
// engine through the base interface.
Q_DECLARE_METATYPE(std::shared_ptr<QMMusic::BaseChordsAdviser>)

class TestAdviserBase : public QObject
{
    Q_OBJECT
private slots:
    void noteList();
    void match_data();
    void match();
    void engines_data();
    void engines();

private:
    // noteList and match only read this adviser, so one object serves every row.
    QMMusic::FourStringsChordsAdviser m_adviser;
};

void TestAdviserBase::noteList()
{
    const QVector<QString>& notes = m_adviser.allNotes();
    // Each index is octave * 12 + semitone from C0. 48 = 4 * 12 is C4, 57 = 48 + 9 is A4, 61 = 5 *
    // 12 + 1 is C#5, and 107 is the last of 9 octaves of 12.
    QCOMPARE(notes.size(), 108);
    QCOMPARE(notes.at(0), QString("C0"));
    QCOMPARE(notes.at(48), QString("C4"));
    QCOMPARE(notes.at(57), QString("A4"));
    QCOMPARE(notes.at(61), QString("C#5"));
    QCOMPARE(notes.at(107), QString("B8"));
}

void TestAdviserBase::match_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("matches");
    QTest::newRow("repeats count once") << "C-E-G-C-E-" << "C-E-G" << true;
    QTest::newRow("order does not matter") << "G-C-E-" << "C-E-G" << true;
    QTest::newRow("G missing") << "C-E-" << "C-E-G" << false;
    QTest::newRow("B left over") << "C-E-G-B-" << "C-E-G" << false;
    // Tokens carry their dash, so "C-" is not found inside "C#-".
    QTest::newRow("C- is not found in C#-") << "C#-E-G#-" << "C-E-G" << false;
    QTest::newRow("sharp triad") << "C#-E-G#-" << "C#-E-G#" << true;
    QTest::newRow("empty formula") << "C-E-G-" << "" << false;
    QTest::newRow("empty formula, empty notes") << "" << "" << false;
    // Removing the first C- takes every C, so the second C- finds none.
    QTest::newRow("a note twice in the formula") << "C-E-G-" << "C-C-E-G" << false;
    QTest::newRow("empty notes") << "" << "C-E-G" << false;
    // Only sharps are names: "Eb" is never in the notes.
    QTest::newRow("flat spelling") << "C-D#-G-" << "C-Eb-G" << false;
}

void TestAdviserBase::match()
{
    QFETCH(QString, notes);
    QFETCH(QString, formula);
    QFETCH(bool, matches);
    QCOMPARE(m_adviser.notesMatchFormula(notes, formula), matches);
}

void TestAdviserBase::engines_data()
{
    QTest::addColumn<std::shared_ptr<QMMusic::BaseChordsAdviser>>("engine");
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("strings");
    QTest::newRow("three") << std::shared_ptr<QMMusic::BaseChordsAdviser>(new QMMusic::ThreeStringsChordsAdviser)
                           << "QMMusic::ThreeStringsChordsAdviser" << 3;
    QTest::newRow("four") << std::shared_ptr<QMMusic::BaseChordsAdviser>(new QMMusic::FourStringsChordsAdviser)
                          << "QMMusic::FourStringsChordsAdviser" << 4;
    QTest::newRow("five") << std::shared_ptr<QMMusic::BaseChordsAdviser>(new QMMusic::FiveStringsChordsAdviser)
                          << "QMMusic::FiveStringsChordsAdviser" << 5;
    QTest::newRow("six") << std::shared_ptr<QMMusic::BaseChordsAdviser>(new QMMusic::SixStringsChordsAdviser)
                         << "QMMusic::SixStringsChordsAdviser" << 6;
}

// Advisers built on the engines find them by class name.
void TestAdviserBase::engines()
{
    QFETCH(std::shared_ptr<QMMusic::BaseChordsAdviser>, engine);
    QFETCH(QString, className);
    QFETCH(int, strings);
    // metaObject() reports the most derived class that declares Q_OBJECT, so this row also checks
    // that each engine declares it.
    QCOMPARE(QString(engine->metaObject()->className()), className);
    QVERIFY(engine->inherits("QMMusic::BaseChordsAdviser"));
    QCOMPARE(engine->stringsCount(), strings);
}

TV_TEST_MAIN_CORE(TestAdviserBase)
#include "tst_adviser_base.moc"
