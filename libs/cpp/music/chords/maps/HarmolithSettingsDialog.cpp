/*
 * Builds the chord map settings dialog and provides static getters that read each setting from the
 * application store, each with a fallback. Every control writes its setting the moment it changes
 * and then emits the matching signal, so closing the dialog only accepts it. The constructor
 * builds and wires all controls and ends with slotLoadSettings, which showEvent runs again on
 * every show so the controls match the store. The instrument word given to the constructor picks
 * which of the six tuning groups is visible. Volume, hand and drag content are read through
 * ChordsSettingsDialog's getters, so both dialogs share those values.
 */
#include "music/chords/maps/HarmolithSettingsDialog.h"

#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/VolumeRow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

// Store keys written by the hand buttons and the drag content box.
const char* const leftHandKey = "KeyLeftHand";
const char* const dragContentKey = "KeyDragAndDropContent";

// How long the volume must rest after a change that is no drag before the
// new volume is played.
const int volumePauseMs = 250;

// Both arrays follow the Instrument order (Guitar 0 to Banjo 5), as does defaultTuningOf's switch;
// reordering one without the others pairs an instrument with the wrong key or word.
const char* const instrumentWords[] = {"guitar", "ukulele", "mandolin", "bass", "balalaika", "banjo"};
const char* const tuningKeys[] = {"KeyGuitarTuning",    "KeyUkuleleTuning",   "KeyMandolinTuning",
                                  "KeyBassTuning",      "KeyBalalaikaTuning", "KeyBanjoTuning"};

// The cases use plain numbers in the Instrument order because the enum is private to the class;
// any other index yields an empty name.
QString defaultTuningOf(int instrument)
{
    switch (instrument) {
    case 0:
        return GuitarChordsAdviser::defaultTuning();
    case 1:
        return UkuleleChordsAdviser::defaultTuning();
    case 2:
        return MandolinChordsAdviser::defaultTuning();
    case 3:
        return BassChordsAdviser::defaultTuning();
    case 4:
        return BalalaikaChordsAdviser::defaultTuning();
    case 5:
        return BanjoChordsAdviser::defaultTuning();
    }
    return QString();
}

} // namespace

// QMap keeps its keys sorted, so a chooser filled from keys() lists the tuning names
// alphabetically; an index outside the enum, such as -1, yields an empty table.
QMap<QString, QString> HarmolithSettingsDialog::tuningsOf(int instrument)
{
    switch (instrument) {
    case Guitar:
        return GuitarChordsAdviser::tunings();
    case Ukulele:
        return UkuleleChordsAdviser::tunings();
    case Mandolin:
        return MandolinChordsAdviser::tunings();
    case Bass:
        return BassChordsAdviser::tunings();
    case Balalaika:
        return BalalaikaChordsAdviser::tunings();
    case Banjo:
        return BanjoChordsAdviser::tunings();
    }
    return {};
}

// Returns the first instrument, in enum order, whose word occurs in the text, and the match is
// case-sensitive; "bass guitar" contains "guitar" at index 0 before "bass", so it yields Guitar.
// Text with none of the words yields -1.
int HarmolithSettingsDialog::instrumentOf(const QString& word)
{
    for (int i = 0; i < InstrumentCount; ++i)
        if (word.contains(QLatin1String(instrumentWords[i])))
            return i;
    return -1;
}

// The default is both the fallback for an empty store and the answer for a stored name missing
// from the instrument's table. The instrument must be 0 to 5, since tuningKeys is indexed
// unchecked.
QString HarmolithSettingsDialog::storedTuning(int instrument)
{
    const QString fallback = defaultTuningOf(instrument);
    const QString stored = QMWidgets::App::settingsValue(tuningKeys[instrument], fallback).toString();
    return tuningsOf(instrument).contains(stored) ? stored : fallback;
}

// Each public getter is storedTuning for one fixed instrument.
QString HarmolithSettingsDialog::guitarTuning() { return storedTuning(Guitar); }
QString HarmolithSettingsDialog::ukuleleTuning() { return storedTuning(Ukulele); }
QString HarmolithSettingsDialog::mandolinTuning() { return storedTuning(Mandolin); }
QString HarmolithSettingsDialog::bassTuning() { return storedTuning(Bass); }
QString HarmolithSettingsDialog::balalaikaTuning() { return storedTuning(Balalaika); }
QString HarmolithSettingsDialog::banjoTuning() { return storedTuning(Banjo); }

