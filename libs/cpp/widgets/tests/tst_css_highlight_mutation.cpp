// Seeded mutation loop over the style-sheet colouring: mutated sheets,
// edited in place block by block, must be coloured without touching memory
// the colouring does not own (the sanitizer build checks that), every range
// must stay inside its block, and the result must match a colouring of the
// same text from scratch.
#include "CssColourProbe.h"
#include "TestSupport.h"

#include <QRandomGenerator>
#include <QTextCursor>

class TestCssHighlightMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedEdits();
};

namespace {

// The characters that steer the colouring, some letters and a few that the
// document treats specially.
QString piece(QRandomGenerator& rng)
{
    static const QString pool = QString::fromUtf8("/*/\"'\\#\n\n0123->:;{}.,<>|&!ifforeachSLOT x\t\u00b2\u0663\u00fc\u00a0\u2029");
    QString text;
    const int length = 1 + int(rng.bounded(4));
    for (int i = 0; i < length; ++i)
        text += pool.at(int(rng.bounded(pool.size())));
    return text;
}

} // namespace

void TestCssHighlightMutation::mutatedEdits()
{
    QRandomGenerator rng(0x7E3F0C55u);
    const QStringList seeds = {
        "QLabel#Beat{border-image:url(:/Biene_1.png) 0 0 0 0;}\nQMenu{font: 16px;}",
        "/* a\ncomment */ QDialog{color: white;}\n// note\n",
        "QLineEdit{background: #000060;}\n\"a\\\"b\" 'c'\n1.5px",
        "foreach (int i, list) { emit changed(i->x >> 2); }",
        ""};
    for (int round = 0; round < 1000; ++round) {
        QTextDocument document;
        CssProbe::attach(document);
        document.setPlainText(seeds.at(round % seeds.size()));
        QTextCursor cursor(&document);
        for (int edit = 0; edit < 8; ++edit) {
            const int end = document.characterCount() - 1;
            cursor.setPosition(int(rng.bounded(end + 1)));
            if (rng.bounded(3) == 0 && end > 0) {
                cursor.setPosition(qMin(end, cursor.position() + 1 + int(rng.bounded(3))), QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            } else {
                cursor.insertText(piece(rng));
            }
            const QString wrong = CssProbe::problems(document);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + wrong));
        }
        const QString different = CssProbe::differenceFromFresh(document);
        QVERIFY2(different.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + different));
    }
}

TV_TEST_MAIN(TestCssHighlightMutation)
#include "tst_css_highlight_mutation.moc"
