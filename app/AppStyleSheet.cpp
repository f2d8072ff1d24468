// The application style sheet: one template of rules, selected by object
// name, whose size placeholders depend on the screen.
#include "TempovisorMain.h"

namespace {

// One line of rules, in the order the toolkit applies them.
const char* const styleSheetTemplate =
    "QPushButton#LikeButton{min-height: 45px;max-height: 45px;min-width: 65px;max-width: 65px;border-radius: 5px;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(60, 60, 60), stop:0.4 rgb(30,30,30), stop:0.1 rgb(60, 60, 60) );border-image:url(:/LikeButton.png) 0 0 0 0;}"
    "QPushButton#DislikeButton{min-height: 45px;max-height: 45px;min-width: 65px;max-width: 65px;border-radius: 5px;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(60, 60, 60), stop:0.4 rgb(30,30,30), stop:0.1 rgb(60, 60, 60) );border-image:url(:/DislikeButton.png) 0 0 0 0;}"
    "QLabel#VolumeLabel{background: transparent;}"
    "QPushButton#AdsBarCloseButton{min-height: 24px;min-width: 24px;max-height: 24px;max-width: 24px;border-image:url(:/close.png) 0 0 0 0;}"
    "QPushButton#VideoButton{min-height: 32px;min-width: 150px;font: 18px bold;color: white;padding-left: -8px;padding-right: 8px;text-align: right;border-image:url(:/videobutton.png) 0 0 0 0;}"
    "QFrame#AdsBar{background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(100,50,100), stop:1 rgb(40,20,40));font: 19px bold;color: lightgray;min-height: 48px;max-height: 48px;}"
    "QFrame#AdsBar:hover{background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(160,70,160), stop:1 rgb(60,40,60));color: white;}"
    "QPushButton#SettingsButton{min-width: 52px;min-height: 32px;max-width: 52px;max-height: 32px;border-image:url(:/settings.png) 0 0 0 0;}"
    "QLabel#VolumeLabel{background: transparent;}"
    "QLineEdit{background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(80, 80, 80, 255), stop:0.4 rgba(133,133,135,255), stop:0.1 rgba(80, 80, 80, 255) );border-radius: 5px;min-height:32px;border: 1px;color: white;border-color: white;border-style: inset;selection-background-color:white;}"
    "QDialog{color: white;background: qlineargradient(x1:1, y1:1, x2:0, y2:0, stop:0 rgb(0,30,0), stop:1 rgb(50,80,50));border-radius: 2px;border: 2px ridge gray;}"
    "QPushButton#BeatCombo{color: white;border-image: url(:/I-biene_2.png) 0 0 0 0;font: 25px;max-width: 97px;min-width: 97px;max-height: 49px;min-height: 49px;}"
    "QPushButton#BeatCombo::menu-indicator{margin: 0px;subcontrol-origin: border;subcontrol-position: bottom midle;width:4px;height:4px;border-image:none;}"
    "QTreeWidget{font: <!ListFont!>;text-align: left;padding-left: 10px;padding-right: 10px;padding-top: 15px;border-image: url(:/I-kvadrat.png) 0 0 0 0;}"
    "QTreeWidget:focus{border: black;}"
    "QTreeView::item{color: white;}"
    "QTreeView::item:hover{border: 0px solid #bfcde4;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(0,110,0), stop:0.4 rgb(0, 51, 0) );}"
    "QTreeView::item:selected{border: 0px solid #567dbc;}"
    "QTreeView::item:selected:active{background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(50,170,110), stop:0.4 rgb(41, 100, 80) );}"
    "QTreeView::item:selected:!active{background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(50,170,110), stop:0.4 rgb(41, 100, 80) );}"
    "QFrame#MetronomeBeats{background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 rgb(80,170,110, 150), stop:1 rgb(81, 100, 80, 150) );}"
    "QLabel#Beat{background: none;border-image:url(:/Biene_1.png) 0 0 0 0;}"
    "QLabel#Beat:disabled{background: none;border-image:url(:/Biene.png) 0 0 0 0;}"
    "QLabel#TempoLabel{border-radius: 0px;padding: 0px;font: 42px;min-height: 48px;min-width: <!TempoLabelWidth!>;max-height: 48px;max-width: <!TempoLabelWidth!>;border-image:url(:/I-header-2.png) 0 0 0 0;}"
    "QPushButton#TempoDecButton{min-height: 48px;min-width: 48px;max-height: 48px;max-width: 48px;border-image:url(:/I-header-1.png) 0 0 0 0;}"
    "QPushButton#TempoIncButton{min-height: 48px;min-width: 48px;max-height: 48px;max-width: 48px;border-image:url(:/I-header-3.png) 0 0 0 0;}"
    "QPushButton#VisibleTickButton{min-height: 44px;min-width: 55px;max-height: 44px;max-width: 55px;border-image:url(:/I-eye.png) 0 0 0 0;}"
    "QPushButton#AudiableTickButton{min-height: 44px;min-width: 55px;max-height: 44px;max-width: 55px;border-image:url(:/I-hear.png) 0 0 0 0;}"
    "QPushButton#BeatButton{max-height: 49px;max-width: 35px;min-height: 49px;min-width: 35px;border-image:url(:/I-biene.png) 0 0 0 0;}"
    "QCheckBox{color: lightgray;}"
    "QFrame#MainPage, QFrame#MainSeparator{background: rgb(71,71,71);border: 2px ridge gray;}"
    "QFrame#ItemsPanel{color: white;background: rgb(40,40,40);border: 2px ridge gray;}"
    "QLabel#MainWidgetBlender{color: white;background: qradialgradient(cx:0.5, cy:0.5, radius: 0.5, fx:0.5, fy:0.5, stop:0 rgb(200,200,200, 200), stop:0.7 rgba( 40, 40, 40, 200), stop:1 rgba( 0,0,0,200));}"
    "QFrame#MenuBar{padding-bottom: 7px;min-height: 45px;max-height: 45px;border-image: url(:/backgroundbar.png) 0 0 0 0;border: none;}"
    "QTabBar::tab:selected{color: lightgray;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(120,120,120,220), stop:0.4 rgba(30, 30, 30, 220), stop:0.1 rgba(120,120,120,220) );}"
    "QTabBar::tab{color: lightgray;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(50,50,50,220), stop:0.4 rgba(10, 10, 10, 220), stop:0.1 rgba(50,50,50,220) );height: 40px;width: 55px;font: 12px;margin: 0px;}"
    "QTabBar::scroller{width: 40px;}"
    "QTabBar QToolButton{}"
    "QTabBar QToolButton::right-arrow{border-image: url(:/arrowright.png) 0 0 0 0;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(50,50,50,220), stop:0.4 rgba(10, 10, 10, 220), stop:0.1 rgba(50,50,50,220) );}"
    "QTabBar QToolButton::left-arrow{border-image: url(:/arrowleft.png) 0 0 0 0;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(50,50,50,220), stop:0.4 rgba(10, 10, 10, 220), stop:0.1 rgba(50,50,50,220) );}"
    "QWidget#ChordButtonsFrame, QWidget#ChordOptionsFrame, QWidget#ViewOptionsFrame, QWidget#TransposerFrame{background-image: url(:/panelbackground.png);border-radius: 8px;border: 2px ridge gray;}"
    "QFrame#TuneButtonsPanel, QFrame#TunersCommonPanel, QFrame#ModesPanel{color: white;background: rgba(10,10,10,140);border: none;}"
    "QLabel{font: 12px;color: white;background: qradialgradient(cx:0, cy:0, radius: 1, fx:0.1, fy:0.1, stop:0.7 rgb(80,100,80), stop:0 rgba( 55, 100, 60, 80), stop:1 rgba( 0,105,0,50));border-radius: 4px;padding: 2px;}"
    "QLabel#LogoLabel{border-image:url(:/app.png) 0 0 0 0;}"
    "QLabel#SimpleText{color: white;background: transparent;border-radius: 0px;padding: 0px;}"
    "QMenu{font: 16px;color: white;background: qlineargradient(x1:1, y1:1, x2:0, y2:0, stop:0 rgb(10,30,10), stop:1 rgb(40,70,40));border-radius: 5px;border: 2px ridge gray;}"
    "QMenu::item{padding: 2px 25px 2px 20px;border: 1px  transparent;margin: 2px;}"
    "QMenu:!active{background-image: url(:/background.png);}"
    "QMenu::item:selected{background-color: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgb(4,100,12), stop:0.1 rgb(0,155,0), stop:1 rgba(131,222,167,50));border-radius: 5px;}"
    "QMenu::separator{height: 1px;background: lightgray;margin-left: 10px;margin-right: 5px;}"
    "QMenu::item:disabled{color: gray;}"
    "QMenu::indicator{color: white;width: 13px;height: 13px;}"
    "QFrame#TunersExplorer{color: white;background-image:url(:/background.png);border: none;}"
    "QLineEdit{background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(80, 80, 80, 255), stop:0.4 rgba(133,133,135,255), stop:0.1 rgba(80, 80, 80, 255) );border-radius: 5px;border: 1px;color: white;border-color: white;border-style: inset;selection-background-color:white;}"
    "QWidget#AboutDialog, QWidget#Dialog, QWidget#MessageBox, QWidget#InputDialog{color: white;background: rgb(41,65,41);}"
    "QPushButton#HelpSlideButton{border-radius: 9px;font: 10px bold;color: gray;border: none;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(133,133,135,127), stop:0.4 rgba(31, 31, 33, 127), stop:0.1 rgba(133,133,135,127) );}"
    "QPushButton#HelpSlideButton:pressed, QPushButton#HelpSlideButton:checked{color: white;background-color: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgb(4,100,12), stop:0.1 rgb(0,155,0), stop:1 rgba(131,222,167,50));}"
    "QPushButton#PushButton{font: 18px bold;border: 1px solid lightgray;border-radius: 5px;color: white;padding: 1px 8px 1px 8px;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(70,90,70), stop:0.4 rgb(21, 41, 23), stop:0.1 rgb(80,90,80) );}"
    "QPushButton#PushButton:pressed{background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(100,130,100,220), stop:0.4 rgba(20, 40, 20, 220), stop:0.1 rgba(100,130,100,220) );}"
    "QPushButton#PushButton:disabled{color: #AAAAAA;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgba(100,130,100,220), stop:0.4 rgba(90, 110, 90, 220), stop:0.1 rgba(100,130,100,220) );}"
    "QPushButton#PushButton:focus{border: 1px solid white;color: white;background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:1 rgb(90,120,90), stop:0.4 rgb(41, 70, 43), stop:0.1 rgb(90,120,90) );}"
    "QPushButton#IntroButton{min-width: 52px;min-height: 32px;max-width: 52px;max-height: 32px;border-image:url(:/Help.png) 0 0 0 0;}"
    "QPushButton::menu-indicator{margin: 0px;subcontrol-origin: border;subcontrol-position: bottom midle;width:4px;height:4px;border-image:url(:/spinbox_button2.png) 0 0 0 0;}"
    "QPushButton#LikeButton:hover{border-image:url(:/LikeButton_hover.png) 0 0 0 0;}"
    "QPushButton#DislikeButton:hover{border-image:url(:/DislikeButton_hover.png) 0 0 0 0;}"
    "QPushButton#VideoButton:hover{border-image:url(:/videobutton_hover.png) 0 0 0 0;}"
    "QPushButton#SettingsButton:hover{border-image:url(:/settings_hover.png) 0 0 0 0;}"
    "QPushButton#YouTubeJoinButton{border-image:url(:/youtubejoin.png) 0 0 0 0;}"
    "QPushButton#YouTubeJoinButton:hover{border-image:url(:/youtubejoin_hover.png) 0 0 0 0;}"
    "QPushButton#TempoDecButton:hover{border-image:url(:/I-header-1_hvr.png) 0 0 0 0;}"
    "QPushButton#TempoIncButton:hover{border-image:url(:/I-header-3_hvr.png) 0 0 0 0;}"
    "QPushButton#VisibleTickButton:hover{border-image:url(:/I-eye_hvr.png) 0 0 0 0;}"
    "QPushButton#VisibleTickButton:checked{border-image:url(:/I-eye_chk.png) 0 0 0 0;}"
    "QPushButton#VisibleTickButton:checked:hover{border-image:url(:/I-eye_chk_hvr.png) 0 0 0 0;}"
    "QPushButton#AudiableTickButton:hover{border-image:url(:/I-hear_hvr.png) 0 0 0 0;}"
    "QPushButton#AudiableTickButton:checked{border-image:url(:/I-hear_chk.png) 0 0 0 0;}"
    "QPushButton#AudiableTickButton:checked:hover{border-image:url(:/I-hear_chk_hvr.png) 0 0 0 0;}"
    "QPushButton#BeatButton:hover{border-image:url(:/I-biene.png) 0 0 0 0;}"
    "QPushButton#LinkedinShareButton{border-image:url(:/linkedinshare.png) 0 0 0 0;}"
    "QPushButton#FaceBookShareButton{border-image:url(:/facebookshare.png) 0 0 0 0;}"
    "QPushButton#FaceBookShareButton:hover{border-image:url(:/facebookshare_hover.png) 0 0 0 0;}"
    "QPushButton#TwitterShareButton{border-image:url(:/twittershare.png) 0 0 0 0;}"
    "QPushButton#TwitterShareButton:hover{border-image:url(:/twittershare_hover.png) 0 0 0 0;}"
    "QPushButton#EmailShareButton{border-image:url(:/emailshare.png) 0 0 0 0;}"
    "QPushButton#EmailShareButton:hover{border-image:url(:/emailshare_hover.png) 0 0 0 0;}"
    "QPushButton#AppButton{border-image:url(:/AppButton.png) 0 0 0 0;}"
    "QPushButton#AppButton:hover{border-image:url(:/AppButton_hover.png) 0 0 0 0;}"
    "QPushButton#MoreAppsButton{border-image:url(:/MoreAppsButton.png) 0 0 0 0;}"
    "QPushButton#MoreAppsButton:hover{border-image:url(:/MoreAppsButton_hover.png) 0 0 0 0;}"
    "QPushButton#RateButton{border-image:url(:/RateButton.png) 0 0 0 0;}"
    "QPushButton#RateButton:hover{border-image:url(:/RateButton_hover.png) 0 0 0 0;}"
    "QPushButton#ShareButton{border-image:url(:/share.png) 0 0 0 0;}"
    "QPushButton#ShareButton:hover{border-image:url(:/share_hover.png) 0 0 0 0;}"
    "QPushButton#VKontakteShareButton{border-image:url(:/vkontakteshare.png) 0 0 0 0;}"
    "QPushButton#VKontakteShareButton:hover{border-image:url(:/vkontakteshare_hover.png) 0 0 0 0;}"
    "QPushButton#JoinButton{border-image:url(:/join.png) 0 0 0 0;}"
    "QPushButton#JoinButton:hover{border-image:url(:/join_hover.png) 0 0 0 0;}"
    "QPushButton#FaceBookJoinButton{border-image:url(:/facebookjoin.png) 0 0 0 0;}"
    "QPushButton#FaceBookJoinButton:hover{border-image:url(:/facebookjoin_hover.png) 0 0 0 0;}"
    "QPushButton#VKontakteJoinButton{border-image:url(:/vkontaktejoin.png) 0 0 0 0;}"
    "QPushButton#VKontakteJoinButton:hover{border-image:url(:/vkontaktejoin_hover.png) 0 0 0 0;}"
    "QPushButton#TwitterJoinButton{border-image:url(:/twitterjoin.png) 0 0 0 0;}"
    "QPushButton#TwitterJoinButton:hover{border-image:url(:/twitterjoin_hover.png) 0 0 0 0;}"
    "QPushButton#EmailJoinButton{border-image:url(:/emailjoin.png) 0 0 0 0;}"
    "QPushButton#EmailJoinButton:hover{border-image:url(:/emailjoin_hover.png) 0 0 0 0;}"
    "QPushButton#IntroButton:hover{border-image:url(:/Help_hover.png) 0 0 0 0;}"
    "QPushButton#MoreButton{border-image:url(:/More.png) 0 0 0 0;}"
    "QPushButton#MoreButton:hover{border-image:url(:/More_hover.png) 0 0 0 0;}"
    // The settings dialog's picture buttons and the slide switch's parts.
    "QPushButton#StorageBrowserSS{border-image:url(:/pix/storage_save.png) 0 0 0 0;}"
    "QPushButton#StorageBrowserSS:hover{border-image:url(:/pix/storage_save_hover.png) 0 0 0 0;}"
    "QPushButton#StorageBrowserLS{border-image:url(:/pix/storage_load.png) 0 0 0 0;}"
    "QPushButton#StorageBrowserLS:hover{border-image:url(:/pix/storage_load_hover.png) 0 0 0 0;}"
    "QMWidgets--AniSwitch > QWidget{background: rgb(24,34,26);border-radius: 5px;}"
    "QPushButton#AniSwitchOnArea{background: transparent;border: none;min-width: 24px;max-width: 24px;image: url(:/pix/switch_on_mark.png);}"
    "QPushButton#AniSwitchOffArea{background: transparent;border: none;min-width: 24px;max-width: 24px;image: url(:/pix/switch_off_mark.png);}"
    "QPushButton#AniSwitchHandler{border: 1px solid rgb(16,22,18);border-radius: 5px;background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(232,238,232), stop:1 rgb(146,158,148));}"
    "QPushButton#AniSwitchIcon{background: transparent;border-image:url(:/pix/switch_power.png) 0 0 0 0;}"
    "QPushButton#AniSwitchIcon:checked{border-image:url(:/pix/switch_power_on.png) 0 0 0 0;}";

} // namespace

