// The application style sheet: its placeholders for both screen kinds, the
// order of its rules, and the background picture taken from the resources.
#include "TempovisorMain.h"
#include "TestSupport.h"

#include "widgets/SettingsDialog.h"
#include "widgets/Switches.h"

#include <QPushButton>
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
    void settingsButtonsShowPictures_data();
    void settingsButtonsShowPictures();
    void switchPartsStyled_data();
    void switchPartsStyled();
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
        "QPushButton#StorageBrowserSS",
        "QPushButton#StorageBrowserSS:hover",
        "QPushButton#StorageBrowserLS",
        "QPushButton#StorageBrowserLS:hover",
        "QMWidgets--AniSwitch > QWidget",
        "QPushButton#AniSwitchOnArea",
        "QPushButton#AniSwitchOffArea",
        "QPushButton#AniSwitchHandler",
        "QPushButton#AniSwitchIcon",
        "QPushButton#AniSwitchIcon:checked",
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

namespace {

bool greenish(QRgb c)
{
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
}

bool grey(QRgb c, int brighterThan)
{
    return qRed(c) > brighterThan && qAbs(qRed(c) - qGreen(c)) < 30 && qAbs(qGreen(c) - qBlue(c)) < 30;
}

bool lightGrey(QRgb c)
{
    return grey(c, 170);
}

// Renders a widget with the application style sheet applied.
QImage renderStyled(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

} // namespace

void TestStyleSheet::settingsButtonsShowPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("arrow");
    // The arrow's shaft: in the upper half going into the tray, in the lower
    // half coming out of it.
    QTest::newRow("save") << "StorageBrowserSS" << QPoint(16, 9);
    QTest::newRow("load") << "StorageBrowserLS" << QPoint(16, 18);
}

void TestStyleSheet::settingsButtonsShowPictures()
{
    QFETCH(QString, name);
    QFETCH(QPoint, arrow);
    qApp->setStyleSheet(appStyleSheet(false));
    QMWidgets::SettingsDialog dialog;
    dialog.show();
    auto* button = dialog.findChild<QPushButton*>(name);
    QVERIFY(button);
    QCOMPARE(button->size(), QSize(32, 32));
    const QImage image = renderStyled(button);
    QVERIFY2(greenish(image.pixel(arrow)), qPrintable(QColor(image.pixel(arrow)).name()));
    // The tray's left wall.
    QVERIFY2(lightGrey(image.pixel(8, 22)), qPrintable(QColor(image.pixel(8, 22)).name()));
    qApp->setStyleSheet(QString());
}

void TestStyleSheet::switchPartsStyled_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestStyleSheet::switchPartsStyled()
{
    QFETCH(bool, on);
    qApp->setStyleSheet(appStyleSheet(false));
    QWidget window;
    window.resize(200, 60);
    auto* sw = new QMWidgets::AniSwitch(&window);
    sw->setGeometry(0, 0, 120, 32);
    sw->init(true, on);
    window.show();
    // The handle covers the half of the track the switch does not read.
    const int handleWidth = 120 / 2 - 32 / 2;
    QTRY_COMPARE(sw->handle()->pos(), QPoint(on ? handleWidth : 0, 0));
    const QImage image = renderStyled(sw);
    const QRgb stroke = image.pixel(16, 10);
    // The power stroke is green while on, grey while off.
    QVERIFY2(on ? greenish(stroke) : grey(stroke, 120), qPrintable("power stroke " + QColor(stroke).name()));
    const int track = 32;
    const QPoint knob(track + (on ? handleWidth : 0) + handleWidth / 2, 16);
    QVERIFY2(lightGrey(image.pixel(knob)), qPrintable("knob " + QColor(image.pixel(knob)).name()));
    // The uncovered half is the dark slot.
    const QPoint slot(track + (on ? 30 : handleWidth + 8), 16);
    QVERIFY2(qGray(image.pixel(slot)) < 60, qPrintable("slot " + QColor(image.pixel(slot)).name()));
    qApp->setStyleSheet(QString());
}

TV_TEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
