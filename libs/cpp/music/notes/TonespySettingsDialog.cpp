/*
 * The note-finder settings dialog for one instrument word. It holds a volume row, left- and
 * right-hand buttons, a clef pair shown only for guitar and bass, and a training group with the
 * fret range. Each change is written to the settings when it is made, so Close only accepts. The
 * instruments table supplies each word's fret count and range slot; the stored values are loaded
 * at construction and again on each show.
 */
#include "music/notes/TonespySettingsDialog.h"

#include "music/notes/FretboardRangeWidget.h"
#include "music/notes/StringsRangeWidget.h"
#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/VolumeRow.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

using RangeSlot = void (TonespySettingsDialog::*)(int, int);

// Per instrument: the frets its board shows and the slot storing its range.
// Every board draws positions from the range's first fret to the fret after
// its last, so the violin and viola, with eight positions, offer seven.
struct Instrument
{
    // The word the page passes in, compared as Latin-1.
    const char* word;
    // The fret count given to the range widget before the stored range is applied.
    int frets;
    // The slot that writes this instrument's range keys.
    RangeSlot store;
};

const Instrument instruments[] = {
    {"guitar", 22, &TonespySettingsDialog::slotGuitarRangeChanged},
    {"ukulele", 15, &TonespySettingsDialog::slotUkuleleRangeChanged},
    {"bass", 20, &TonespySettingsDialog::slotBassRangeChanged},
    {"mandolin", 17, &TonespySettingsDialog::slotMandolinRangeChanged},
    {"violin", 7, &TonespySettingsDialog::slotViolinRangeChanged},
    {"viola", 7, &TonespySettingsDialog::slotViolaRangeChanged},
    {"balalaika", 20, &TonespySettingsDialog::slotBalalaikaRangeChanged},
    {"banjo", 22, &TonespySettingsDialog::slotBanjoRangeChanged},
};

// Linear search; an unknown word such as "piano" gives nullptr, so no fret count, range slot or
// range load.
const Instrument* findInstrument(const QString& word)
{
    for (const Instrument& i : instruments)
        if (word == QLatin1String(i.word))
            return &i;
    return nullptr;
}

// The stored range of an instrument, through its getters.
QPair<int, int> storedRange(const QString& word)
{
    // Any other word falls through to the banjo, so callers check findInstrument first.
    if (word == "guitar")
        return {TonespySettingsDialog::minGuitarRange(), TonespySettingsDialog::maxGuitarRange()};
    if (word == "ukulele")
        return {TonespySettingsDialog::minUkuleleRange(), TonespySettingsDialog::maxUkuleleRange()};
    if (word == "bass")
        return {TonespySettingsDialog::minBassRange(), TonespySettingsDialog::maxBassRange()};
    if (word == "mandolin")
        return {TonespySettingsDialog::minMandolinRange(), TonespySettingsDialog::maxMandolinRange()};
    if (word == "violin")
        return {TonespySettingsDialog::minViolinRange(), TonespySettingsDialog::maxViolinRange()};
    if (word == "viola")
        return {TonespySettingsDialog::minViolaRange(), TonespySettingsDialog::maxViolaRange()};
    if (word == "balalaika")
        return {TonespySettingsDialog::minBalalaikaRange(), TonespySettingsDialog::maxBalalaikaRange()};
    return {TonespySettingsDialog::minBanjoRange(), TonespySettingsDialog::maxBanjoRange()};
}

void storeRange(const char* minKey, const char* maxKey, int left, int right)
{
    // Two separate writes, left then right.
    QMWidgets::App::setSettingsValue(QString::fromLatin1(minKey), left);
    QMWidgets::App::setSettingsValue(QString::fromLatin1(maxKey), right);
}

QPushButton* pairButton(const QString& name)
{
    // Flat and checkable; it gets its parent when the dialog's layout is installed.
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setObjectName(name);
    button->setCheckable(true);
    return button;
}

} // namespace

