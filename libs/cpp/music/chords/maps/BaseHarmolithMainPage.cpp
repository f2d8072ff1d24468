/*
 * Builds and drives a chord map page. The combos and the fret strip pick a chord and a position,
 * and slotChordChanged turns them into a type code and asks ChordsExpert for the notes and name.
 * It then asks the adviser for fingerings and pushes them into ChordsModel and the caption. Until
 * a subclass calls setAdviser, the list stays empty and playback does nothing. Tuning changes from
 * the settings dialog reach the adviser through slotSetTuning, and a click on a diagram plays its
 * notes from per-note sample files.
 */
#include "music/chords/maps/BaseHarmolithMainPage.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/knowledge/ChordsExpert.h"
#include "music/chords/maps/ChordsModel.h"
#include "music/chords/maps/HarmolithDelegate.h"
#include "music/chords/maps/HarmolithFretboard.h"
#include "music/chords/maps/HarmolithInversions.h"
#include "music/chords/maps/HarmolithListView.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"
#include "widgets/App.h"
#include "widgets/PromoMenuBar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace QMMusic {

BaseHarmolithMainPage::BaseHarmolithMainPage(const QString& instrument, QWidget* parent)
    : BaseMainPage(parent)
    , m_instrument(instrument)
{
    setObjectName("MainPage");
    if (QMWidgets::App* app = QMWidgets::App::instance())
        m_resourcesPath = app->resourcesPath();

    m_chordsExpert = new ChordsExpert(this);
    // A word containing "piano" in any case gets the inversion buttons, and any other word gets a
    // fretboard that is told its instrument. From here on both are used only through the
    // HarmolithFretboardBase interface.
    if (instrument.toLower().contains(QLatin1String("piano"))) {
        m_fretStrip = new HarmolithInversions;
    } else {
        auto* fretboard = new HarmolithFretboard;
        fretboard->setInstrument(instrument);
        m_fretStrip = fretboard;
    }

    m_rootCombo = new QComboBox;
    m_familyCombo = new QComboBox;
    m_extensionCombo = new QComboBox;
    for (QComboBox* combo : {m_rootCombo, m_familyCombo, m_extensionCombo})
        combo->setObjectName("NotesCombo");

    m_settingsButton = new QPushButton;
    m_settingsButton->setFlat(true);
    m_settingsButton->setObjectName("SettingsButton");
    m_settingsButton->setFixedSize(32, 32);
    promoMenuBar()->addWidget(m_settingsButton);
    connect(m_settingsButton, &QPushButton::clicked, this, &BaseHarmolithMainPage::slotShowSettings);

    // Each item carries data apart from its text, and slotChordChanged reads the data rather than
    // the index. For C the root combo's index is 0 but the root it passes on is 4, so rootIndex
    // and setRootIndex work in indices, not in these codes.
    static const struct
    {
        const char* text;
        int data;
    } roots[] = {{"C", 4},      {"C#/Db", 5}, {"D", 6},  {"D#/Eb", 7},  {"E", 8}, {"F", 9},
                 {"F#/Gb", 10}, {"G", 11},    {"G#/Ab", 0}, {"A", 1}, {"A#/Bb", 2}, {"B", 3}},
      families[] = {{"Maj", 0}, {"Min", 1}, {"Dim", 2}, {"Aug", 3}, {"Sus2", 4}, {"Sus4", 5}, {"5", 6}},
      extensions[] = {{"", 7}, {"6", 0}, {"7", 1}, {"9", 2}, {"11", 3}, {"13", 4}, {"Maj7", 5}, {"Add9", 6}};
    for (const auto& item : roots)
        m_rootCombo->addItem(QIcon(), QString::fromLatin1(item.text), item.data);
    for (const auto& item : families)
        m_familyCombo->addItem(QIcon(), QString::fromLatin1(item.text), item.data);
    for (const auto& item : extensions)
        m_extensionCombo->addItem(QIcon(), QString::fromLatin1(item.text), item.data);

    // These are connected only after every combo is filled. Filling emits currentIndexChanged, and
    // a refresh at that point would reach m_model and m_infoLabel before they are created.
    for (QComboBox* combo : {m_rootCombo, m_familyCombo, m_extensionCombo})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &BaseHarmolithMainPage::slotChordChanged);
    connect(m_fretStrip, &HarmolithFretboardBase::fretChanged, this, &BaseHarmolithMainPage::slotChordChanged);

    m_listView = new HarmolithListView;
    m_model = new ChordsModel(this);
    m_model->setInstrument(instrument);
    m_listView->setModel(m_model);
    m_listView->setItemDelegate(new HarmolithDelegate(this));
    m_listView->setFlow(QListView::LeftToRight);
    m_listView->setResizeMode(QListView::Adjust);
    m_listView->setWrapping(true);
    m_listView->setDragEnabled(true);
    m_listView->setDragDropMode(QAbstractItemView::DragOnly);

    m_infoLabel = new QLabel;
    m_infoLabel->setObjectName("InfoLabel");
    // The caption sits in a layout on the list view itself, pushed to the bottom by the stretch,
    // so it overlays the list instead of taking a row of the page.
    auto* listLayout = new QVBoxLayout(m_listView);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    listLayout->addStretch(1);
    listLayout->addWidget(m_infoLabel);

    connect(m_listView, &QListView::clicked, this, &BaseHarmolithMainPage::slotChordClicked);

    auto* comboRow = new QHBoxLayout;
    comboRow->setContentsMargins(0, 0, 0, 0);
    comboRow->setSpacing(3);
    comboRow->addStretch(1);
    comboRow->addWidget(m_rootCombo);
    comboRow->addWidget(m_familyCombo);
    comboRow->addWidget(m_extensionCombo);
    comboRow->addStretch(1);

    // This is left empty here, between the list and the strip; subclasses fill it through
    // extraLayout().
    m_extraLayout = new QVBoxLayout;

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(promoMenuBar());
    layout->addLayout(comboRow);
    layout->addWidget(m_listView);
    layout->addLayout(m_extraLayout);
    layout->addWidget(m_fretStrip);
    setLayout(layout);
}

