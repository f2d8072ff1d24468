// The tuner applications' style sheet: one fixed text, set on the whole
// application whenever a tuners main page is built, so it also styles the
// window frame, the shell's dialogs and the menus.
#include "music/tuners/TunersMainPage.h"

namespace QMMusic {

namespace {

// Adjacent string literals join at compile time, so these macros splice straight into the rule
// texts below; they are undefined after the last rule. The panel gradient runs bottom to top from
// light grey through dark and back at about half opacity, and the inverse gradient swaps the light
// and dark stops for the pressed and checked states.
#define TV_PANEL_GRADIENT                                                                                             \
    "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgba(133,133,135,127), stop:0.4 rgba(31,31,33,127), "          \
    "stop:1 rgba(133,133,135,127))"
#define TV_INVERSE_GRADIENT                                                                                           \
    "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0.1 rgba(31,31,31,127), stop:0.4 rgba(133,133,135,127), "          \
    "stop:1 rgba(31,31,33,127))"
// An opaque blue used for the selected menu item and for the pressed or checked help slide button.
#define TV_BLUE_GRADIENT                                                                                              \
    "qlineargradient(x1:0, y1:1, x2:0, y2:0, stop:0 rgb(20,70,160), stop:0.5 rgb(40,110,210), stop:1 rgb(90,160,240))"

// Type selectors with no object name, so they style every dialog, menu, label, line edit and check
// box in the application, including each QLabel's radial background.
const char* const generalRules =
    "QDialog { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(10,10,10), "
    "stop:1 rgb(80,80,80)); border: 2px ridge gray; border-radius: 2px; }\n"
    "QMenu { color: white; background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(10,10,10), "
    "stop:1 rgb(80,80,80)); border: 2px ridge gray; border-radius: 5px; }\n"
    "QMenu::item { padding: 1px 25px 1px 20px; margin: 3px; }\n"
    "QMenu::item:selected { background: " TV_BLUE_GRADIENT "; }\n"
    "QMenu::separator { height: 1px; background: lightgray; }\n"
    "QMenu::item:disabled { color: gray; }\n"
    "QMenu:!active { background-image: url(:/background.png); }\n"
    "QLabel { color: white; background: qradialgradient(cx:0.5, cy:0.5, radius:1, fx:0.5, fy:0.5, "
    "stop:0 rgba(60,90,140,90), stop:1 rgba(20,30,60,40)); border-radius: 4px; padding: 2px; }\n"
    "QLineEdit { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(90,90,90), "
    "stop:1 rgb(50,50,50)); min-height: 32px; }\n"
    "QCheckBox { color: lightgray; }\n";

// Object-name selectors for the tuner widgets. QFrame#MainPage and QFrame#MainSeparator also
// appear in frameRules with the same weight, but this text comes later in the sheet, so their
// black background beats the grey rgb(71,71,71).
const char* const tunerRules =
    "QFrame#MainPage, QFrame#MainSeparator { background: black; border: 2px ridge gray; }\n"
    "QFrame#TuneButtonsPanel, QFrame#TunersCommonPanel, QFrame#ModesPanel { color: white; "
    "background: rgba(10,10,10,140); border: none; }\n"
    "QFrame#TunersExplorer { color: white; background-image: url(:/background.png); border: none; }\n"
    "QFrame#ChromaticWidget { background: transparent; }\n"
    "QPushButton#TuneButton { font-size: 24px; font-weight: bold; color: lightgray; border-radius: 5px; "
    "border: none; background: " TV_PANEL_GRADIENT "; }\n"
    "QPushButton#TuneButton:pressed { background: " TV_INVERSE_GRADIENT "; }\n"
    "QPushButton#TuneButton:checked { background: " TV_INVERSE_GRADIENT "; color: #00FF00; }\n"
    "QPushButton#PanelButton { font-size: 14px; font-weight: bold; color: lightgray; padding: 1px 8px; "
    "border-radius: 5px; background: " TV_PANEL_GRADIENT "; }\n"
    "QPushButton#PanelButton:pressed { background: " TV_INVERSE_GRADIENT "; }\n"
    "QPushButton#PanelButton:checked { background: " TV_INVERSE_GRADIENT "; color: #00FF00; }\n"
    "QPushButton#BackButton { border-image: url(:/BackButton.png); border: 1px solid gray; font-size: 14px; "
    "font-weight: bold; color: lightgray; border-radius: 5px; padding: 1px -4px 1px 15px; }\n"
    "QPushButton#PushButton { border: 1px solid gray; font-size: 14px; font-weight: bold; color: lightgray; "
    "border-radius: 5px; padding: 1px 8px; background: qlineargradient(x1:0, y1:1, x2:0, y2:0, "
    "stop:0.1 rgb(80,80,80), stop:0.4 rgb(31,31,33), stop:1 rgb(80,80,80)); }\n"
    "QPushButton#PushButton:pressed { background: qlineargradient(x1:0, y1:1, x2:0, y2:0, "
    "stop:0.1 rgb(31,31,31), stop:0.4 rgb(80,80,80), stop:1 rgb(31,31,33)); }\n"
    "QPushButton::menu-indicator { image: url(:/spinbox_button2.png); width: 4px; height: 4px; "
    "subcontrol-origin: padding; subcontrol-position: bottom center; margin: 0px; }\n"
    "QMenu#PitchesMenu::item { padding: 2px 0px; margin: 1px; }\n"
    "QLabel#InstLabel { font-size: 13px; }\n"
    "QPushButton#QuintaroButton { border-image: url(:/QuintaroButton.png); }\n"
    "QPushButton#QuintaroButton:hover { border-image: url(:/QuintaroButton_hvr.png); }\n"
    "QPushButton#QuintaroButton:pressed { border-image: url(:/QuintaroButton_pressed.png); }\n"
    "QPushButton#SettingsButton { min-width: 52px; max-width: 52px; min-height: 32px; max-height: 32px; "
    "border-image: url(:/settings.png); }\n"
    "QPushButton#SettingsButton:hover { border-image: url(:/settings_hover.png); }\n";

// Rules for the frame around the tuners: menu bar, video and help buttons, about and message
// dialogs, like, quit, get and promotion buttons.
const char* const frameRules =
    "QFrame#MenuBar { min-height: 44px; max-height: 44px; padding-bottom: 7px; "
    "border-image: url(:/backgroundbar.png); border: none; }\n"
    "QPushButton#VideoButton { min-height: 32px; min-width: 150px; font-size: 17px; font-weight: bold; "
    "color: white; text-align: right; padding-left: -8px; padding-right: 8px; "
    "border-image: url(:/videobutton.png); }\n"
    "QPushButton#VideoButton:hover { border-image: url(:/videobutton_hover.png); }\n"
    "QPushButton#HelpSlideButton { border-radius: 9px; font-size: 10px; font-weight: bold; color: gray; "
    "border: none; background: " TV_PANEL_GRADIENT "; }\n"
    "QPushButton#HelpSlideButton:pressed, QPushButton#HelpSlideButton:checked { color: white; "
    "background: " TV_BLUE_GRADIENT "; }\n"
    "QLabel#MainWidgetBlender { color: white; background: qradialgradient(cx:0.5, cy:0.5, radius:0.8, fx:0.5, "
    "fy:0.5, stop:0 rgba(200,200,200,200), stop:0.7 rgba(40,40,40,200), stop:1 rgba(0,0,0,200)); }\n"
    "QLabel#LogoLabel { border-image: url(:/app.png); }\n"
    "QWidget#AboutDialog, QWidget#Dialog { color: white; background-image: url(:/aboutbackground.png); "
    "border: none; }\n"
    "QDialog#MessageBox, QDialog#UpdateDialog, QDialog#ItemsPanelDlg, QDialog#AvailabilityDialog, QFrame#MainPage, "
    "QFrame#MainSeparator { "
    "background: rgb(71,71,71); border: 2px ridge gray; }\n"
    "QPushButton#LikeButton, QPushButton#DislikeButton { min-width: 65px; max-width: 65px; min-height: 45px; "
    "max-height: 45px; border-radius: 5px; background: qlineargradient(x1:0, y1:1, x2:0, y2:0, "
    "stop:0.1 rgb(60,60,60), stop:0.4 rgb(30,30,30), stop:1 rgb(60,60,60)); }\n"
    "QPushButton#LikeButton { border-image: url(:/LikeButton.png); }\n"
    "QPushButton#LikeButton:hover { border-image: url(:/LikeButton_hover.png); }\n"
    "QPushButton#DislikeButton { border-image: url(:/DislikeButton.png); }\n"
    "QPushButton#DislikeButton:hover { border-image: url(:/DislikeButton_hover.png); }\n"
    "QPushButton#QuitButton { min-width: 70px; max-width: 70px; min-height: 39px; max-height: 39px; "
    "font-size: 14px; color: white; text-align: right; padding-right: 10px; border-image: url(:/Quit.png); }\n"
    "QPushButton#QuitButton:hover { border-image: url(:/Quit_hvr.png); }\n"
    "QPushButton#GetButton { font-size: 18px; color: white; border-image: url(:/GetButton.png); }\n"
    "QPushButton#GetButton:hover { border-image: url(:/GetButton_hover.png); }\n"
    "QPushButton#GetButton:pressed { border-image: url(:/GetButton_pressed.png); }\n"
    "QPushButton#PromoAppButton { font-size: 20px; font-weight: bold; color: lightgray; "
    "border-image: url(:/5PromoAppButton.jpg); }\n"
    "QPushButton#PromoAppButton:hover { color: white; border-image: url(:/5PromoAppButton_hvr.jpg); }\n"
    "QPushButton#PromoAppButton:pressed { border-image: url(:/5PromoAppButton.jpg); }\n";

#undef TV_PANEL_GRADIENT
#undef TV_INVERSE_GRADIENT
#undef TV_BLUE_GRADIENT

// Makes four rules per instrument. For "Guitar", the selector is QPushButton#GuitarButton, fixed
// at 96 by 96, with pictures :/GuitarButton.png, _hvr.png, _pressed.png and _pressed_hvr.png. The
// names must match the buttons' object names; their order does not matter.
QString instrumentButtonRules()
{
    static const char* const names[] = {"Violin", "Viola", "Cello", "DoubleBass", "Guitar", "BassGuitar",
                                        "Ukulele", "Banjo", "Mandolin", "Balalaika", "Dombra"};
    QString rules;
    for (const char* name : names) {
        const QString selector = QStringLiteral("QPushButton#%1Button").arg(QLatin1String(name));
        const QString picture = QStringLiteral(":/%1Button").arg(QLatin1String(name));
        rules += QStringLiteral("%1 { min-width: 96px; max-width: 96px; min-height: 96px; max-height: 96px; "
                                "border-image: url(%2.png); }\n")
                     .arg(selector, picture);
        rules += QStringLiteral("%1:hover { border-image: url(%2_hvr.png); }\n").arg(selector, picture);
        // The two-argument arg replaces every %1, so both the pressed and the checked selector get
        // the name.
        rules += QStringLiteral("%1:pressed, %1:checked { border-image: url(%2_pressed.png); }\n").arg(selector, picture);
        // This rule comes after the pressed and hover rules and is more specific, so a pressed or
        // checked button under the pointer shows the _pressed_hvr picture.
        rules += QStringLiteral("%1:pressed:hover, %1:checked:hover { border-image: url(%2_pressed_hvr.png); }\n")
                     .arg(selector, picture);
    }
    return rules;
}

QString shellButtonRules()
{
    // The frame's picture buttons: 52 x 32, a picture and its hover form.
    static const char* const buttons[][2] = {
        {"IntroButton", "Help"},       {"JoinButton", "join"},       {"AppButton", "AppButton"},
        {"MoreAppsButton", "MoreAppsButton"}, {"RateButton", "RateButton"}, {"ShareButton", "share"},
        {"MoreButton", "More"},
    };
    QString rules;
    // Each pair is an object name and a picture base: {"ShareButton", "share"} gives fixed 52 by
    // 32 rules using :/share.png, and :/share_hover.png on hover.
    for (const auto& b : buttons) {
        const QString selector = QStringLiteral("QPushButton#%1").arg(QLatin1String(b[0]));
        rules += QStringLiteral("%1 { min-width: 52px; max-width: 52px; min-height: 32px; max-height: 32px; "
                                "border-image: url(:/%2.png); }\n")
                     .arg(selector, QLatin1String(b[1]));
        rules += QStringLiteral("%1:hover { border-image: url(:/%2_hover.png); }\n").arg(selector, QLatin1String(b[1]));
    }
    // The share and join buttons: the picture is the name in lower case
    // without "Button".
    static const char* const social[] = {"FaceBookShareButton", "TwitterShareButton", "VKontakteShareButton",
                                         "EmailShareButton",    "LinkedinShareButton", "FaceBookJoinButton",
                                         "TwitterJoinButton",   "VKontakteJoinButton", "EmailJoinButton",
                                         "YouTubeJoinButton"};
    for (const char* name : social) {
        const QString selector = QStringLiteral("QPushButton#%1").arg(QLatin1String(name));
        // For "TwitterShareButton", lower-casing gives "twittersharebutton" and chopping the six
        // letters of "button" leaves "twittershare", so the picture is :/twittershare.png.
        QString picture = QString::fromLatin1(name).toLower();
        picture.chop(int(qstrlen("button")));
        rules += QStringLiteral("%1 { border-image: url(:/%2.png); }\n").arg(selector, picture);
        // Only "linkedinshare" gets no hover rule, so that button keeps its normal picture when
        // hovered.
        if (picture != QLatin1String("linkedinshare"))
            rules += QStringLiteral("%1:hover { border-image: url(:/%2_hover.png); }\n").arg(selector, picture);
    }
    return rules;
}

} // namespace

// The function-local static is built once, on the first call, and every later call returns the
// same text. The order is general, frame, shell buttons, tuner and then instrument buttons, which
// decides which rule wins when two of the same weight clash.
QString TunersMainPage::styleSheet()
{
    // Later rules win over earlier ones of the same weight: the dialog and
    // frame rules come first, the tuner widgets' own rules after them.
    static const QString sheet = QString::fromLatin1(generalRules) + QString::fromLatin1(frameRules) +
                                 shellButtonRules() + QString::fromLatin1(tunerRules) + instrumentButtonRules();
    return sheet;
}

} // namespace QMMusic
