/*
 * Builds the tuners' bar: Repeat, Pitch and App buttons, each followed by a stretch, in a
 * horizontal layout that subclasses extend. The Pitch menu lists eleven A4 values; each entry
 * calls a fixed slot that forwards to setPitch, which relabels the button, stores Pitch and emits
 * a4pitchChanged. The Repeat toggle emits its new state and stores Repeat. The App menu's entries
 * reach App slots only when an App instance exists. The constructor restores both settings before
 * anything outside can connect to the bar.
 */
#include "music/tuners/TunersCommonPanel.h"

#include "widgets/AboutDialog.h"
#include "widgets/App.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

namespace QMMusic {

TunersCommonPanel::TunersCommonPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("TunersCommonPanel");
    m_pitchButton = new QPushButton(tr("Pitch"));
    m_repeatButton = new QPushButton(tr("Repeat"));
    m_appButton = new QPushButton(tr("App"));
    // App starts hidden; only its menu is built here.
    m_appButton->hide();
    m_repeatButton->setCheckable(true);
    m_repeatButton->setChecked(false);
    for (QPushButton* button : {m_pitchButton, m_appButton, m_repeatButton}) {
        button->setFlat(true);
        button->setObjectName("PanelButton");
        button->setMinimumHeight(32);
    }
    // clicked(bool) carries the new checked state. The setChecked call at the end of the
    // constructor does not emit clicked, so restoring Repeat neither emits nor stores.
    connect(m_repeatButton, &QPushButton::clicked, this, &TunersCommonPanel::slotRepeatModeChanged);
    // Each menu is parented to its button and is deleted with it.
    m_pitchButton->setMenu(buildPitchesMenu());
    m_appButton->setMenu(buildAppMenu());

    m_layout = new QHBoxLayout;
    m_layout->setContentsMargins(10, 10, 10, 10);
    m_layout->setSpacing(5);
    m_layout->addWidget(m_repeatButton);
    m_layout->addStretch(1);
    m_layout->addWidget(m_pitchButton);
    m_layout->addStretch(1);
    m_layout->addWidget(m_appButton);
    m_layout->addStretch(1);
    setLayout(m_layout);

    // setPitch also writes Pitch back and emits a signal that nothing is connected to yet; a
    // stored 442 shows "A4:442Hz", and an unset value shows 440.
    setPitch(QMWidgets::App::settingsValue("Pitch", 440).toInt());
    m_repeatButton->setChecked(QMWidgets::App::settingsValue("Repeat", false).toBool());
}

QMenu* TunersCommonPanel::buildPitchesMenu()
{
    auto* menu = new QMenu(m_pitchButton);
    menu->setObjectName("PitchesMenu");
    // The order of the rows is the menu order; only the number from each label reaches the button,
    // through setPitch.
    const struct
    {
        QString text;
        void (TunersCommonPanel::*slot)();
    } rows[] = {
        {tr("A4:415Hz (Baroque)"), &TunersCommonPanel::slotSetPitch415},
        {tr("A4:430Hz (Scientific)"), &TunersCommonPanel::slotSetPitch430},
        {tr("A4:435Hz (France1859)"), &TunersCommonPanel::slotSetPitch435},
        {tr("A4:439Hz (New Philharmonic)"), &TunersCommonPanel::slotSetPitch439},
        {tr("A4:440Hz (Concert)"), &TunersCommonPanel::slotSetPitch440},
        {tr("A4:442Hz (Boston Symphony Orchestra)"), &TunersCommonPanel::slotSetPitch442},
        {tr("A4:443Hz (New Berliner Philharmonic)"), &TunersCommonPanel::slotSetPitch443},
        {tr("A4:444Hz (Moscow Theater)"), &TunersCommonPanel::slotSetPitch444},
        {tr("A4:445Hz (Old Berliner Philharmonic)"), &TunersCommonPanel::slotSetPitch445},
        {tr("A4:452Hz (Old Philharmonic)"), &TunersCommonPanel::slotSetPitch452},
        {tr("A4:460Hz (Renaissance)"), &TunersCommonPanel::slotSetPitch460},
    };
    for (const auto& row : rows) {
        QAction* action = menu->addAction(row.text);
        connect(action, &QAction::triggered, this, row.slot);
    }
    return menu;
}

QMenu* TunersCommonPanel::buildAppMenu()
{
    auto* menu = new QMenu(m_appButton);
    QMWidgets::App* app = QMWidgets::App::instance();
    // Without an App the entries are still added, but they are left unconnected and do nothing.
    auto add = [menu, app](const char* picture, const QString& text, void (QMWidgets::App::*slot)()) {
        QAction* action = menu->addAction(QIcon(QPixmap(QString::fromLatin1(picture))), text);
        if (app)
            connect(action, &QAction::triggered, app, slot);
    };
    // The Rate entry is added only in the store edition.
    if (QMWidgets::App::isStoreEdition())
        add(":/star.png", tr("Rate this App"), &QMWidgets::App::slotRateApp);
    add(":/recommend.png", tr("Share"), &QMWidgets::App::slotShareApp);
    add(":/join.png", tr("Join"), &QMWidgets::App::slotJoin);
    add(":/moreappsicon.png", tr("More Apps"), &QMWidgets::App::slotShowMoreApps);
    add(":/feedback.png", tr("Contacts Us"), &QMWidgets::App::slotContactUs);
    add(":/webpage.png", tr("Support Page"), &QMWidgets::App::slotSupportPage);
    QAction* about = menu->addAction(QIcon(QPixmap(":/appicon.png")), tr("About"));
    // About is connected to the panel itself, so it works even without an App.
    connect(about, &QAction::triggered, this, &TunersCommonPanel::slotAbout);
    menu->addSeparator();
    QAction* quit = menu->addAction(tr("Quit"));
    if (app)
        connect(quit, &QAction::triggered, app, &QCoreApplication::quit);
    return menu;
}

void TunersCommonPanel::setPitch(int hz)
{
    m_pitchButton->setText(QStringLiteral("A4:%1Hz").arg(hz));
    // Pitch is stored even when the new value equals the old one.
    QMWidgets::App::setSettingsValue("Pitch", hz);
    emit a4pitchChanged(hz);
}

void TunersCommonPanel::slotSetPitch415() { setPitch(415); }
void TunersCommonPanel::slotSetPitch430() { setPitch(430); }
void TunersCommonPanel::slotSetPitch435() { setPitch(435); }
void TunersCommonPanel::slotSetPitch439() { setPitch(439); }
void TunersCommonPanel::slotSetPitch440() { setPitch(440); }
void TunersCommonPanel::slotSetPitch442() { setPitch(442); }
void TunersCommonPanel::slotSetPitch443() { setPitch(443); }
void TunersCommonPanel::slotSetPitch444() { setPitch(444); }
void TunersCommonPanel::slotSetPitch445() { setPitch(445); }
void TunersCommonPanel::slotSetPitch452() { setPitch(452); }
void TunersCommonPanel::slotSetPitch460() { setPitch(460); }

void TunersCommonPanel::slotRepeatModeChanged(bool on)
{
    emit repeatModeChangedTo(on);
    QMWidgets::App::setSettingsValue("Repeat", on);
}

void TunersCommonPanel::slotAbout()
{
    // The About dialog runs modally and is deleted once exec returns.
    auto* about = new QMWidgets::AboutDialog(this);
    about->exec();
    delete about;
}

} // namespace QMMusic
