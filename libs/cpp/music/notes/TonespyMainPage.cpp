/*
 * The note-finder page base: it maps a page's class to the instrument word for the settings
 * dialog, loads the finder style sheet and adds a settings button to the page bar. The button
 * opens a modal settings dialog whose volume and clef changes reach the finder frame in m_pFinder.
 * A volume change plays the test note; a clef change applies the stored clef and is passed on only
 * while the page is shown.
 */
#include "music/notes/TonespyMainPage.h"
#include "music/notes/TonespyMainPage_p.h"

#include "music/notes/TonespyBase.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/PromoMenuBar.h"

#include <QFile>
#include <QPushButton>

namespace QMMusic {

namespace Detail {

QString settingsInstrumentFor(const QObject* page)
{
    // The first class the page inherits wins, so a class listed after one of its bases would never
    // be reached.
    static const struct
    {
        const char* className;
        const char* word;
    } pages[] = {
        {"QMMusic::UkuleleTonespyMainPage", "ukulele"},   {"QMMusic::BassTonespyMainPage", "bass"},
        {"QMMusic::MandolinTonespyMainPage", "mandolin"}, {"QMMusic::ViolinTonespyMainPage", "violin"},
        {"QMMusic::ViolaTonespyMainPage", "viola"},       {"QMMusic::BanjoTonespyMainPage", "banjo"},
        {"QMMusic::BalalaikaTonespyMainPage", "balalaika"}, {"QMMusic::GuitarTonespyMainPage", "guitar"},
    };
    for (const auto& entry : pages) {
        // inherits() compares the meta-object class names, which include the namespace, so the
        // table needs the qualified names.
        if (page->inherits(entry.className))
            return QLatin1String(entry.word);
    }
    // Any page not listed, including the piano page, gets "piano".
    return QStringLiteral("piano");
}

} // namespace Detail

TonespyMainPage::TonespyMainPage(QWidget* parent)
    : BaseMainPage(parent)
{
    // The note finder's own rules (mode buttons, accidentals, note label);
    // the page's dialogs inherit them.
    QFile sheet(QStringLiteral(":/NoteFinder.qss"));
    // A sheet that fails to open leaves the page unstyled without an error.
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));

    m_pSettingsButton = new QPushButton;
    m_pSettingsButton->setFlat(true);
    m_pSettingsButton->setObjectName(QStringLiteral("SettingsButton"));
    m_pSettingsButton->setFixedSize(32, 32);
    promoMenuBar()->addWidget(m_pSettingsButton);
    connect(m_pSettingsButton, &QPushButton::clicked, this, &TonespyMainPage::slotShowSettings);
}

void TonespyMainPage::slotShowSettings()
{
    // The dialog lives on the stack: exec() blocks, and its connections end when it is destroyed
    // on return.
    TonespySettingsDialog dialog(Detail::settingsInstrumentFor(this), this);
    connect(&dialog, &TonespySettingsDialog::volumeChanged, this, &TonespyMainPage::slotVolumeChanged);
    connect(&dialog, &TonespySettingsDialog::clefChanged, this, &TonespyMainPage::slotClefChanged);
    dialog.exec();
}

void TonespyMainPage::slotVolumeChanged()
{
    // m_pFinder stays null until a derived page's constructor sets it.
    if (m_pFinder)
        m_pFinder->playTestNote();
}

void TonespyMainPage::slotClefChanged()
{
    if (m_pFinder) {
        // Reads the setting the dialog stored before it emitted clefChanged.
        if (TonespySettingsDialog::isClef8())
            m_pFinder->applyOctaveClef();
        else
            m_pFinder->applyNormalClef();
    }
    // A hidden page still applies the clef but does not signal.
    if (isVisible())
        emit clefChanged();
}

} // namespace QMMusic