TonespySettingsDialog::TonespySettingsDialog(const QString& instrument, QWidget* parent)
    : QDialog(parent)
    , m_strInstrument(instrument)
{
    setObjectName("TonespySettingsDialog");
    // A dynamic property, which style sheet attribute selectors can match.
    setProperty("instrument", instrument);
    setMinimumWidth(300);
    setWindowTitle(tr("%1 Settings").arg(QCoreApplication::applicationName()));

    m_pCloseButton = new QPushButton(tr("Close"));
    m_pCloseButton->setObjectName("PushButton");
    // Close only accepts: every setting was already stored when it changed.
    connect(m_pCloseButton, &QPushButton::clicked, this, &TonespySettingsDialog::slotSaveSettings);

    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    // Every change is shown and stored, however it is made. The test note
    // follows once per gesture: when a drag ends, or with each change made
    // without holding the handle.
    m_pVolumeRow = new QMWidgets::VolumeRow(QMWidgets::VolumeRow::DragMode::StoredWhileHeld);
    // Forwarded signal to signal; the page connects it to playing the test note.
    connect(m_pVolumeRow, &QMWidgets::VolumeRow::volumeChanged, this, &TonespySettingsDialog::volumeChanged);

    m_pLeftHandButton = pairButton("LeftHandButton");
    m_pLeftHandButton->setToolTip(tr("Left-Handed"));
    m_pRightHandButton = pairButton("RightHandButton");
    m_pRightHandButton->setToolTip(tr("Right-Handed"));
    connect(m_pLeftHandButton, &QPushButton::clicked, this, &TonespySettingsDialog::slotLeftHandClicked);
    connect(m_pRightHandButton, &QPushButton::clicked, this, &TonespySettingsDialog::slotRightHandClicked);
    // The hand buttons are built and wired but hidden.
    m_pLeftHandButton->hide();
    m_pRightHandButton->hide();

    m_pTreble8ClefButton = pairButton("TrebleClef8Button");
    m_pTrebleClefButton = pairButton("TrebleClefButton");
    connect(m_pTreble8ClefButton, &QPushButton::clicked, this, &TonespySettingsDialog::slotTreble8ClefClicked);
    connect(m_pTrebleClefButton, &QPushButton::clicked, this, &TonespySettingsDialog::slotTrebleClefClicked);

    auto* clefRow = new QHBoxLayout;
    clefRow->setSpacing(0);
    clefRow->setContentsMargins(0, 0, 0, 0);
    clefRow->addStretch(1);
    // A caption goes before the clef pair only for guitar and bass.
    if (instrument == "guitar")
        clefRow->addWidget(new QLabel(tr("Guitar:")));
    else if (instrument == "bass")
        clefRow->addWidget(new QLabel(tr("Bass Guitar:")));
    clefRow->addWidget(m_pTreble8ClefButton);
    clefRow->addWidget(m_pTrebleClefButton);
    clefRow->addStretch(1);

    auto* handRow = new QHBoxLayout;
    handRow->setSpacing(0);
    handRow->setContentsMargins(0, 0, 0, 0);
    handRow->addStretch(1);
    handRow->addWidget(m_pLeftHandButton);
    handRow->addWidget(m_pRightHandButton);
    handRow->addStretch(1);

    auto* training = new QGroupBox(tr("Training"));
    m_pFretRange = new FretboardRangeWidget(instrument);
    m_pStringsRange = new StringsRangeWidget;
    m_pStringsRange->hide();

    if (const Instrument* i = findInstrument(instrument)) {
        // Set before slotLoadSettings runs, because setPositions clamps to the visible frets.
        m_pFretRange->setFretsCount(i->frets);
        // Connects to the slot pointer from the table, so each instrument writes only its own
        // keys.
        connect(m_pFretRange, &FretboardRangeWidget::postionsChanged, this, i->store);
    }
    if (instrument == "guitar") {
        m_pTreble8ClefButton->setToolTip(tr("Vocal Tenor Clef"));
        m_pTrebleClefButton->setToolTip(tr("Treble Clef"));
    } else if (instrument == "bass") {
        m_pTreble8ClefButton->setToolTip(tr("Octave Down Bass Clef"));
        m_pTrebleClefButton->setToolTip(tr("Bass Clef"));
    } else {
        m_pTreble8ClefButton->hide();
        m_pTrebleClefButton->hide();
    }

    auto* trainingLayout = new QVBoxLayout;
    trainingLayout->setContentsMargins(10, 10, 10, 10);
    trainingLayout->setSpacing(5);
    trainingLayout->addWidget(m_pFretRange);
    trainingLayout->addWidget(m_pStringsRange);
    training->setLayout(trainingLayout);
    // An application name containing "Piano" hides the whole training group.
    if (QCoreApplication::applicationName().contains("Piano"))
        training->hide();

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_pCloseButton);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(new QLabel(tr("Settings")));
    layout->addLayout(handRow);
    layout->addLayout(clefRow);
    layout->addWidget(m_pVolumeRow);
    layout->addWidget(training);
    layout->addLayout(buttonRow);
    // Never narrower than the fret row with its numbers: squeezed, the
    // numbers would cover the last frets.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    setLayout(layout);

    // Loaded here and again in showEvent.
    slotLoadSettings();
}

void TonespySettingsDialog::slotSaveSettings()
{
    accept();
}