void BaseHarmolithMainPage::setAdviser(BaseChordsAdviser* adviser)
{
    m_adviser = adviser;
    m_listView->setAdviser(adviser);
    m_listView->setInstrument(m_instrument);
}

// Data in range gives family * 8 plus the extension shifted by one modulo 8. Min (1) with the
// empty extension (7) gives 8 + 0 = 8, and Min with Maj7 (5) gives 8 + 6 = 14. Out-of-range data
// gives 0, the same code as Maj with the empty extension.
int BaseHarmolithMainPage::chordTypeCode(int family, int extension)
{
    if (family < 0 || family > 6 || extension < 0 || extension > 7)
        return 0;
    return family * 8 + (extension + 1) % 8;
}

// Only positions 1, 2 and 3 get st, nd and rd, and every other position takes th. A count of 1 at
// position 2 gives "1 chord (2nd position)" inside the heading tags.
QString BaseHarmolithMainPage::caption(int count, int position)
{
    const QString piece = count == 1 ? tr(" chord (") : tr(" chords (");
    const char* suffix = position == 1 ? "st" : position == 2 ? "nd" : position == 3 ? "rd" : "th";
    return "<H2><CENTER>" + QString::number(count) + piece + QString::number(position) + QLatin1String(suffix)
           + tr(" position)") + "</CENTER></H2>";
}

// These work in combo indices. A setter that changes the index emits currentIndexChanged and so
// refreshes the list.
int BaseHarmolithMainPage::rootIndex() const { return m_rootCombo->currentIndex(); }
int BaseHarmolithMainPage::familyIndex() const { return m_familyCombo->currentIndex(); }
int BaseHarmolithMainPage::extensionIndex() const { return m_extensionCombo->currentIndex(); }
void BaseHarmolithMainPage::setRootIndex(const int& index) { m_rootCombo->setCurrentIndex(index); }
void BaseHarmolithMainPage::setFamilyIndex(const int& index) { m_familyCombo->setCurrentIndex(index); }
void BaseHarmolithMainPage::setExtensionIndex(const int& index) { m_extensionCombo->setCurrentIndex(index); }
void BaseHarmolithMainPage::setFret(const int& position) { m_fretStrip->setFret(position); }

