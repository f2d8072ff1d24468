/*
 * Wires the chord page together. The chooser's chordChanged picks an entry of the two per-chord
 * tables and pushes its fingering and samples into the chord view. The view's play button, the
 * transposer and a volume change all play the current entry through the shared sound pool. The
 * tables start as chordCount empty entries for the deriving page to fill.
 */
#include "music/chords/views/ChordsMainPage.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "music/chords/views/ChordView.h"
#include "music/chords/views/ChordsButtonsPanel.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "music/chords/views/Transposer.h"
#include "widgets/App.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

ChordsMainPage::ChordsMainPage(QWidget* parent)
    : BaseMainPage(parent)
    , m_chordSampleFiles(chordCount)
    , m_chordFingerings(chordCount)
{
    setObjectName("MainPage");
    // The pool starts at 50; each play first sets it to the stored volume.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    setMinimumSize(400, 600);
    // Without an App instance, the Resources folder beside the executable is used.
    if (QMWidgets::App* app = QMWidgets::App::instance())
        m_resourcesPath = app->resourcesPath();
    else
        m_resourcesPath = QCoreApplication::applicationDirPath() + "/Resources/";

    m_buttonsPanel = new ChordsButtonsPanel;
    m_chordView = new ChordView;
    m_transposer = new Transposer;
    m_transposer->setButtonsPanel(m_buttonsPanel);

    connect(m_buttonsPanel, &ChordsButtonsPanel::chordChanged, this, &ChordsMainPage::slotSetChordAndName);
    connect(m_chordView, &ChordView::play, this, &ChordsMainPage::slotPlay);
    connect(m_transposer, &Transposer::play, this, &ChordsMainPage::slotPlay);

    m_settingsButton = new QPushButton;
    m_settingsButton->setFlat(true);
    m_settingsButton->setObjectName("SettingsButton");
    m_settingsButton->setFixedSize(32, 32);
    promoMenuBar()->addWidget(m_settingsButton);
    connect(m_settingsButton, &QPushButton::clicked, this, &ChordsMainPage::slotShowSettings);

    if (QMWidgets::App::isSmallScreen()) {
        m_buttonsPanel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // On small screens the chooser takes the spare height and the chord view keeps its
        // preferred height.
        m_chordView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(promoMenuBar());
    layout->addWidget(m_buttonsPanel);
    layout->addWidget(m_chordView);
    layout->addWidget(m_transposer);
}

void ChordsMainPage::setInstrument(const QString& word)
{
    m_chordView->setInstrument(word);
}

void ChordsMainPage::setInstrumentParameter(int value)
{
    m_instrumentParameter = value;
}

int ChordsMainPage::transposerCurrentIndex() const
{
    return m_transposer->currentIndex();
}

void ChordsMainPage::setTransposerCurrentIndex(int index)
{
    m_transposer->setCurrentIndex(index);
}

QStringList ChordsMainPage::transposerChords() const
{
    return m_transposer->chords();
}

void ChordsMainPage::loadTransposerSoundState()
{
    m_transposer->loadSoundState();
}

void ChordsMainPage::setTransposerChords(const QStringList& chords)
{
    m_transposer->setChords(chords);
}

void ChordsMainPage::rebuildFavoritesMenu()
{
    m_transposer->rebuildFavoritesMenu();
}

void ChordsMainPage::setChord(const QString& name)
{
    m_buttonsPanel->setChord(name);
}

QString ChordsMainPage::chordName() const
{
    return m_buttonsPanel->chordName();
}

void ChordsMainPage::slotPlayChord(const QStringList& files)
{
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    for (const QString& file : files) {
        // Empty entries mark strings or keys that don't sound and are skipped.
        if (file.isEmpty())
            continue;
        pool->setVolume(ChordsSettingsDialog::volume());
        pool->play(file);
    }
}

void ChordsMainPage::slotPlay()
{
    // m_currentChord starts at 0 and is set only to checked indices, so the lookup stays within
    // the table.
    slotPlayChord(m_chordSampleFiles.at(m_currentChord));
}

void ChordsMainPage::slotSetChordAndName(int index, const QString& name)
{
    // The chooser's -1 for an unknown name lands here and is dropped, leaving the current chord
    // and the view as they were.
    if (index < 0 || index >= chordCount)
        return;
    m_currentChord = index;
    m_chordView->setChord(index, m_chordFingerings.at(index), name);
    m_chordView->setSampleFiles(m_chordSampleFiles.at(index));
}

void ChordsMainPage::slotShowSettings()
{
    ChordsSettingsDialog dialog(this);
    connect(&dialog, &ChordsSettingsDialog::volumeChanged, this, &ChordsMainPage::slotVolumeChanged);
    connect(&dialog, &ChordsSettingsDialog::handChanged, this, &ChordsMainPage::slotHandChanged);
    // exec blocks until the dialog closes, and the connections end with the stack dialog.
    dialog.exec();
}

void ChordsMainPage::slotVolumeChanged()
{
    // Replays the current chord so the new volume is heard.
    slotPlay();
}

void ChordsMainPage::slotHandChanged()
{
    // The views read the hand setting each time they paint, so a repaint is all a change needs.
    m_chordView->update();
}

void ChordsMainPage::resizeEvent(QResizeEvent* event)
{
    BaseMainPage::resizeEvent(event);
}

} // namespace QMMusic
