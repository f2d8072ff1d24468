/*
 * Builds the main window: the promo menu bar gets a settings button and loses its rate button. A
 * zero-margin column then puts the bar above the metronome.
 */
#include "music/metronome/MetronomeMainPage.h"

#include "music/metronome/Metronome.h"
#include "music/metronome/MetronomeSettingsDialog.h"
#include "widgets/PromoMenuBar.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

MetronomeMainPage::MetronomeMainPage(QWidget* parent)
    : QMWidgets::PromoMainPage(parent, false)
{
    setObjectName("MetronomeMainPage");
    setMinimumSize(200, 200);

    // Created without a parent; the setLayout call at the end of the constructor makes the page
    // its parent.
    m_metronome = new Metronome;

    m_settingsButton = new QPushButton;
    m_settingsButton->setFlat(true);
    m_settingsButton->setObjectName("SettingsButton");
    m_settingsButton->setFixedSize(32, 32);
    promoMenuBar()->addWidget(m_settingsButton);
    connect(m_settingsButton, &QPushButton::clicked, this, &MetronomeMainPage::slotShowSettings);

    promoMenuBar()->hideRateButton();

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(promoMenuBar());
    layout->addWidget(m_metronome);
    setLayout(layout);
}

void MetronomeMainPage::slotShowSettings()
{
    // The dialog lives on the stack and runs modally, so the volume connection ends when exec
    // returns and the dialog is destroyed.
    MetronomeSettingsDialog dialog(this);
    connect(&dialog, &MetronomeSettingsDialog::volumeChanged, this, &MetronomeMainPage::slotVolumeChanged);
    dialog.exec();
}

void MetronomeMainPage::slotVolumeChanged()
{
    // The metronome reads the volume anew for every sound.
}

} // namespace QMMusic
