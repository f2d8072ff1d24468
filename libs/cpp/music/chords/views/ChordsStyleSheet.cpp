/*
 * Puts together the style sheet of the whole application from four groups of rules, each held as a
 * compile-time string constant, and then fills in the sizes. The macros write a repeated pattern
 * only once: a gradient, a picture, or the rule set of one kind of button. They expand into
 * adjacent string literals, so each group stays one literal and every macro argument must itself
 * be a literal. Sizes are written as placeholders such as <!ItemSize!>. chordsStyleSheet swaps
 * them for pixel values from its table, and buildChordsStyleSheet hands the result to the
 * application.
 */
#include "music/chords/views/ChordsStyleSheet.h"

#include "widgets/App.h"

#include <QApplication>
#include <QMap>

namespace QMMusic {

namespace {

// Runs from near black at the bottom-right corner to a lighter grey at the top-left. It is the
// background of combo boxes, of dialogs and of every menu built by TV_MENU_RULES.
#define TV_DARK_DIAGONAL                                                                                              \
    "qlineargradient(x1:1, y1:1, x2:0, y2:0, stop:0 rgb(10,10,10), stop:1 rgb(80,80,80))"
// A vertical gradient: the first colour at the bottom and the top, the
// second a little below the middle.
#define TV_VERTICAL(a, b) "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 " a ", stop:0.4 " b ", stop:1 " a ")"
// The two stops at 0.1 make a hard edge: the bottom tenth is the darker blue. From there the
// gradient fades from bright blue to a mostly transparent light blue at the top. It marks selected
// menu items, selected combo-box items and checked help-slide buttons.
#define TV_BLUE_SELECTION                                                                                             \
    "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgb(4,12,100), stop:0.1 rgb(0,0,155), "                        \
    "stop:1 rgba(131,167,222,50))"
// The tab pair: a selected tab has a lighter middle band than a plain one. The panel buttons use
// the same pair for their normal and their pressed or checked looks.
#define TV_TAB_GRADIENT TV_VERTICAL("rgba(50,50,50,220)", "rgba(10,10,10,220)")
#define TV_TAB_SELECTED TV_VERTICAL("rgba(120,120,120,220)", "rgba(30,30,30,220)")
// The pressed gradient below inverts this one, with darker edges and a lighter middle band; the
// transposer buttons and the plain PushButton use both.
#define TV_BUTTON_GRADIENT TV_VERTICAL("rgb(60,60,60)", "rgb(30,30,30)")
#define TV_BUTTON_PRESSED TV_VERTICAL("rgb(31,31,33)", "rgb(80,80,80)")
// Unlike the other macros, this is a whole declaration list with its own semicolons, not a value.
// It is therefore placed straight inside a rule's braces, as in "{ " TV_BUTTON_DISABLED " }".
#define TV_BUTTON_DISABLED                                                                                            \
    "color: #AAAAAA; background: " TV_VERTICAL("rgba(120,120,120,220)", "rgba(100,100,100,220)") ";"
// Half transparent (alpha 127), so what lies behind shows through; a pressed or checked tune
// button gets the same two colours swapped.
#define TV_PANEL_GRADIENT TV_VERTICAL("rgba(133,133,135,127)", "rgba(31,31,33,127)")
// The name becomes a path in the Qt resource system through the ":/" prefix. A border-image with
// zero slices stretches the whole picture over the widget in both directions. Callers build the
// name from literals, for example TV_PICTURE(picture ".png").
#define TV_PICTURE(name) "border-image: url(:/" name ") 0 0 0 0 stretch stretch;"
// Gives one menu selector its frame, items, selected and disabled items, separators and check
// indicators. The selector is repeated before every sub-control, so it must be a literal such as
// "QMenu#FavoritesMenu", the object name the transposer gives its favourites menu.
#define TV_MENU_RULES(menu)                                                                                           \
    menu " { color: white; background: " TV_DARK_DIAGONAL "; border-radius: 5px; border: 2px ridge gray; } "        \
    menu "::item { padding: 2px 25px 2px 20px; margin: 2px; border: 1px solid transparent; } "                       \
    menu "::item:selected { background: " TV_BLUE_SELECTION "; border-radius: 5px; } "                               \
    menu "::item:disabled { color: gray; } "                                                                          \
    menu "::separator { height: 1px; background: lightgray; margin-left: 10px; margin-right: 5px; } "                \
    menu "::indicator { width: 13px; height: 13px; } "
// A page-bar button with its picture and a hover picture.
#define TV_BAR_BUTTON(object, picture)                                                                                \
    "QPushButton#" object " { min-width: <!ToolButonWidth!>; min-height: <!ToolButonHeight!>; " TV_PICTURE(         \
        picture ".png") " } "                                                                                        \
    "QPushButton#" object ":hover { " TV_PICTURE(picture "_hover.png") " } "
// The object name is also the base name of the pictures, so TV_ITEM("PianoItem") uses
// PianoItem.png, PianoItem_hover.png and PianoItem_checked.png. The minimum and maximum sizes all
// equal <!ItemSize!>, which fixes the button at 64 by 64 pixels after replacement.
#define TV_ITEM(object)                                                                                               \
    "QPushButton#" object " { min-width: <!ItemSize!>; max-width: <!ItemSize!>; min-height: <!ItemSize!>; "         \
    "max-height: <!ItemSize!>; " TV_PICTURE(object ".png") " } "                                                     \
    "QPushButton#" object ":hover { " TV_PICTURE(object "_hover.png") " } "                                          \
    "QPushButton#" object ":checked { " TV_PICTURE(object "_checked.png") " } "
// A fixed 62 by 42 button with four pictures: plain, _hvr on hover, _prs when checked, and
// _prs_hvr when checked and under the pointer. The last selector names two states, so it outranks
// :checked or :hover alone.
#define TV_HAND(object, picture)                                                                                      \
    "QPushButton#" object " { min-width: 62px; max-width: 62px; min-height: 42px; max-height: 42px; border: none; " \
    TV_PICTURE(picture ".png") " } "                                                                                 \
    "QPushButton#" object ":hover { " TV_PICTURE(picture "_hvr.png") " } "                                           \
    "QPushButton#" object ":checked { " TV_PICTURE(picture "_prs.png") " } "                                         \
    "QPushButton#" object ":checked:hover { " TV_PICTURE(picture "_prs_hvr.png") " } "

// Rules for the standard widget types, most of them selected by class alone, so they reach every
// such widget in the application. The object-name rules in the later groups are more specific and
// override them. Every QLabel gets a radial grey background and rounded corners, which named
// labels such as VolumeLabel and SimpleText reset to transparent. The combo box keeps 18 pixels of
// right padding for its 15-pixel drop-down area.
const char* const widgetRules =
    "QComboBox { min-width: 100px; color: white; background: " TV_DARK_DIAGONAL "; border-radius: 5px; "
    "border: 2px ridge #717171; margin-top: 0px; margin-bottom: 0px; padding: 2px 18px 2px 6px; } "
    "QComboBox::drop-down { background: none; subcontrol-origin: padding; subcontrol-position: top right; "
    "width: 15px; border: none; } "
    "QComboBox::down-arrow { image: url(:/spinbox_button2.png); width: 7px; height: 7px; } "
    "QComboBox::down-arrow:on { top: 1px; left: 1px; } "
    "QComboBox QAbstractItemView { color: white; background: #232323; selection-background-color: rgb(0,0,155); } "
    "QComboBox QAbstractItemView::item:selected { background: " TV_BLUE_SELECTION "; } "
    "QDialog { color: white; background: " TV_DARK_DIAGONAL "; border: 1px ridge #606060; border-radius: 3px; } "
    "QCheckBox { color: lightgray; } "
    "QListWidget { font-size: <!PUSHBUTTON_FONTSIZE!>; text-align: left; padding: 15px 10px 0px 10px; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0.4 rgb(20,20,20), stop:1 rgb(50,50,50)); "
    "border-image: url(:/I-kvadrat.png) 0 0 0 0 stretch stretch; } "
    "QListWidget:focus { border-color: black; } "
    "QListView::item { color: white; } "
    "QListView::item:selected { background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgb(100,12,0), "
    "stop:0.1 rgb(150,0,0), stop:1 rgb(200,20,0)); } "
    "QListView::item:selected:!active { background: qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgb(100,12,0), "
    "stop:0.1 rgb(150,0,0), stop:1 rgb(200,50,0)); } "
    "QTabWidget::tab-bar { alignment: center; } "
    "QTabBar::tab { color: lightgray; height: <!TabHeight!>; width: <!TabWidth!>; font-size: <!TabFontSize!>; "
    "margin: 0px; background: " TV_TAB_GRADIENT "; } "
    "QTabBar::tab:selected { background: " TV_TAB_SELECTED "; } "
    "QTabBar QToolButton { background: " TV_TAB_GRADIENT "; border: none; } "
    "QTabBar QToolButton::left-arrow { image: url(:/arrowleft.png); } "
    "QTabBar QToolButton::right-arrow { image: url(:/arrowright.png); } "
    "QLabel { color: white; background: qradialgradient(cx:0, cy:0, radius:1, fx:0, fy:0, "
    "stop:0 rgba(100,100,100,80), stop:0.7 rgb(80,80,80), stop:1 rgba(0,0,0,50)); border-radius: 4px; "
    "padding: 2px; } "
    TV_MENU_RULES("QMenu")
    TV_MENU_RULES("QMenu#TransposerMenu")
    TV_MENU_RULES("QMenu#FavoritesMenu")
    "QLineEdit { background: " TV_VERTICAL("rgba(80,80,80,255)", "rgba(133,133,135,255)") "; border-radius: 5px; "
    "height: <!PushButtonHeight!>; border: 1px inset white; color: white; selection-background-color: white; } "
    "QPushButton::menu-indicator { image: url(:/spinbox_button2.png); width: 4px; height: 4px; "
    "subcontrol-origin: padding; subcontrol-position: bottom center; margin: 0px; } ";

// Chord-page widgets, picked by object name. The prefix selector objectName^="InstrumentLabel_"
// gives every instrument label the same text colour and zero radius and padding, while the rules
// just above it set each instrument's picture; both bass names share bass.png. The panel-button
// sizes and the transposer font come from placeholders whose values depend on the screen.
const char* const chordRules =
    "QFrame#MainPage, QDialog#ChordsSettingsDialog, QFrame#MainSeparator, QDialog#ItemsPanelDlg, "
    "QDialog#MessageBox, QDialog#UpdateDialog { background: rgb(71,71,71); border: 2px ridge gray; } "
    "#ChordButtonsFrame, #ChordOptionsFrame, #ViewOptionsFrame, #TransposerFrame { "
    "background-image: url(:/panelbackground.png); border-radius: 8px; border: 2px ridge gray; } "
    "QPushButton#PanelButton { min-width: <!PANEL_BUTTON_MINWIDTH!>; min-height: <!PANEL_BUTTON_MINHEIGHT!>; "
    "font-size: <!PanelButtonFontSize!>; font-weight: bold; border-radius: 5px; color: lightgray; border: none; "
    "background: " TV_TAB_GRADIENT "; } "
    "QPushButton#PanelButton:pressed, QPushButton#PanelButton:checked { background: " TV_TAB_SELECTED "; "
    "border: 2px ridge rgb(170,170,170); } "
    "QPushButton#PlayButton { min-width: <!PlayButtonSize!>; max-width: <!PlayButtonSize!>; "
    "min-height: <!PlayButtonSize!>; max-height: <!PlayButtonSize!>; border: none; " TV_PICTURE("Play.png") " } "
    "QPushButton#PlayButton:hover { " TV_PICTURE("Play_hvr.png") " } "
    "QPushButton#PlayButton:pressed, QPushButton#PlayButton:checked { " TV_PICTURE("Play_prs.png") " } "
    "QPushButton#PlayButton:pressed:hover, QPushButton#PlayButton:checked:hover { " TV_PICTURE("Play_prs_hvr.png") " } "
    "QFrame#InstrumentLabel_mandolin { " TV_PICTURE("mandolin.png") " } "
    "QFrame#InstrumentLabel_guitar { " TV_PICTURE("guitar.png") " } "
    "QFrame#InstrumentLabel_piano { " TV_PICTURE("piano.png") " } "
    "QFrame#InstrumentLabel_ukulele { " TV_PICTURE("ukulele.png") " } "
    "QFrame#InstrumentLabel_banjo { " TV_PICTURE("banjo.png") " } "
    "QFrame#InstrumentLabel_balalaika { " TV_PICTURE("balalaika.png") " } "
    "QFrame#InstrumentLabel_bass, QFrame#InstrumentLabel_bass2 { " TV_PICTURE("bass.png") " } "
    "QFrame[objectName^=\"InstrumentLabel_\"] { color: white; border-radius: 0px; padding: 0px; } "
    "QPushButton#TransposerButton { height: <!PushButtonHeight!>; border: 1px solid gray; "
    "font-size: <!TRANSPOSER_BUTTON_FONTSIZE!>; font-weight: bold; border-radius: 5px; color: lightgray; "
    "padding: 1px 5px; background: " TV_BUTTON_GRADIENT "; } "
    "QPushButton#TransposerButton:pressed { background: " TV_BUTTON_PRESSED "; } "
    "QPushButton#TransposerButton:disabled { " TV_BUTTON_DISABLED " } "
    "QPushButton#PushButtonAdd, QPushButton#PushButtonRemove { min-width: <!AddDelButtonHeight!>; "
    "max-width: <!AddDelButtonHeight!>; min-height: <!AddDelButtonHeight!>; max-height: <!AddDelButtonHeight!>; "
    "border: 1px solid gray; border-radius: 20px; color: lightgray; font-size: 32px; font-weight: bold; "
    "text-align: center; background: " TV_VERTICAL("rgb(80,80,80)", "rgb(31,31,33)") "; } "
    "QPushButton#PushButtonAdd:pressed, QPushButton#PushButtonRemove:pressed { background: " TV_TAB_SELECTED "; } "
    "QPushButton#PushButtonAdd:disabled, QPushButton#PushButtonRemove:disabled { " TV_BUTTON_DISABLED " } "
    TV_BAR_BUTTON("SettingsButton", "settings")
    "QLabel#VolumeLabel { background: transparent; } "
    TV_HAND("LeftHandButton", "Button_Left_Hand")
    TV_HAND("RightHandButton", "Button_Right_Hand")
    "QPushButton#PushButton { border: 1px solid gray; font-size: <!PUSHBUTTON_FONTSIZE!>; font-weight: bold; "
    "border-radius: 5px; color: white; height: <!PushButtonHeight!>; padding: 1px 8px; "
    "background: " TV_BUTTON_GRADIENT "; } "
    "QPushButton#PushButton:pressed { background: " TV_BUTTON_PRESSED "; } "
    "QPushButton#PushButton:disabled { " TV_BUTTON_DISABLED " } "
    "QPushButton#PushButton:focus { border: 1px solid white; color: white; font-size: 14px; font-weight: bold; "
    "background: " TV_VERTICAL("rgb(90,90,90)", "rgb(41,41,43)") "; } "
    "QPushButton#DeleteButton { border: 1px solid red; font-size: <!PUSHBUTTON_FONTSIZE!>; font-weight: bold; "
    "border-radius: 5px; color: white; height: <!PushButtonHeight!>; padding: 1px 8px; "
    "background: " TV_VERTICAL("rgb(180,0,0)", "rgb(140,0,0)") "; } "
    "#Dialog, #AboutDialog, #MessageBox, #InputDialog { background: rgb(71,71,71); } ";

// The instrument chooser: seven picture items through TV_ITEM, the two text-styled buttons
// BassItem1 and BassItem2, the chooser's bar button and its panel.
const char* const chooserRules =
    TV_ITEM("PianoItem") TV_ITEM("BassItem") TV_ITEM("BalalaikaItem") TV_ITEM("BanjoItem") TV_ITEM("GuitarItem")
    TV_ITEM("MandolinItem") TV_ITEM("UkuleleItem")
    "QPushButton#BassItem1, QPushButton#BassItem2 { border: 1px solid gray; border-radius: 5px; font-size: 14px; "
    "font-weight: bold; color: lightgray; background: " TV_VERTICAL("rgb(80,80,80)", "rgb(31,31,33)") "; } "
    "QPushButton#BassItem1:checked, QPushButton#BassItem2:checked { border: 2px ridge rgb(170,170,170); "
    "background: " TV_VERTICAL("rgba(130,130,130,220)", "rgba(30,30,30,220)") "; } "
    "QPushButton#InstrumentsButton { min-width: <!InstrumentsButonWidth!>; min-height: <!ToolButonHeight!>; "
    TV_PICTURE("InstrumentsButton.png") " } "
    "QFrame#ItemsPanel { color: white; background: rgb(40,40,40); } ";

// The application shell: the page bar, fixed at <!ToolMenuSize!> high, with its picture buttons;
// the like, share and join buttons; the ads bar; the help-slide, video and tune buttons; a few
// labels; and the tuner panels. Most entries pair a plain picture with a _hover picture.
const char* const shellRules =
    "QFrame#MenuBar { padding-bottom: 7px; min-height: <!ToolMenuSize!>; max-height: <!ToolMenuSize!>; "
    "border-image: url(:/backgroundbar.png) 0 0 0 0 stretch stretch; border: none; } "
    TV_BAR_BUTTON("AppButton", "AppButton") TV_BAR_BUTTON("MoreAppsButton", "MoreAppsButton")
    TV_BAR_BUTTON("RateButton", "RateButton") TV_BAR_BUTTON("ShareButton", "share")
    TV_BAR_BUTTON("IntroButton", "Help") TV_BAR_BUTTON("MoreButton", "More") TV_BAR_BUTTON("JoinButton", "join")
    "QPushButton#LikeButton, QPushButton#DislikeButton { min-width: 65px; max-width: 65px; min-height: 45px; "
    "max-height: 45px; border-radius: 5px; } "
    "QPushButton#LikeButton { " TV_PICTURE("LikeButton.png") " } "
    "QPushButton#LikeButton:hover { " TV_PICTURE("LikeButton_hover.png") " } "
    "QPushButton#DislikeButton { " TV_PICTURE("DislikeButton.png") " } "
    "QPushButton#DislikeButton:hover { " TV_PICTURE("DislikeButton_hover.png") " } "
    "QPushButton#FaceBookShareButton { " TV_PICTURE("facebookshare.png") " } "
    "QPushButton#FaceBookShareButton:hover { " TV_PICTURE("facebookshare_hover.png") " } "
    "QPushButton#TwitterShareButton { " TV_PICTURE("twittershare.png") " } "
    "QPushButton#TwitterShareButton:hover { " TV_PICTURE("twittershare_hover.png") " } "
    "QPushButton#VKontakteShareButton { " TV_PICTURE("vkontakteshare.png") " } "
    "QPushButton#VKontakteShareButton:hover { " TV_PICTURE("vkontakteshare_hover.png") " } "
    "QPushButton#EmailShareButton { " TV_PICTURE("emailshare.png") " } "
    "QPushButton#EmailShareButton:hover { " TV_PICTURE("emailshare_hover.png") " } "
    "QPushButton#LinkedinShareButton { " TV_PICTURE("linkedinshare.png") " } "
    "QPushButton#LinkedinShareButton:hover { " TV_PICTURE("linkedinshare_hover.png") " } "
    "QPushButton#FaceBookJoinButton { " TV_PICTURE("facebookjoin.png") " } "
    "QPushButton#FaceBookJoinButton:hover { " TV_PICTURE("facebookjoin_hover.png") " } "
    "QPushButton#VKontakteJoinButton { " TV_PICTURE("vkontaktejoin.png") " } "
    "QPushButton#VKontakteJoinButton:hover { " TV_PICTURE("vkontaktejoin_hover.png") " } "
    "QPushButton#TwitterJoinButton { " TV_PICTURE("twitterjoin.png") " } "
    "QPushButton#TwitterJoinButton:hover { " TV_PICTURE("twitterjoin_hover.png") " } "
    "QPushButton#EmailJoinButton { " TV_PICTURE("emailjoin.png") " } "
    "QPushButton#EmailJoinButton:hover { " TV_PICTURE("emailjoin_hover.png") " } "
    "QPushButton#YouTubeJoinButton { " TV_PICTURE("youtubejoin.png") " } "
    "QPushButton#YouTubeJoinButton:hover { " TV_PICTURE("youtubejoin_hover.png") " } "
    "QFrame#AdsBar { min-height: 48px; max-height: 48px; font-size: 19px; font-weight: bold; color: lightgray; "
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(100,50,100), stop:1 rgb(40,20,40)); } "
    "QFrame#AdsBar:hover { color: white; "
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(160,70,160), stop:1 rgb(60,40,60)); } "
    "QPushButton#AdsBarCloseButton { min-width: 24px; max-width: 24px; min-height: 24px; max-height: 24px; "
    TV_PICTURE("close.png") " } "
    "QPushButton#VideoButton { min-width: 150px; min-height: 32px; color: white; font-size: 15px; "
    "font-weight: bold; text-align: right; padding-left: -8px; padding-right: 8px; " TV_PICTURE("videobutton.png") " } "
    "QPushButton#VideoButton:hover { " TV_PICTURE("videobutton_hover.png") " } "
    "QPushButton#HelpSlideButton { border-radius: 9px; font-size: 10px; font-weight: bold; color: gray; "
    "border: none; background: " TV_PANEL_GRADIENT "; } "
    "QPushButton#HelpSlideButton:pressed, QPushButton#HelpSlideButton:checked { color: white; "
    "background: " TV_BLUE_SELECTION "; } "
    "QLabel#LogoLabel { " TV_PICTURE("app.png") " } "
    "QLabel#SimpleText { font-weight: bold; font-size: 12px; color: white; background: transparent; "
    "border-radius: 0px; padding: 0px; } "
    "QLabel#MainWidgetBlender { background: qradialgradient(cx:0.5, cy:0.5, radius:0.8, fx:0.5, fy:0.5, "
    "stop:0 rgba(200,200,200,200), stop:0.7 rgba(40,40,40,200), stop:1 rgba(0,0,0,200)); } "
    "QLabel#AboutInfoLabel { } "
    "QLabel#HeaderTextLabel { } "
    "QFrame#TuneButtonsPanel, QFrame#TunersCommonPanel, QFrame#ModesPanel { color: white; "
    "background: rgba(10,10,10,140); border: none; } "
    "QFrame#TunersExplorer { background-image: url(:/background.png); border: none; } "
    "QPushButton#TuneButton { height: <!PushButtonHeight!>; font-size: 18px; font-weight: bold; "
    "border-radius: 5px; color: lightgray; border: none; padding: 1px 8px; background: " TV_PANEL_GRADIENT "; } "
    "QPushButton#TuneButton:pressed, QPushButton#TuneButton:checked { "
    "background: " TV_VERTICAL("rgba(31,31,33,127)", "rgba(133,133,135,127)") "; } ";

} // namespace

