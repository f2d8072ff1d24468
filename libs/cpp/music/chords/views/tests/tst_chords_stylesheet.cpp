// The chords style sheet: every size filled in for either screen, only the
// panel buttons and the transposer font smaller on a small screen, every
// picture it names drawn, and a text the style engine reads without
// complaint.
#include "AppTestMain.h"
#include "music/chords/views/ChordsStyleSheet.h"
#include "music/chords/views/ChordsMainPage.h"

#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>

namespace {

// The rules of a sheet, each "selector { properties }".
QStringList rules(const QString& sheet)
{
    // Splitting on '}' and adding " }" back assumes the sheet has no nested braces. For example,
    // "A { x; }B { y; }" gives "A { x; }" and "B { y; }".
    QStringList list;
    for (const QString& rule : sheet.split('}', Qt::SkipEmptyParts))
        if (!rule.trimmed().isEmpty())
            list << rule.trimmed() + " }";
    return list;
}

// Only a rule whose text starts with the exact selector followed by " {" matches. If none does,
// the result is empty, so the contains checks on it fail.
QString ruleOf(const QString& sheet, const QString& selector)
{
    for (const QString& rule : rules(sheet))
        if (rule.startsWith(selector + " {"))
            return rule;
    return QString();
}

// This list is filled by collect only while collect is the installed message handler.
QStringList warnings;

// Warnings, criticals and fatals are kept; debug and info messages are dropped.
void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

} // namespace

class TestChordsStyleSheet : public QObject
{
    Q_OBJECT
private slots:
    void placeholdersFilled_data();
    void placeholdersFilled();
    void smallScreenDiffers();
    void picturesLoad();
    void readsWithoutComplaint();
    void installed();
};

// Only the panel button size and the transposer font differ between the normal and small rows.
void TestChordsStyleSheet::placeholdersFilled_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("panelSize");
    QTest::addColumn<QString>("transposerFont");
    QTest::newRow("normal") << false << "32px" << "14px";
    QTest::newRow("small") << true << "28px" << "11px";
}

void TestChordsStyleSheet::placeholdersFilled()
{
    QFETCH(bool, small);
    QFETCH(QString, panelSize);
    QFETCH(QString, transposerFont);
    const QString sheet = QMMusic::chordsStyleSheet(small);
    // No "<!" or "!>" marker may remain, and the whole sheet must be a single line.
    QVERIFY(!sheet.contains("<!"));
    QVERIFY(!sheet.contains("!>"));
    QVERIFY(!sheet.contains('\n'));
    const QString panel = ruleOf(sheet, "QPushButton#PanelButton");
    QVERIFY2(panel.contains("min-width: " + panelSize + ";"), qPrintable(panel));
    QVERIFY2(panel.contains("min-height: " + panelSize + ";"), qPrintable(panel));
    QVERIFY2(panel.contains("font-size: 16px;"), qPrintable(panel));
    const QString transposer = ruleOf(sheet, "QPushButton#TransposerButton");
    QVERIFY2(transposer.contains("font-size: " + transposerFont + ";"), qPrintable(transposer));
    QVERIFY(ruleOf(sheet, "QTabBar::tab").contains("height: 40px; width: 55px; font-size: 12px;"));
    QVERIFY(ruleOf(sheet, "QPushButton#PlayButton").contains("min-width: 48px;"));
    QVERIFY(ruleOf(sheet, "QFrame#MenuBar").contains("min-height: 44px;"));
}

void TestChordsStyleSheet::smallScreenDiffers()
{
    // Comparing rule by rule needs both sheets to have the same number of rules in the same order.
    const QStringList normal = rules(QMMusic::chordsStyleSheet(false));
    const QStringList small = rules(QMMusic::chordsStyleSheet(true));
    QCOMPARE(small.size(), normal.size());
    QStringList differing;
    for (int i = 0; i < normal.size(); ++i)
        if (normal.at(i) != small.at(i))
            differing << normal.at(i).section(" {", 0, 0);
    QCOMPARE(differing, QStringList({"QPushButton#PanelButton", "QPushButton#TransposerButton"}));
}

void TestChordsStyleSheet::picturesLoad()
{
    const QString sheet = QMMusic::chordsStyleSheet(false);
    QSet<QString> names;
    // Each capture is a resource path inside url(...), starting ":/". The set drops repeats, and
    // more than 60 distinct names must be found.
    QRegularExpressionMatchIterator it = QRegularExpression("url\\((:/[^)]+)\\)").globalMatch(sheet);
    while (it.hasNext())
        names.insert(it.next().captured(1));
    QVERIFY(names.size() > 60);
    QStringList missing;
    for (const QString& name : names)
        if (QPixmap(name).isNull())
            missing << name;
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
}

void TestChordsStyleSheet::readsWithoutComplaint()
{
    warnings.clear();
    // The handler is swapped in around showing and polishing so that style sheet complaints are
    // caught. It is restored before QCOMPARE, so a failure reports through the normal handler.
    QtMessageHandler previous = qInstallMessageHandler(collect);
    QWidget host;
    host.setStyleSheet(QMMusic::chordsStyleSheet(false));
    auto* button = new QPushButton("C", &host);
    button->setObjectName("PanelButton");
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    button->ensurePolished();
    qInstallMessageHandler(previous);
    QCOMPARE(warnings, QStringList());
    // The rule reached the button.
    QCOMPARE(button->minimumSizeHint().height() >= 32 || button->minimumSize().height() >= 32, true);
}

void TestChordsStyleSheet::installed()
{
    // buildChordsStyleSheet must install on qApp the variant for the current screen size. The
    // sheet is then cleared so the application keeps none.
    QMMusic::buildChordsStyleSheet();
    QCOMPARE(qApp->styleSheet(), QMMusic::chordsStyleSheet(QMWidgets::App::isSmallScreen()));
    qApp->setStyleSheet(QString());
}

TV_TEST_MAIN_APP(TestChordsStyleSheet)
#include "tst_chords_stylesheet.moc"