// The chord pages and the chord map pages share these three settings and
// their rules.
int HarmolithSettingsDialog::volume()
{
    return ChordsSettingsDialog::volume();
}

bool HarmolithSettingsDialog::isLeftHand()
{
    return ChordsSettingsDialog::isLeftHand();
}

int HarmolithSettingsDialog::dragAndDropContent()
{
    return ChordsSettingsDialog::dragAndDropContent();
}

// m_instrumentIndex is -1 when the word names none of the six instruments; the dialog then shows
// no tuning group and no hand buttons.
HarmolithSettingsDialog::HarmolithSettingsDialog(const QString& instrument, QWidget* parent)
    : QDialog(parent)
    , m_instrument(instrument)
    , m_instrumentIndex(instrumentOf(instrument))
{
    setObjectName("HarmolithSettingsDialog");
    setMinimumWidth(300);
    setWindowTitle(tr("%1 Settings").arg(QCoreApplication::applicationName()));

    // Kept for the interface; no setting stores a notes system.
    m_notesSystemBox = new QComboBox(this);
    m_notesSystemBox->addItem(tr("US"), 0);
    m_notesSystemBox->addItem(tr("German"), 1);
    m_notesSystemBox->addItem(tr("Italian"), 2);
    m_notesSystemBox->hide();

    // Parentless until handRow is added to the dialog's layout, which reparents them.
    m_leftHandButton = new QPushButton;
    m_rightHandButton = new QPushButton;

    using Slot = void (HarmolithSettingsDialog::*)();
    // One slot per instrument in enum order, so the chooser built at index i is wired to its own
    // instrument's slot.
    const Slot tuningSlots[] = {&HarmolithSettingsDialog::slotSetGuitarTuning,
                                &HarmolithSettingsDialog::slotSetUkuleleTuning,
                                &HarmolithSettingsDialog::slotSetMandolinTuning,
                                &HarmolithSettingsDialog::slotSetBassTuning,
                                &HarmolithSettingsDialog::slotSetBalalaikaTuning,
                                &HarmolithSettingsDialog::slotSetBanjoTuning};
    // All six groups are built even though only one is shown; the layout loop below adds every
    // box, so no entry of m_groups may stay null.
    for (int i = 0; i < InstrumentCount; ++i) {
        TuningGroup& group = m_groups[i];
        group.box = new QGroupBox(tr("Tuning"));
        group.chooser = new QComboBox;
        group.chooser->setObjectName("TuningComboBox");
        // Filling the chooser before connecting it keeps the initial move to the first name from
        // running tuningChosen and writing the store.
        group.chooser->addItems(tuningsOf(i).keys());
        group.notes = new QLabel;
        group.notes->setObjectName("TuningLabel");
        connect(group.chooser, &QComboBox::currentTextChanged, this, tuningSlots[i]);
        auto* column = new QVBoxLayout(group.box);
        column->addStretch(1);
        column->addWidget(group.chooser, 0, Qt::AlignHCenter);
        column->addWidget(group.notes);
        auto* sound = new QPushButton;
        sound->setObjectName("TuningSoundButton");
        // A layout inside the label puts the sound button at the label's right edge, over the
        // notes text.
        auto* inLabel = new QHBoxLayout(group.notes);
        inLabel->setContentsMargins(0, 0, 0, 0);
        inLabel->setSpacing(0);
        inLabel->addStretch(1);
        inLabel->addWidget(sound);
        // Forwarded straight to volumeChanged, so a click on the sound button makes listeners play
        // at the stored volume.
        connect(sound, &QPushButton::clicked, this, &HarmolithSettingsDialog::volumeChanged);
        // Hidden widgets take no room in a layout, so only the dialog's own instrument occupies
        // space.
        if (i != m_instrumentIndex) {
            group.box->hide();
            group.chooser->hide();
            group.notes->hide();
        }
    }

    // The index is what gets stored: 0 for images and 1 for MIDI.
    m_dragContentBox = new QComboBox;
    m_dragContentBox->setObjectName("DropComboBox");
    m_dragContentBox->addItem(tr("Images"));
    m_dragContentBox->addItem(tr("MIDI"));
    connect(m_dragContentBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &HarmolithSettingsDialog::slotDragAndDropContentChanged);

    auto* closeButton = new QPushButton(tr("Close"));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    closeButton->setObjectName("PushButton");
    cancelButton->setObjectName("PushButton");
    // Cancel stays hidden; Close only accepts, because every setting is already stored.
    cancelButton->hide();
    connect(closeButton, &QPushButton::clicked, this, &HarmolithSettingsDialog::slotSaveSettings);
    connect(cancelButton, &QPushButton::clicked, this, &HarmolithSettingsDialog::reject);

    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    // A drag is heard when the handle is let go.
    m_volumeRow = new QMWidgets::VolumeRow(QMWidgets::VolumeRow::DragMode::StoredWhileHeld);
    m_volumeRow->setAnnouncePause(volumePauseMs);
    connect(m_volumeRow, &QMWidgets::VolumeRow::volumeChanged, this, &HarmolithSettingsDialog::volumeChanged);

    connect(m_leftHandButton, &QPushButton::clicked, this, &HarmolithSettingsDialog::slotLeftHandClicked);
    connect(m_rightHandButton, &QPushButton::clicked, this, &HarmolithSettingsDialog::slotRightHandClicked);
    // The two buttons are kept mutually exclusive by the click slots rather than by a button
    // group.
    for (QPushButton* button : {m_leftHandButton, m_rightHandButton}) {
        button->setFlat(true);
        button->setCheckable(true);
    }
    m_leftHandButton->setToolTip(tr("Left-Handed"));
    m_rightHandButton->setToolTip(tr("Right-Handed"));
    m_leftHandButton->setObjectName("LeftHandButton");
    m_rightHandButton->setObjectName("RightHandButton");
    // Without an instrument, hand-drawn diagrams do not apply.
    if (m_instrumentIndex < 0) {
        m_leftHandButton->hide();
        m_rightHandButton->hide();
    }

    // Top to bottom: title, hand buttons, volume, the tuning boxes (at most one visible), drag
    // content, then the buttons.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(new QLabel(tr("Settings")));

    auto* handRow = new QHBoxLayout;
    handRow->setContentsMargins(0, 0, 0, 0);
    handRow->setSpacing(0);
    handRow->addStretch(1);
    handRow->addWidget(m_leftHandButton);
    handRow->addWidget(m_rightHandButton);
    handRow->addStretch(1);
    layout->addLayout(handRow);

    layout->addWidget(m_volumeRow);

    for (const TuningGroup& group : m_groups)
        layout->addWidget(group.box);

    auto* dragRow = new QHBoxLayout;
    dragRow->addStretch(1);
    dragRow->addWidget(new QLabel(tr("Drag And Drop:")));
    dragRow->addWidget(m_dragContentBox);
    dragRow->addStretch(1);
    layout->addLayout(dragRow);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(closeButton);
    layout->addLayout(buttonRow);

    // Must run last, because it touches the volume row, both hand buttons, the groups and the drag
    // box.
    slotLoadSettings();
}