// This runs on any combo change, fret change, tuning change or hand change. Fingerings, name,
// model and caption are replaced together, so the caption's count matches the listed fingerings.
void BaseHarmolithMainPage::slotChordChanged()
{
    const int root = m_rootCombo->currentData().toInt();
    const int family = m_familyCombo->currentData().toInt();
    const int extension = m_extensionCombo->currentData().toInt();
    const int type = chordTypeCode(family, extension);
    const QString notes = m_chordsExpert->chordNotes(root, type);
    const QString name = m_chordsExpert->chordName(root, type);
    const int position = m_fretStrip->fret();
    // Without an adviser there is nothing to list.
    m_fingerings = m_adviser ? m_adviser->fingerings(position, notes) : QList<QVector<int>>();
    m_chordName = name;
    m_model->setFingerings(m_fingerings);
    m_model->setChordName(m_chordName);
    m_infoLabel->setText(caption(m_fingerings.size(), position));
}

// The value is split on '-' with empty parts kept. Only 3 to 7 parts reach the adviser, padded
// with empty strings to seven arguments, so "E-A-D-G-B-E" passes an empty seventh. Any other
// count, or a missing adviser, leaves the tuning as it is, but the list is refreshed either way.
void BaseHarmolithMainPage::slotSetTuning(const QString& name)
{
    const QMap<QString, QString> table = tunings();
    QStringList parts = table.value(name).split('-', Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (m_adviser && parts.size() >= 3 && parts.size() <= 7) {
        while (parts.size() < 7)
            parts.append(QString());
        m_adviser->setTuning(parts.at(0), parts.at(1), parts.at(2), parts.at(3), parts.at(4), parts.at(5),
                             parts.at(6));
    }
    slotChordChanged();
}

// The dialog is modal and lives on the stack, so its connections end when exec returns. All six
// tuning signals go to slotSetTuning, whichever instrument this page shows.
void BaseHarmolithMainPage::slotShowSettings()
{
    HarmolithSettingsDialog dialog(m_instrument, this);
    connect(&dialog, &HarmolithSettingsDialog::volumeChanged, this, &BaseHarmolithMainPage::slotVolumeChanged);
    connect(&dialog, &HarmolithSettingsDialog::handChanged, this, &BaseHarmolithMainPage::slotHandChanged);
    for (auto signal : {&HarmolithSettingsDialog::ukuleleTuningChanged, &HarmolithSettingsDialog::guitarTuningChanged,
                        &HarmolithSettingsDialog::mandolinTuningChanged, &HarmolithSettingsDialog::bassTuningChanged,
                        &HarmolithSettingsDialog::balalaikaTuningChanged, &HarmolithSettingsDialog::banjoTuningChanged})
        connect(&dialog, signal, this, &BaseHarmolithMainPage::slotSetTuning);
    dialog.exec();
}

void BaseHarmolithMainPage::slotVolumeChanged()
{
    slotPlay();
}

void BaseHarmolithMainPage::slotHandChanged()
{
    slotChordChanged();
}

// Every string is played open: a vector of zeros, one per string the adviser reports.
void BaseHarmolithMainPage::slotPlay()
{
    if (!m_adviser)
        return;
    slotPlayChord(QVector<int>(m_adviser->stringsCount(), 0));
}

// Each non-empty note name becomes a sample path with '#' spelled 'd', so "F#" gives resourcesPath
// + instrument + "_440_Fd.mp3". The current volume is applied before each note starts.
void BaseHarmolithMainPage::slotPlayChord(const QVector<int>& fingering)
{
    if (!m_adviser)
        return;
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    for (QString name : m_adviser->noteNamesOfFingering(fingering)) {
        if (name.isEmpty())
            continue;
        name.replace('#', 'd');
        pool->setVolume(HarmolithSettingsDialog::volume());
        pool->play(m_resourcesPath + m_instrument + "_440_" + name + ".mp3");
    }
}

void BaseHarmolithMainPage::slotChordClicked(const QModelIndex& index)
{
    slotPlayChord(index.data(ChordsModel::FingeringRole).value<QVector<int>>());
}

// Only the exact word "piano" skips this. Any other page's strip gets a height of width / 7.5, so
// a 750-pixel-wide page gives a 100-pixel strip.
void BaseHarmolithMainPage::resizeEvent(QResizeEvent* event)
{
    if (m_instrument != QLatin1String("piano"))
        m_fretStrip->setFixedHeight(int(event->size().width() / 7.5));
    BaseMainPage::resizeEvent(event);
}

} // namespace QMMusic
