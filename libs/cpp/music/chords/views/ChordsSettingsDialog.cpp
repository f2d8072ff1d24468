/*
 * Shows and stores the chord pages' settings: the hand, the volume and the drag-and-drop content,
 * each under its own key in the app's settings. The static getters read those keys with defaults,
 * so views and pages can ask without a dialog. The dialog writes the hand and drag content on each
 * change and forwards the volume row's announcements as volumeChanged. Widgets are loaded on
 * construction and again on every show, and loading stores and announces nothing.
 */
#include "music/chords/views/ChordsSettingsDialog.h"

#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/VolumeRow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

const char* const volumeKey = "KeyVolume";
const char* const leftHandKey = "KeyLeftHand";
const char* const dragContentKey = "KeyDragAndDropContent";

// How long the volume must rest after a change that is no drag before the
// new volume is played.
const int volumePauseMs = 250;

// Uses the same fallback as the page when no App exists.
QString resourcesPath()
{
    if (QMWidgets::App* app = QMWidgets::App::instance())
        return app->resourcesPath();
    return QCoreApplication::applicationDirPath() + "/Resources/";
}

} // namespace

ChordsSettingsDialog::ChordsSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("ChordsSettingsDialog");
    setMinimumWidth(300);
    setWindowTitle(tr("%1 Settings").arg(QCoreApplication::applicationName()));

    auto* closeButton = new QPushButton(tr("Close"));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    closeButton->setObjectName("PushButton");
    cancelButton->setObjectName("PushButton");
    // With Cancel hidden, Close is the button that ends the dialog; it accepts, and every setting
    // has already been stored by then.
    cancelButton->hide();
    connect(closeButton, &QPushButton::clicked, this, &ChordsSettingsDialog::slotSaveSettings);
    connect(cancelButton, &QPushButton::clicked, this, &ChordsSettingsDialog::reject);

    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    m_dragContentBox = new QComboBox;
    m_dragContentBox->addItem(tr("Images"));
    m_dragContentBox->addItem(tr("MIDI"));
    // currentIndexChanged has overloads, so QOverload picks the int form.
    connect(m_dragContentBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ChordsSettingsDialog::slotDragAndDropContentChanged);

    // A drag is heard when the handle is let go.
    m_volumeRow = new QMWidgets::VolumeRow(QMWidgets::VolumeRow::DragMode::StoredWhileHeld);
    m_volumeRow->setAnnouncePause(volumePauseMs);
    connect(m_volumeRow, &QMWidgets::VolumeRow::volumeChanged, this, &ChordsSettingsDialog::volumeChanged);

    m_leftHandButton = new QPushButton;
    m_rightHandButton = new QPushButton;
    m_leftHandButton->setObjectName("LeftHandButton");
    m_rightHandButton->setObjectName("RightHandButton");
    m_leftHandButton->setToolTip(tr("Left-Handed"));
    m_rightHandButton->setToolTip(tr("Right-Handed"));
    for (QPushButton* button : {m_leftHandButton, m_rightHandButton}) {
        button->setFlat(true);
        button->setCheckable(true);
    }
    connect(m_leftHandButton, &QPushButton::clicked, this, &ChordsSettingsDialog::slotLeftHandClicked);
    connect(m_rightHandButton, &QPushButton::clicked, this, &ChordsSettingsDialog::slotRightHandClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(new QLabel(tr("Settings")));

    auto* handRow = new QHBoxLayout;
    handRow->setSpacing(0);
    handRow->setContentsMargins(0, 0, 0, 0);
    handRow->addStretch();
    handRow->addWidget(m_leftHandButton);
    handRow->addWidget(m_rightHandButton);
    handRow->addStretch();
    layout->addLayout(handRow);

    layout->addWidget(m_volumeRow);

    auto* dragRow = new QHBoxLayout;
    dragRow->addStretch();
    dragRow->addWidget(new QLabel(tr("Drag And Drop:")));
    dragRow->addWidget(m_dragContentBox);
    dragRow->addStretch();
    layout->addLayout(dragRow);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(closeButton);
    layout->addLayout(buttonRow);

    slotLoadSettings();
}

