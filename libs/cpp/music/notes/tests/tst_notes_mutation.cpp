// Seeded random input to the note finder's pure maths: training draws over
// any ranges and rows, respellings of any short text and staff namings over
// any staff layout and height. Run under the sanitizers, nothing may read
// out of bounds, overflow or divide by zero, and every draw stays in its row.
#include "NoteMutation.h"
#include "TestSupport.h"

#include "music/notes/tables/BoardFrame.h"
#include "music/notes/tables/NoteSpelling.h"
#include "music/notes/tables/StaffGeometry.h"

#include <QRandomGenerator>

#include <limits>

using namespace QMMusic;
using namespace NoteMutation;

namespace {

// Mostly small values around a range, now and then any int.
int rangeEnd(QRandomGenerator& rng)
{
    if (rng.bounded(10) == 0)
        return anyInt(rng);
    return rng.bounded(-20, 40);
}

} // namespace

class TestNotesMutation : public QObject
{
    Q_OBJECT
private slots:
    void draws();
    void respellings();
    void staffNamings();
};

void TestNotesMutation::draws()
{
    QRandomGenerator rng(20261214);
    for (int round = 0; round < Rounds; ++round) {
        BoardFrame::PointMap points;
        const int rows = int(rng.bounded(6));
        for (int row = 0; row < rows; ++row) {
            const int key = rng.bounded(3) == 0 ? rng.bounded(-3, 10) : row;
            const int size = int(rng.bounded(20));
            QVector<QPoint> line;
            for (int i = 0; i < size; ++i)
                line.append(QPoint(i, key));
            points[key] = line;
        }
        const int min = rangeEnd(rng);
        const int max = rangeEnd(rng);
        const BoardFrame::Position drawn = BoardFrame::drawPosition(points, min, max, rng);
        if (!drawn.isValid())
            continue;
        QVERIFY(points.contains(drawn.string));
        const QVector<QPoint>& row = points.value(drawn.string);
        QVERIFY(drawn.fret >= 0 && drawn.fret < row.size());
        QCOMPARE(drawn.point, row.at(drawn.fret));
    }
}

void TestNotesMutation::respellings()
{
    QRandomGenerator rng(7);
    const QString pool = QStringLiteral("CDEFGABcdxH#-0189 \u266D\u0663");
    for (int round = 0; round < Rounds; ++round) {
        const QString name = anyName(rng, pool);
        const int sign = anySign(rng);
        const QString key = NoteSpelling::keyFor(name, sign);
        QVERIFY(key.isEmpty() == (name.size() < 2));
        QVERIFY(key.size() <= 4);
        QVERIFY(Staff::degreeOf(name) <= Staff::HighestDegree);
    }
}

void TestNotesMutation::staffNamings()
{
    QRandomGenerator rng(1960);
    for (int round = 0; round < Rounds; ++round) {
        Staff::Settings settings;
        settings.scale = float(0.1 + rng.generateDouble() * 2.9);
        settings.lineCount = rng.bounded(-5, 61);
        settings.lineOffset = rng.bounded(-10, 31);
        settings.firstLine = rng.bounded(-10, 61);
        settings.octaveShift = rng.bounded(2) ? 7 : 0;
        const int height = rng.bounded(0, 2001);
        const int mouseY = rng.bounded(10) == 0 ? anyInt(rng) : rng.bounded(-3000, 3000);
        const Staff::Naming naming = Staff::nameAt(settings, height, mouseY);
        if (naming.name.isEmpty()) {
            QCOMPARE(naming.degree, -1);
            continue;
        }
        QVERIFY(naming.shown);
        QVERIFY(naming.degree >= Staff::LowestDegree && naming.degree <= Staff::HighestDegree);
        QCOMPARE(Staff::degreeOf(naming.name), naming.degree);
    }
}

TV_TEST_MAIN_CORE(TestNotesMutation)
#include "tst_notes_mutation.moc"