void TonespySettingsDialog::slotLoadSettings()
{
    // Focus goes to Close, so no other control takes it first.
    m_pCloseButton->setFocus(Qt::OtherFocusReason);
    // The range goes straight back to the store, kept on the frets shown.
    if (findInstrument(m_strInstrument)) {
        const QPair<int, int> range = storedRange(m_strInstrument);
        // setPositions emits postionsChanged, and the connected slot writes the clamped range
        // back: a stored guitar range of 0 to 30 is stored again within the 22 frets.
        m_pFretRange->setPositions(range.first, range.second);
    }
    // Showing the stored volume is no change of it: nothing stored, no note.
    m_pVolumeRow->showVolume(volume());
    m_pLeftHandButton->setChecked(isLeftHand());
    m_pRightHandButton->setChecked(!isLeftHand());
    m_pTreble8ClefButton->setChecked(isClef8());
    m_pTrebleClefButton->setChecked(!isClef8());
}

void TonespySettingsDialog::slotLeftHandClicked(bool checked)
{
    // Keeps the pair exclusive: clicking a checked left button unchecks it, which checks the right
    // one.
    m_pLeftHandButton->setChecked(checked);
    m_pRightHandButton->setChecked(!checked);
    // Stored from the button's state after the update, not from the click argument.
    QMWidgets::App::setSettingsValue("KeyLeftHand", m_pLeftHandButton->isChecked());
    emit handChanged();
}

void TonespySettingsDialog::slotRightHandClicked(bool checked)
{
    m_pLeftHandButton->setChecked(!checked);
    m_pRightHandButton->setChecked(checked);
    QMWidgets::App::setSettingsValue("KeyLeftHand", m_pLeftHandButton->isChecked());
    emit handChanged();
}

void TonespySettingsDialog::slotTreble8ClefClicked(bool checked)
{
    m_pTreble8ClefButton->setChecked(checked);
    m_pTrebleClefButton->setChecked(!checked);
    // The clef setting is always the octave button's state, whichever button was clicked.
    QMWidgets::App::setSettingsValue("KeyClef8", m_pTreble8ClefButton->isChecked());
    emit clefChanged();
}

void TonespySettingsDialog::slotTrebleClefClicked(bool checked)
{
    m_pTrebleClefButton->setChecked(checked);
    m_pTreble8ClefButton->setChecked(!checked);
    QMWidgets::App::setSettingsValue("KeyClef8", m_pTreble8ClefButton->isChecked());
    emit clefChanged();
}

void TonespySettingsDialog::slotSliderReleased()
{
    m_pVolumeRow->keep();
}

void TonespySettingsDialog::slotSetVolumeLabel(int value)
{
    m_pVolumeRow->showPicture(value);
}

void TonespySettingsDialog::slotGuitarRangeChanged(int left, int right)
{
    // These keys must match the getters' keys, or the stored range is never read back.
    storeRange("keyMinGuitarRange", "keyMaxGuitarRange", left, right);
}

void TonespySettingsDialog::slotUkuleleRangeChanged(int left, int right)
{
    storeRange("keyMinUkuleleRange", "keyMaxUkuleleRange", left, right);
}

void TonespySettingsDialog::slotBassRangeChanged(int left, int right)
{
    storeRange("keyMinBassRange", "keyMaxBassRange", left, right);
}

void TonespySettingsDialog::slotMandolinRangeChanged(int left, int right)
{
    storeRange("keyMinMandolinRange", "keyMaxMandolinRange", left, right);
}

void TonespySettingsDialog::slotViolinRangeChanged(int left, int right)
{
    storeRange("keyMinViolinRange", "keyMaxViolinRange", left, right);
}

void TonespySettingsDialog::slotViolaRangeChanged(int left, int right)
{
    storeRange("keyMinViolaRange", "keyMaxViolaRange", left, right);
}

void TonespySettingsDialog::slotBanjoRangeChanged(int left, int right)
{
    storeRange("keyMinBanjoRange", "keyMaxBanjoRange", left, right);
}

void TonespySettingsDialog::slotBalalaikaRangeChanged(int left, int right)
{
    storeRange("keyMinBalalaikaRange", "keyMaxBalalaikaRange", left, right);
}

void TonespySettingsDialog::slotShowNoSoundSolution()
{
    // The dialog is closed first, and the help is then shown with it as parent.
    reject();
    QMWidgets::showNoSoundHelp(this, tr("No Sound?"), true);
}

void TonespySettingsDialog::slotOrientationChanged(Qt::ScreenOrientation)
{
    // With no orientation widget there is nothing to show or hide.
    if (!m_pOrientationWidget)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Shown only when the primary screen is taller than 400 pixels; no screen hides it.
    m_pOrientationWidget->setVisible(screen && screen->size().height() > 400);
}

void TonespySettingsDialog::showEvent(QShowEvent* event)
{
    // Reloads before showing, so a reopened dialog shows values changed since it was built.
    slotLoadSettings();
    QDialog::showEvent(event);
}

} // namespace QMMusic
