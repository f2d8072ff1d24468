// The application style sheet: its placeholders for both screen kinds, the
// order of its rules, and the background picture taken from the resources.
#include "TempovisorMain.h"
#include "TestSupport.h"

#include <QRegularExpression>

class TestStyleSheet : public QObject
{
    Q_OBJECT
private slots:
    void placeholders_data();
    void placeholders();
    void selectorOrder();
    void backgroundFromResources();
    void picturesLoad();
};

namespace {

QStringList selectorsOf(const QString& sheet)
{
    QStringList selectors;
    const QStringList rules = sheet.split('}', Qt::SkipEmptyParts);
    for (const QString& rule : rules)
        selectors << rule.section('{', 0, 0);
    return selectors;
}

// Every rule of the sheet, in order.
const char* const expectedSelectors[] = {
        "QPushButton#LikeButton",
        "QPushButton#DislikeButton",
        "QLabel#VolumeLabel",
        "QPushButton#AdsBarCloseButton",
        "QPushButton#VideoButton",
        "QFrame#AdsBar",
        "QFrame#AdsBar:hover",
        "QPushButton#SettingsButton",
        "QLabel#VolumeLabel",
        "QLineEdit",
        "QDialog",
        "QPushButton#BeatCombo",
        "QPushButton#BeatCombo::menu-indicator",
        "QTreeWidget",
        "QTreeWidget:focus",
        "QTreeView::item",
        "QTreeView::item:hover",
        "QTreeView::item:selected",
        "QTreeView::item:selected:active",
        "QTreeView::item:selected:!active",
        "QFrame#MetronomeBeats",
        "QLabel#Beat",
        "QLabel#Beat:disabled",
        "QLabel#TempoLabel",
        "QPushButton#TempoDecButton",
        "QPushButton#TempoIncButton",
        "QPushButton#VisibleTickButton",
        "QPushButton#AudiableTickButton",
        "QPushButton#BeatButton",
        "QCheckBox",
        "QFrame#MainPage, QFrame#MainSeparator",
        "QFrame#ItemsPanel",
        "QLabel#MainWidgetBlender",
        "QFrame#MenuBar",
        "QTabBar::tab:selected",
        "QTabBar::tab",
        "QTabBar::scroller",
        "QTabBar QToolButton",
        "QTabBar QToolButton::right-arrow",
        "QTabBar QToolButton::left-arrow",
        "QWidget#ChordButtonsFrame, QWidget#ChordOptionsFrame, QWidget#ViewOptionsFrame, QWidget#TransposerFrame",
        "QFrame#TuneButtonsPanel, QFrame#TunersCommonPanel, QFrame#ModesPanel",
        "QLabel",
        "QLabel#LogoLabel",
        "QLabel#SimpleText",
        "QMenu",
        "QMenu::item",
        "QMenu:!active",
        "QMenu::item:selected",
        "QMenu::separator",
        "QMenu::item:disabled",
        "QMenu::indicator",
        "QFrame#TunersExplorer",
        "QLineEdit",
        "QWidget#AboutDialog, QWidget#Dialog, QWidget#MessageBox, QWidget#InputDialog",
        "QPushButton#HelpSlideButton",
        "QPushButton#HelpSlideButton:pressed, QPushButton#HelpSlideButton:checked",
        "QPushButton#PushButton",
        "QPushButton#PushButton:pressed",
        "QPushButton#PushButton:disabled",
        "QPushButton#PushButton:focus",
        "QPushButton#IntroButton",
        "QPushButton::menu-indicator",
        "QPushButton#LikeButton:hover",
        "QPushButton#DislikeButton:hover",
        "QPushButton#VideoButton:hover",
        "QPushButton#SettingsButton:hover",
        "QPushButton#YouTubeJoinButton",
        "QPushButton#YouTubeJoinButton:hover",
        "QPushButton#TempoDecButton:hover",
        "QPushButton#TempoIncButton:hover",
        "QPushButton#VisibleTickButton:hover",
        "QPushButton#VisibleTickButton:checked",
        "QPushButton#VisibleTickButton:checked:hover",
        "QPushButton#AudiableTickButton:hover",
        "QPushButton#AudiableTickButton:checked",
        "QPushButton#AudiableTickButton:checked:hover",
        "QPushButton#BeatButton:hover",
        "QPushButton#LinkedinShareButton",
        "QPushButton#FaceBookShareButton",
        "QPushButton#FaceBookShareButton:hover",
        "QPushButton#TwitterShareButton",
        "QPushButton#TwitterShareButton:hover",
        "QPushButton#EmailShareButton",
        "QPushButton#EmailShareButton:hover",
        "QPushButton#AppButton",
        "QPushButton#AppButton:hover",
        "QPushButton#MoreAppsButton",
        "QPushButton#MoreAppsButton:hover",
        "QPushButton#RateButton",
        "QPushButton#RateButton:hover",
        "QPushButton#ShareButton",
        "QPushButton#ShareButton:hover",
        "QPushButton#VKontakteShareButton",
        "QPushButton#VKontakteShareButton:hover",
        "QPushButton#JoinButton",
        "QPushButton#JoinButton:hover",
        "QPushButton#FaceBookJoinButton",
        "QPushButton#FaceBookJoinButton:hover",
        "QPushButton#VKontakteJoinButton",
        "QPushButton#VKontakteJoinButton:hover",
        "QPushButton#TwitterJoinButton",
        "QPushButton#TwitterJoinButton:hover",
        "QPushButton#EmailJoinButton",
        "QPushButton#EmailJoinButton:hover",
        "QPushButton#IntroButton:hover",
        "QPushButton#MoreButton",
        "QPushButton#MoreButton:hover",
};

} // namespace

void TestStyleSheet::placeholders_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("font");
    QTest::newRow("normal screen") << false << "140px" << "20px";
    QTest::newRow("small screen") << true << "80px" << "15px";
}

void TestStyleSheet::placeholders()
{
    QFETCH(bool, small);
    QFETCH(QString, width);
    QFETCH(QString, font);
    const QString sheet = appStyleSheet(small);
    QVERIFY(sheet.contains("min-width: " + width + ";max-height: 48px;max-width: " + width + ";"));
    QVERIFY(sheet.contains("QTreeWidget{font: " + font + ";"));
    QVERIFY(!sheet.contains("<!"));
    QVERIFY(!sheet.contains('\n'));
    // Only the two placeholders change; the template is otherwise kept.
    QString back = sheet;
    back.replace("min-width: " + width, "min-width: <!TempoLabelWidth!>")
        .replace("max-width: " + width, "max-width: <!TempoLabelWidth!>")
        .replace("font: " + font + ";text-align", "font: <!ListFont!>;text-align");
    QCOMPARE(back, appStyleSheetTemplate());
}

void TestStyleSheet::selectorOrder()
{
    QStringList expected;
    for (const char* selector : expectedSelectors)
        expected << QString::fromLatin1(selector);
    QCOMPARE(selectorsOf(appStyleSheet(false)), expected);
}

void TestStyleSheet::backgroundFromResources()
{
    const QString sheet = appStyleSheet(false);
    QVERIFY(!sheet.contains("url(background.png)"));
    QVERIFY(sheet.contains("QMenu:!active{background-image: url(:/background.png);}"));
}

void TestStyleSheet::picturesLoad()
{
    const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    QStringList missing;
    auto matches = url.globalMatch(appStyleSheetTemplate());
    int count = 0;
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        ++count;
        if (QImage(name).isNull())
            missing << name;
    }
    QVERIFY(count > 50);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

TV_TEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