int ChordsSettingsDialog::volume()
{
    // The volume is 60 when none is stored and is clamped to 0 to 100, so a stored 140 reads as
    // 100.
    return qBound(0, QMWidgets::App::settingsValue(volumeKey, 60).toInt(), 100);
}

bool ChordsSettingsDialog::isLeftHand()
{
    // Right-handed unless set.
    return QMWidgets::App::settingsValue(leftHandKey, false).toBool();
}

int ChordsSettingsDialog::dragAndDropContent()
{
    // 0 means images. slotDragAndDropContentChanged stores only 0 or 1, and loading shows any
    // non-zero value as MIDI.
    return QMWidgets::App::settingsValue(dragContentKey, 0).toInt();
}

void ChordsSettingsDialog::slotSaveSettings()
{
    accept();
}

void ChordsSettingsDialog::slotLoadSettings()
{
    // Showing the stored values stores and plays nothing.
    m_volumeRow->showVolume(volume());
    const bool left = isLeftHand();
    m_leftHandButton->setChecked(left);
    m_rightHandButton->setChecked(!left);
    // blockSignals returns the previous state, which is restored so that an outer block stays in
    // force.
    const bool boxBlocked = m_dragContentBox->blockSignals(true);
    m_dragContentBox->setCurrentIndex(dragAndDropContent() == 0 ? 0 : 1);
    m_dragContentBox->blockSignals(boxBlocked);
}

// Keeps the two hand buttons opposite, so a click that unchecks Left checks Right and exactly one
// stays checked; the stored value follows Left.
void ChordsSettingsDialog::slotLeftHandClicked(bool checked)
{
    m_leftHandButton->setChecked(checked);
    m_rightHandButton->setChecked(!checked);
    QMWidgets::App::setSettingsValue(leftHandKey, m_leftHandButton->isChecked());
    emit handChanged();
}

void ChordsSettingsDialog::slotRightHandClicked(bool checked)
{
    // The same for Right: its state is inverted onto Left, and Left's state is what gets stored.
    m_leftHandButton->setChecked(!checked);
    m_rightHandButton->setChecked(checked);
    QMWidgets::App::setSettingsValue(leftHandKey, m_leftHandButton->isChecked());
    emit handChanged();
}

void ChordsSettingsDialog::slotSliderReleased()
{
    m_volumeRow->keep();
}

void ChordsSettingsDialog::slotSetVolumeLabel(int volume)
{
    m_volumeRow->showPicture(volume);
}

void ChordsSettingsDialog::slotShowNoSoundSolution()
{
    // The settings dialog is closed first, then the help dialog runs modally as this dialog's
    // child.
    reject();
    QMWidgets::HelpDialog help(this);
    help.setWindowTitle(tr("No Sound?"));
    help.hideSkipButton();
    QString language = QMWidgets::App::instance() ? QMWidgets::App::instance()->language() : QString("en");
    // Any language but en, de, ru and fr falls back to en for the slide images.
    if (language != "en" && language != "de" && language != "ru" && language != "fr")
        language = "en";
    const QString path = resourcesPath();
    help.addSlide(path + QString("SoundSettings1_%1.jpg").arg(language));
    help.addSlide(path + QString("SoundSettings2_%1.jpg").arg(language));
    help.exec();
}

void ChordsSettingsDialog::slotDragAndDropContentChanged(int index)
{
    // Any index but 0 is stored as 1.
    QMWidgets::App::setSettingsValue(dragContentKey, index == 0 ? 0 : 1);
}

void ChordsSettingsDialog::showEvent(QShowEvent* event)
{
    // Reloads on every show, so a dialog kept between shows picks up values changed elsewhere.
    slotLoadSettings();
    QDialog::showEvent(event);
}
