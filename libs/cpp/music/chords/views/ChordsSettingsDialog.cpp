#include "music/chords/views/ChordsSettingsDialog.h"

#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/Label.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <QtGlobal>

namespace {

const char* const volumeKey = "KeyVolume";
const char* const leftHandKey = "KeyLeftHand";
const char* const dragContentKey = "KeyDragAndDropContent";

// How long the volume must rest after a change that is no drag before the
// new volume is played.
const int volumePauseMs = 250;

int volumeBandOf(int volume)
{
    if (volume <= 0)
        return 1;
    if (volume <= 30)
        return 2;
    if (volume <= 60)
        return 3;
    return 4;
}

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
    cancelButton->hide();
    connect(closeButton, &QPushButton::clicked, this, &ChordsSettingsDialog::slotSaveSettings);
    connect(cancelButton, &QPushButton::clicked, this, &ChordsSettingsDialog::reject);

    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    m_dragContentBox = new QComboBox;
    m_dragContentBox->addItem(tr("Images"));
    m_dragContentBox->addItem(tr("MIDI"));
    connect(m_dragContentBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ChordsSettingsDialog::slotDragAndDropContentChanged);

    m_volumeLabel = new QMWidgets::Label;
    m_volumeLabel->setObjectName("VolumeLabel");
    m_volumeLabel->setFixedSize(80, 80);
    m_volumeSlider = new QSlider(Qt::Horizontal);
    m_volumeSlider->setRange(0, 100);
    m_volumePause = new QTimer(this);
    m_volumePause->setSingleShot(true);
    m_volumePause->setInterval(volumePauseMs);
    connect(m_volumePause, &QTimer::timeout, this, &ChordsSettingsDialog::volumeChanged);
    connect(m_volumeSlider, &QSlider::sliderReleased, this, &ChordsSettingsDialog::slotSliderReleased);
    connect(m_volumeSlider, &QSlider::valueChanged, this, &ChordsSettingsDialog::slotVolumeValueChanged);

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

    auto* volumeRow = new QHBoxLayout;
    volumeRow->setSpacing(0);
    volumeRow->addWidget(m_volumeLabel);
    volumeRow->addWidget(m_volumeSlider);
    layout->addLayout(volumeRow);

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
    return qBound(0, QMWidgets::App::settingsValue(volumeKey, 60).toInt(), 100);
}

bool ChordsSettingsDialog::isLeftHand()
{
    return QMWidgets::App::settingsValue(leftHandKey, false).toBool();
}

int ChordsSettingsDialog::dragAndDropContent()
{
    return QMWidgets::App::settingsValue(dragContentKey, 0).toInt();
}

void ChordsSettingsDialog::slotSaveSettings()
{
    accept();
}

void ChordsSettingsDialog::slotLoadSettings()
{
    // Showing the stored values stores and plays nothing.
    const int stored = volume();
    slotSetVolumeLabel(stored);
    const bool sliderBlocked = m_volumeSlider->blockSignals(true);
    m_volumeSlider->setValue(stored);
    m_volumeSlider->blockSignals(sliderBlocked);
    const bool left = isLeftHand();
    m_leftHandButton->setChecked(left);
    m_rightHandButton->setChecked(!left);
    const bool boxBlocked = m_dragContentBox->blockSignals(true);
    m_dragContentBox->setCurrentIndex(dragAndDropContent() == 0 ? 0 : 1);
    m_dragContentBox->blockSignals(boxBlocked);
}

void ChordsSettingsDialog::slotLeftHandClicked(bool checked)
{
    m_leftHandButton->setChecked(checked);
    m_rightHandButton->setChecked(!checked);
    QMWidgets::App::setSettingsValue(leftHandKey, m_leftHandButton->isChecked());
    emit handChanged();
}

void ChordsSettingsDialog::slotRightHandClicked(bool checked)
{
    m_leftHandButton->setChecked(!checked);
    m_rightHandButton->setChecked(checked);
    QMWidgets::App::setSettingsValue(leftHandKey, m_leftHandButton->isChecked());
    emit handChanged();
}

void ChordsSettingsDialog::slotSliderReleased()
{
    m_volumePause->stop();
    QMWidgets::App::setSettingsValue(volumeKey, m_volumeSlider->value());
    emit volumeChanged();
}

void ChordsSettingsDialog::slotVolumeValueChanged(int value)
{
    slotSetVolumeLabel(value);
    QMWidgets::App::setSettingsValue(volumeKey, value);
    // A drag is heard when the handle is let go.
    if (!m_volumeSlider->isSliderDown())
        m_volumePause->start();
}

void ChordsSettingsDialog::slotSetVolumeLabel(int volume)
{
    const int band = volumeBandOf(volume);
    if (band == m_volumeBand)
        return;
    m_volumeBand = band;
    static const char* const pictures[4] = {":/Button_Volume.png", ":/Button_Volume_1.png", ":/Button_Volume_2.png",
                                            ":/Button_Volume_3.png"};
    m_volumeLabel->setPixmap(QPixmap(pictures[band - 1]));
    // Which picture is shown, for whoever inspects the dialog.
    m_volumeLabel->setProperty("pictureName", QString(pictures[band - 1]));
}

void ChordsSettingsDialog::slotShowNoSoundSolution()
{
    reject();
    QMWidgets::HelpDialog help(this);
    help.setWindowTitle(tr("No Sound?"));
    help.hideSkipButton();
    QString language = QMWidgets::App::instance() ? QMWidgets::App::instance()->language() : QString("en");
    if (language != "en" && language != "de" && language != "ru" && language != "fr")
        language = "en";
    const QString path = resourcesPath();
    help.addSlide(path + QString("SoundSettings1_%1.jpg").arg(language));
    help.addSlide(path + QString("SoundSettings2_%1.jpg").arg(language));
    help.exec();
}

void ChordsSettingsDialog::slotDragAndDropContentChanged(int index)
{
    QMWidgets::App::setSettingsValue(dragContentKey, index == 0 ? 0 : 1);
}

void ChordsSettingsDialog::showEvent(QShowEvent* event)
{
    slotLoadSettings();
    QDialog::showEvent(event);
}