void HarmolithSettingsDialog::slotSaveSettings()
{
    accept();
}

// Sets every control from the store; the constructor calls it, and showEvent calls it again on
// every show.
void HarmolithSettingsDialog::slotLoadSettings()
{
    // Showing the stored volume and drag content stores and plays nothing.
    m_volumeRow->showVolume(volume());

    const bool left = isLeftHand();
    m_leftHandButton->setChecked(left);
    m_rightHandButton->setChecked(!left);

    // Moving the chooser to the stored tuning runs its slot, which stores
    // the name: the default becomes a stored value the first time.
    QString tuning;
    // When the stored name already equals the chooser's text, setCurrentText emits nothing, so no
    // store write or signal follows; this is why the notes are filled explicitly at the end.
    if (m_instrumentIndex >= 0) {
        tuning = storedTuning(m_instrumentIndex);
        m_groups[m_instrumentIndex].chooser->setCurrentText(tuning);
    }

    // blockSignals returns the previous state, which is restored so a caller's own blocking is not
    // lifted.
    const bool boxBlocked = m_dragContentBox->blockSignals(true);
    // Any stored value other than 0 shows MIDI.
    m_dragContentBox->setCurrentIndex(dragAndDropContent() == 0 ? 0 : 1);
    m_dragContentBox->blockSignals(boxBlocked);

    // With no instrument, tuning stays empty and showTuningNotes returns at once.
    showTuningNotes(tuning);
}

