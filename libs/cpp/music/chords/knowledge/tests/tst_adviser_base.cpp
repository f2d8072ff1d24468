// The adviser's note list and its match of a notes string against a
// formula.
#include "TestSupport.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"

class TestAdviserBase : public QObject
{
    Q_OBJECT
private slots:
    void noteList();
    void match_data();
    void match();

private:
    QMMusic::FourStringsChordsAdviser m_adviser;
};

void TestAdviserBase::noteList()
{
    const QVector<QString>& notes = m_adviser.allNotes();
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
    QTest::newRow("C- is not found in C#-") << "C#-E-G#-" << "C-E-G" << false;
    QTest::newRow("sharp triad") << "C#-E-G#-" << "C#-E-G#" << true;
    QTest::newRow("empty formula") << "C-E-G-" << "" << false;
    QTest::newRow("empty formula, empty notes") << "" << "" << false;
    QTest::newRow("a note twice in the formula") << "C-E-G-" << "C-C-E-G" << false;
    QTest::newRow("empty notes") << "" << "C-E-G" << false;
    QTest::newRow("flat spelling") << "C-D#-G-" << "C-Eb-G" << false;
}

void TestAdviserBase::match()
{
    QFETCH(QString, notes);
    QFETCH(QString, formula);
    QFETCH(bool, matches);
    QCOMPARE(m_adviser.notesMatchFormula(notes, formula), matches);
}

TV_TEST_MAIN_CORE(TestAdviserBase)
#include "tst_adviser_base.moc"
