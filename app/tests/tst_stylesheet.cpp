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

// The rules of a sheet, each its selector, "{" and its properties.
QStringList rulesOf(const QString& sheet)
{
    return sheet.split('}', Qt::SkipEmptyParts);
}

// The sheet's rules as documented, in order: first the rules with their
// own properties (only the selectors are compared here)...
const char* const documentedRules[] = {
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
};

// ...then the buttons' pictures by state: a rule of the plain picture where
// the button has none above, then one for each state that has a picture
// ("-": none), each setting only the border image.
struct StatePictures
{
    const char* button;
    const char* plain;
    const char* hover;
    const char* checked;
    const char* checkedHover;
};

const StatePictures documentedPictures[] = {
    {"QPushButton#LikeButton", ":/LikeButton.png", ":/LikeButton_hover.png", "-", "-"},
    {"QPushButton#DislikeButton", ":/DislikeButton.png", ":/DislikeButton_hover.png", "-", "-"},
    {"QPushButton#VideoButton", ":/videobutton.png", ":/videobutton_hover.png", "-", "-"},
    {"QPushButton#SettingsButton", ":/settings.png", ":/settings_hover.png", "-", "-"},
    {"QPushButton#YouTubeJoinButton", ":/youtubejoin.png", ":/youtubejoin_hover.png", "-", "-"},
    {"QPushButton#TempoDecButton", ":/I-header-1.png", ":/I-header-1_hvr.png", "-", "-"},
    {"QPushButton#TempoIncButton", ":/I-header-3.png", ":/I-header-3_hvr.png", "-", "-"},
    {"QPushButton#VisibleTickButton", ":/I-eye.png", ":/I-eye_hvr.png", ":/I-eye_chk.png", ":/I-eye_chk_hvr.png"},
    {"QPushButton#AudiableTickButton", ":/I-hear.png", ":/I-hear_hvr.png", ":/I-hear_chk.png", ":/I-hear_chk_hvr.png"},
    {"QPushButton#BeatButton", ":/I-biene.png", ":/I-biene.png", "-", "-"},
    {"QPushButton#LinkedinShareButton", ":/linkedinshare.png", "-", "-", "-"},
    {"QPushButton#FaceBookShareButton", ":/facebookshare.png", ":/facebookshare_hover.png", "-", "-"},
    {"QPushButton#TwitterShareButton", ":/twittershare.png", ":/twittershare_hover.png", "-", "-"},
    {"QPushButton#EmailShareButton", ":/emailshare.png", ":/emailshare_hover.png", "-", "-"},
    {"QPushButton#AppButton", ":/AppButton.png", ":/AppButton_hover.png", "-", "-"},
    {"QPushButton#MoreAppsButton", ":/MoreAppsButton.png", ":/MoreAppsButton_hover.png", "-", "-"},
    {"QPushButton#RateButton", ":/RateButton.png", ":/RateButton_hover.png", "-", "-"},
    {"QPushButton#ShareButton", ":/share.png", ":/share_hover.png", "-", "-"},
    {"QPushButton#VKontakteShareButton", ":/vkontakteshare.png", ":/vkontakteshare_hover.png", "-", "-"},
    {"QPushButton#JoinButton", ":/join.png", ":/join_hover.png", "-", "-"},
    {"QPushButton#FaceBookJoinButton", ":/facebookjoin.png", ":/facebookjoin_hover.png", "-", "-"},
    {"QPushButton#VKontakteJoinButton", ":/vkontaktejoin.png", ":/vkontaktejoin_hover.png", "-", "-"},
    {"QPushButton#TwitterJoinButton", ":/twitterjoin.png", ":/twitterjoin_hover.png", "-", "-"},
    {"QPushButton#EmailJoinButton", ":/emailjoin.png", ":/emailjoin_hover.png", "-", "-"},
    {"QPushButton#IntroButton", ":/Help.png", ":/Help_hover.png", "-", "-"},
    {"QPushButton#MoreButton", ":/More.png", ":/More_hover.png", "-", "-"},
};

// The documented rules as selector and, for the picture rules, the
// properties they hold (empty where only the selector is compared).
QList<QPair<QString, QString>> documentedOrder()
{
    QList<QPair<QString, QString>> rules;
    QStringList selectors;
    for (const char* selector : documentedRules) {
        rules.append({QString::fromLatin1(selector), QString()});
        selectors << QString::fromLatin1(selector);
    }
    for (const StatePictures& row : documentedPictures) {
        const QString button = QString::fromLatin1(row.button);
        const QList<QPair<QString, const char*>> states = {
            {QString(), selectors.contains(button) ? "-" : row.plain},
            {":hover", row.hover},
            {":checked", row.checked},
            {":checked:hover", row.checkedHover}};
        for (const auto& state : states) {
            if (qstrcmp(state.second, "-") != 0)
                rules.append({button + state.first, QString("border-image:url(%1) 0 0 0 0;").arg(state.second)});
        }
    }
    return rules;
}

// The object names of the parts that the kit's own rules, after the
// documented ones, style: the settings dialog's storage buttons and the
// slide switch's track, marks, handle and icon.
QStringList kitPartNames()
{
    QStringList names;
    QMWidgets::SettingsDialog dialog;
    dialog.show();
    QMWidgets::AniSwitch slide;
    slide.init(true, false);
    for (QObject* part : dialog.findChildren<QObject*>() + slide.findChildren<QObject*>())
        names << part->objectName();
    names.removeAll(QString());
    return names;
}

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
    const QStringList rules = rulesOf(appStyleSheet(false));
    const QList<QPair<QString, QString>> documented = documentedOrder();
    QVERIFY(rules.size() > documented.size());
    for (int i = 0; i < documented.size(); ++i) {
        const QString selector = rules.at(i).section('{', 0, 0);
        QCOMPARE(selector, documented.at(i).first);
        if (!documented.at(i).second.isEmpty())
            QCOMPARE(rules.at(i).section('{', 1), documented.at(i).second);
    }
    // The rules after them style the kit's own parts: a button that the
    // kit's widgets have, plain or in a state, or the slide switch's track
    // (the switch's class, its "::" written "--" as style sheets do).
    const QStringList parts = kitPartNames();
    const QString slideTrack =
        QString::fromLatin1(QMWidgets::AniSwitch::staticMetaObject.className()).replace("::", "--") + " > QWidget";
    for (const QString& rule : rules.mid(documented.size())) {
        const QString selector = rule.section('{', 0, 0);
        const QString part = selector.section('#', 1).section(':', 0, 0);
        QVERIFY2(selector == slideTrack || (selector.startsWith("QPushButton#") && parts.contains(part)),
                 qPrintable(selector));
    }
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