// Joins the four groups in a fixed order, widget defaults first; where two rules are equally
// specific, the later one wins, so moving a group can change the look. Each placeholder key in the
// table is then replaced wherever it occurs. A placeholder spelt in the rules differently from the
// table, character for character (ToolButon included), stays in the sheet unreplaced.
QString chordsStyleSheet(bool smallScreen)
{
    // Only three values depend on the screen. With smallScreen true, the panel buttons get at
    // least 28px each way and the transposer font is 11px; otherwise they get 32px and 14px.
    const QMap<QString, QString> values = {
        {"<!PANEL_BUTTON_MINWIDTH!>", smallScreen ? "28px" : "32px"},
        {"<!PANEL_BUTTON_MINHEIGHT!>", smallScreen ? "28px" : "32px"},
        {"<!TRANSPOSER_BUTTON_FONTSIZE!>", smallScreen ? "11px" : "14px"},
        {"<!PUSHBUTTON_FONTSIZE!>", "14px"},
        {"<!PanelButtonFontSize!>", "16px"},
        {"<!TabHeight!>", "40px"},
        {"<!TabWidth!>", "55px"},
        {"<!TabFontSize!>", "12px"},
        {"<!PlayButtonSize!>", "48px"},
        {"<!AddDelButtonHeight!>", "44px"},
        {"<!PushButtonHeight!>", "32px"},
        {"<!ToolButonHeight!>", "32px"},
        {"<!ToolButonWidth!>", "50px"},
        {"<!InstrumentsButonWidth!>", "128px"},
        {"<!ToolMenuSize!>", "44px"},
        {"<!ItemSize!>", "64px"},
    };
    // The rules contain only ASCII characters, so Latin-1 decoding reproduces them exactly.
    QString sheet = QString::fromLatin1(widgetRules) + QString::fromLatin1(chordRules) +
                    QString::fromLatin1(chooserRules) + QString::fromLatin1(shellRules);
    // The order of replacement does not matter: no value contains "<!", so one replacement can
    // neither form nor break another placeholder.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        sheet.replace(it.key(), it.value());
    return sheet;
}

void buildChordsStyleSheet()
{
    // The screen size is read at each call. Setting the application's sheet replaces the previous
    // one and restyles the widgets already shown.
    qApp->setStyleSheet(chordsStyleSheet(QMWidgets::App::isSmallScreen()));
}

} // namespace QMMusic