// Gives the rules exactly as written, with the markers <!ListFont!> and <!TempoLabelWidth!> still
// in them. appStyleSheet(bool) fills in this one text for either kind of screen. A fresh QString
// is built on every call, so a caller may change its copy freely without touching the literal or
// any other caller's copy.
QString appStyleSheetTemplate()
{
    // fromLatin1 maps each byte to the character with the same code. The rules are plain ASCII, so
    // every character, resource path and marker comes through unchanged.
    return QString::fromLatin1(styleSheetTemplate);
}

// Fills in the template for one kind of screen: each marker in the table below is replaced, at
// every place it occurs, by the value from the column that smallScreen chooses. For example, with
// smallScreen true, both min-width: <!TempoLabelWidth!> and max-width: <!TempoLabelWidth!> in the
// TempoLabel rule become 80px, and the tree's font: <!ListFont!> becomes font: 15px. With false
// they become 140px and 20px. The result depends only on the argument, not on the real screen, so
// either variant can be built on any machine.
QString appStyleSheet(bool smallScreen)
{
    // One marker and the two texts that may take its place. All three are string literals with
    // static storage, so the table holds only pointers and nothing has to be freed.
    struct Placeholder
    {
        // The full marker text, delimiters included. It must match the template character for
        // character because the replacement is case-sensitive, so a marker written as <!listfont!>
        // in the template would be left in place.
        const char* name;
        // Taken when smallScreen is false. It is inserted as it stands, so it must already be a
        // complete CSS length such as 140px.
        const char* normal;
        // Taken when smallScreen is true. It has the same form as normal; where the two are equal,
        // both kinds of screen get the same value.
        const char* small;
    };
    // Static, so the table is built once and shared by every call, and it is only ever read. The
    // entries are applied one after another in this order, each to the text the previous one left,
    // so a value that itself contained a marker would be replaced again by a later entry. The
    // values here are plain lengths, so the order does not change the result.
    static const Placeholder placeholders[] = {
        {"<!ListMinWidth!>", "100px", "100px"},    {"<!ListMinHeight!>", "100px", "100px"},
        {"<!ListMaxWidth!>", "100px", "100px"},    {"<!ListMaxHeight!>", "100px", "100px"},
        {"<!BieneWidth!>", "38px", "10px"},        {"<!BieneHeight!>", "38px", "18px"},
        {"<!TempoLabelWidth!>", "140px", "80px"}, {"<!ListFont!>", "20px", "15px"},
    };
    // A private copy: QString::replace below edits it in place, and the template literal stays
    // untouched for the next call.
    QString text = appStyleSheetTemplate();
    // The ternary picks the column once per marker, and QLatin1String wraps the literals without
    // building new strings. replace swaps every occurrence, not just the first, which the
    // TempoLabel rule needs because it uses its marker twice.
    for (const Placeholder& p : placeholders)
        text.replace(QLatin1String(p.name), QLatin1String(smallScreen ? p.small : p.normal), Qt::CaseSensitive);
    // Each listed marker that occurred in the template has now been replaced, and all text outside
    // the markers is returned exactly as it is in the template.
    return text;
}

// Chooses the variant at the moment of the call, from what QMWidgets::App::isSmallScreen()
// reports. tempovisorMain calls it before the main page is built and passes the result to
// setStyleSheet, so the sheet in use reflects the screen as seen at start-up.
QString appStyleSheet()
{
    // Delegates to the overload above, so both overloads give identical text for the same kind of
    // screen.
    return appStyleSheet(QMWidgets::App::isSmallScreen());
}

// Integer division of the value QMWidgets::App::screenShortSide() returns, rounding toward zero.
// With a short side of 1080 and a divisor of 7 the result is 154; with a divisor of 1 it is the
// whole short side. The divisor must not be zero, because int division by zero is undefined
// behaviour, and a negative divisor gives a negative result.
int screenShortSidePart(int divisor)
{
    // Asks QMWidgets::App::screenShortSide() on every call instead of keeping a copy here.
    return QMWidgets::App::screenShortSide() / divisor;
}
