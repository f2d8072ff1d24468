// The learning statistics: what the bar paints column by column for a
// number of answers, the count labels, and the full report's rows.
#include "AppTestMain.h"
#include "music/notes/NotesLernBar.h"
#include "music/notes/NotesLernReportDialog.h"
#include "music/notes/NotesLernStatistic.h"
#include "music/notes/tables/LernBarGeometry.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

using namespace QMMusic;

namespace {

// Each pixel of a grabbed bar is sorted into one of these four classes before its columns are
// measured.
enum class Column { Green, Red, White, Unpainted };

// A channel that beats both others by more than 40 counts as that colour, and all three above 250
// count as white. So (30, 200, 30) is Green, (255, 255, 255) is White, and a mid grey such as
// (128, 128, 128) is Unpainted.
Column classify(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    if (g > r + 40 && g > b + 40)
        return Column::Green;
    if (r > g + 40 && r > b + 40)
        return Column::Red;
    if (r > 250 && g > 250 && b > 250)
        return Column::White;
    return Column::Unpainted;
}

// The first and last column of a colour along row y, or (-1, -1).
QPair<int, int> span(const QImage& image, int y, Column wanted)
{
    // Both ends stay -1 when no pixel of the wanted colour lies on the row, which is the (-1, -1)
    // the data rows use for an absent colour.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (classify(image.pixel(x, y)) == wanted) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

// Counts white pixels over the whole image, not one row; barColumns ties this count to whether the
// bar's geometry has a text.
int countWhite(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += classify(image.pixel(x, y)) == Column::White;
    return n;
}

// findChildren searches recursively, so labels of that name anywhere under the widget are
// collected.
QStringList labelTexts(QWidget* w, const QString& name)
{
    QStringList texts;
    for (QLabel* l : w->findChildren<QLabel*>(name))
        texts << l->text();
    return texts;
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void barColumns_data();
    void barColumns();
    void countLabels();
    void resultsAddUp();
    void reportRows();
    void emptyReport();
};

void TestStatistics::barColumns_data()
{
    // The last four columns are the first and last green and red columns on pixel row 2, with -1
    // where that colour does not appear.
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("greenFirst");
    QTest::addColumn<int>("greenLast");
    QTest::addColumn<int>("redFirst");
    QTest::addColumn<int>("redLast");
    // Two thirds in single precision lie just below 2/3: 66%, 199 columns.
    QTest::newRow("2:1 at 300") << 2 << 1 << 300 << "66%" << 0 << 198 << 199 << 298;
    // A third of 10 columns gives 3 green columns (0..2) and red on 3..8; as at 300 and 175, the
    // last column is neither colour when both are present.
    QTest::newRow("1:2 at 10") << 1 << 2 << 10 << "33%" << 0 << 2 << 3 << 8;
    // Half of 175 is 87.5, so columns 0..86 (87 of them) are green and red runs 87..173.
    QTest::newRow("1:1 at 175") << 1 << 1 << 175 << "50%" << 0 << 86 << 87 << 173;
    // With no answers nothing is painted and there is no text, so barColumns expects no white
    // pixel at all.
    QTest::newRow("none") << 0 << 0 << 100 << "" << -1 << -1 << -1 << -1;
    // A negative wrong count paints like zero wrong: green over the full width and "100%".
    QTest::newRow("negative wrong") << 1 << -1 << 100 << "100%" << 0 << 99 << -1 << -1;
    QTest::newRow("all wrong") << 0 << 3 << 100 << "0%" << -1 << -1 << 0 << 99;
}

void TestStatistics::barColumns()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(int, greenFirst);
    QFETCH(int, greenLast);
    QFETCH(int, redFirst);
    QFETCH(int, redLast);
    // Both counts are set before the resize and the grab, so the grab shows the final state.
    NotesLernBar bar;
    bar.setRight(right);
    bar.setWrong(wrong);
    bar.resize(width, 24);
    QCOMPARE(bar.height(), 24);
    // grab renders the widget into a pixmap without it being shown.
    const QImage image = bar.grab().toImage();
    // Row 2 lies above the text.
    QCOMPARE(span(image, 2, Column::Green), qMakePair(greenFirst, greenLast));
    QCOMPARE(span(image, 2, Column::Red), qMakePair(redFirst, redLast));
    // The text comes from the bar's stored counts rather than the row's inputs, so a setter that
    // changes a value (such as -1 wrong) shows up here.
    QCOMPARE(lernBarGeometry(bar.right(), bar.wrong(), width).text, text);
    // Bars narrower than 100 with a text get no white check.
    if (text.isEmpty())
        QCOMPARE(countWhite(image), 0);
    else if (width >= 100)
        QVERIFY(countWhite(image) > 10);
}

void TestStatistics::countLabels()
{
    NotesLernStatistic s;
    QCOMPARE(labelTexts(&s, "WrongRightLabels"),
             QStringList({"<FONT COLOR='green'>Correct:0</FONT>", "<FONT COLOR='red'>Incorrect:0</FONT>"}));
    // Two rights and one wrong must read Correct:2 and Incorrect:1 in the same label order.
    s.addRight();
    s.addRight();
    s.addWrong();
    QCOMPARE(labelTexts(&s, "WrongRightLabels"),
             QStringList({"<FONT COLOR='green'>Correct:2</FONT>", "<FONT COLOR='red'>Incorrect:1</FONT>"}));
    s.reset();
    QCOMPARE(labelTexts(&s, "WrongRightLabels"),
             QStringList({"<FONT COLOR='green'>Correct:0</FONT>", "<FONT COLOR='red'>Incorrect:0</FONT>"}));
    // reset must also clear the bar inside the statistic, not only its labels.
    QCOMPARE(s.findChild<NotesLernBar*>()->right(), 0);
}

void TestStatistics::resultsAddUp()
{
    NotesLernStatistic s;
    // Results for the same key add up pairwise: E gets (1,0) + (0,1) = (1,1).
    s.addResult("E", {1, 0});
    s.addResult("E", {0, 1});
    s.addResult("F", {0, 1});
    QCOMPARE(s.results().value("E"), qMakePair(1, 1));
    QCOMPARE(s.results().value("F"), qMakePair(0, 1));
    // A key never added is absent, not a (0,0) entry.
    QVERIFY(!s.results().contains("G"));
    s.reset();
    QVERIFY(s.results().isEmpty());
}

void TestStatistics::reportRows()
{
    NotesLernStatistic s;
    // Key i gets i right and 1 wrong, so A at index 9 has 9 right, and C at index 0 has 0.
    const QStringList keys = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int i = 0; i < keys.size(); ++i)
        s.addResult(keys[i], {i, 1});
    QStringList rows;
    // rows is read right after the click below, so this handler must run while that click is still
    // being handled.
    TvTest::whenModal([&](QWidget* w) {
        const QStringList labels = labelTexts(w, "ReportLabel");
        // Name, right count, wrong count; the bar stands between name and counts.
        for (int i = 0; i + 2 < labels.size(); i += 3)
            rows << labels.mid(i, 3).join(' ');
        // The dialog must hold one bar per key.
        QCOMPARE(w->findChildren<NotesLernBar*>().size(), 12);
        for (NotesLernBar* bar : w->findChildren<NotesLernBar*>())
            QVERIFY(bar->minimumWidth() >= 175);
        // Accepting the dialog ends its modal run so the click can return.
        static_cast<QDialog*>(w)->accept();
    });
    QTest::mouseClick(s.findChild<QPushButton*>("ReportButton"), Qt::LeftButton);
    QCOMPARE(rows.size(), 12);
    // Rows come sorted by name as text ("A" < "A#" < "B" < "C" ... "G#"), which is why A leads and
    // C is fourth.
    QCOMPARE(rows.first(), QString("A <FONT COLOR='#00FF00'>9</FONT> <FONT COLOR='#FF0000'>1</FONT>"));
    QCOMPARE(rows.at(1).section(' ', 0, 0), QString("A#"));
    QCOMPARE(rows.at(2).section(' ', 0, 0), QString("B"));
    QCOMPARE(rows.at(3), QString("C <FONT COLOR='#00FF00'>0</FONT> <FONT COLOR='#FF0000'>1</FONT>"));
    QCOMPARE(rows.last().section(' ', 0, 0), QString("G#"));
}

void TestStatistics::emptyReport()
{
    // An empty result map yields no rows, only the message label and an Ok button.
    NotesLernReportDialog report({});
    QVERIFY(report.findChildren<QLabel*>("ReportLabel").isEmpty());
    bool message = false;
    // Any one label holding the message is enough.
    for (QLabel* l : report.findChildren<QLabel*>())
        message |= l->text() == "<CENTER><H3>No report data is available</H3></CENTER>";
    QVERIFY(message);
    QCOMPARE(report.findChild<QPushButton*>("PushButton")->text(), QString("&Ok"));
}

TV_TEST_MAIN_APP(TestStatistics)
#include "tst_statistics.moc"