void HarmolithSettingsDialog::showTuningNotes(const QString& name)
{
    if (m_instrumentIndex < 0)
        return;
    const QString notes = tuningsOf(m_instrumentIndex).value(name);
    // The notes go in as rich text, as a centered second-level heading.
    m_groups[m_instrumentIndex].notes->setText("<H2><CENTER>" + notes + "</CENTER></H2>");
}

// A checkable button toggles before clicked fires, so clicking the checked left button passes
// false: right becomes checked and false is stored. Either button therefore switches the hand on
// every click.
void HarmolithSettingsDialog::slotLeftHandClicked(bool checked)
{
    m_leftHandButton->setChecked(checked);
    m_rightHandButton->setChecked(!checked);
    // The stored value is read from the buttons after both are set.
    QMWidgets::App::setSettingsValue(leftHandKey, m_leftHandButton->isChecked());
    emit handChanged();
}

void HarmolithSettingsDialog::slotRightHandClicked(bool checked)
{
    m_rightHandButton->setChecked(checked);
    m_leftHandButton->setChecked(!checked);
    QMWidgets::App::setSettingsValue(leftHandKey, m_leftHandButton->isChecked());
    emit handChanged();
}

void HarmolithSettingsDialog::slotSliderReleased()
{
    m_volumeRow->keep();
}

void HarmolithSettingsDialog::slotSetVolumeLabel(int volume)
{
    m_volumeRow->showPicture(volume);
}

void HarmolithSettingsDialog::slotSetNotesSystem(int) {}

// Order matters: the store is written before the signal, so a receiver that calls guitarTuning()
// or a sibling getter already sees the new name.
void HarmolithSettingsDialog::tuningChosen(int instrument)
{
    // The notes label updated is always that of m_instrumentIndex, which is the only chooser
    // shown.
    const QString name = m_groups[instrument].chooser->currentText();
    showTuningNotes(name);
    QMWidgets::App::setSettingsValue(tuningKeys[instrument], name);
    switch (instrument) {
    case Guitar:
        emit guitarTuningChanged(name);
        break;
    case Ukulele:
        emit ukuleleTuningChanged(name);
        break;
    case Mandolin:
        emit mandolinTuningChanged(name);
        break;
    case Bass:
        emit bassTuningChanged(name);
        break;
    case Balalaika:
        emit balalaikaTuningChanged(name);
        break;
    case Banjo:
        emit banjoTuningChanged(name);
        break;
    }
}

void HarmolithSettingsDialog::slotSetGuitarTuning() { tuningChosen(Guitar); }
void HarmolithSettingsDialog::slotSetUkuleleTuning() { tuningChosen(Ukulele); }
void HarmolithSettingsDialog::slotSetMandolinTuning() { tuningChosen(Mandolin); }
void HarmolithSettingsDialog::slotSetBanjoTuning() { tuningChosen(Banjo); }
void HarmolithSettingsDialog::slotSetBassTuning() { tuningChosen(Bass); }
void HarmolithSettingsDialog::slotSetBalalaikaTuning() { tuningChosen(Balalaika); }

// Rejecting first hides the dialog, but it still exists and so can parent the help.
void HarmolithSettingsDialog::slotShowNoSoundSolution()
{
    reject();
    QMWidgets::showNoSoundHelp(this, tr("No Sound?"), true);
}

// The combo index is stored as it stands: 0 for images, 1 for MIDI.
void HarmolithSettingsDialog::slotDragAndDropContentChanged(int index)
{
    QMWidgets::App::setSettingsValue(dragContentKey, index);
}

// Reloads before the base class shows the dialog, so values changed elsewhere while it was hidden
// are on screen from the first frame.
void HarmolithSettingsDialog::showEvent(QShowEvent* event)
{
    slotLoadSettings();
    QDialog::showEvent(event);
}

} // namespace QMMusic
