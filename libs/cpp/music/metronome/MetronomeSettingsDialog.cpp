/*
 * Implements the volume dialog: a slider from 0 to 100 beside a picture for the volume level,
 * backed by the application setting under volumeKey. Settings are loaded at construction and again
 * on every show, with the slider's signals blocked. Each later change of the slider is stored,
 * announced by volumeChanged and shown in the picture. Close only accepts, since changes are
 * already stored by then.
 */
#include "music/metronome/MetronomeSettingsDialog.h"

#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/KitHelpers.h"
#include "widgets/Label.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

const char* const volumeKey = "KeyVolume";

// Maps a volume to a picture number from 1 to 4: 0 or below gives 1, 1 to 30 gives 2, 31 to 60
// gives 3, and above 60 gives 4. For example, the default 40 gives 3.
int volumeLevel(int volume)
{
    if (volume < 1)
        return 1;
    if (volume <= 30)
        return 2;
    if (volume <= 60)
        return 3;
    return 4;
}

QString resourcesPath()
{
    // Without an App instance, falls back to a Resources folder beside the executable.
    if (QMWidgets::App* app = QMWidgets::App::instance())
        return app->resourcesPath();
    return QCoreApplication::applicationDirPath() + "/Resources/";
}

} // namespace

MetronomeSettingsDialog::MetronomeSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("MetronomeSettingsDialog");
    setMinimumWidth(300);
    setWindowTitle(tr("%1 Settings").arg(QCoreApplication::applicationName()));

    auto* closeButton = new QPushButton(tr("Close"));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    closeButton->setObjectName("PushButton");
    cancelButton->setObjectName("PushButton");
    // Only Close is shown; the hidden Cancel would reject.
    cancelButton->hide();
    connect(closeButton, &QPushButton::clicked, this, &MetronomeSettingsDialog::slotSaveSettings);
    connect(cancelButton, &QPushButton::clicked, this, &MetronomeSettingsDialog::reject);

    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    m_volumeIcon = new QMWidgets::Label;
    m_volumeIcon->setFixedSize(80, 80);
    m_volumeIcon->setObjectName("VolumeLabel");
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, 100);

    // Every change of the value is kept and heard, whether the handle is
    // dragged, the groove clicked, a key pressed or the wheel turned.
    connect(m_slider, &QSlider::valueChanged, this, &MetronomeSettingsDialog::slotValueChanged);

    QMWidgets::initPushButton(closeButton);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(new QLabel(tr("Settings")));
    auto* volumeRow = new QHBoxLayout;
    volumeRow->setSpacing(0);
    volumeRow->addWidget(m_volumeIcon);
    volumeRow->addWidget(m_slider);
    layout->addLayout(volumeRow);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addWidget(cancelButton);
    buttonsRow->addWidget(closeButton);
    layout->addLayout(buttonsRow);
    setLayout(layout);

    slotLoadSettings();
}

int MetronomeSettingsDialog::volume()
{
    // The default 40 and the range 0 to 100 are passed to settingsInt.
    return QMWidgets::App::settingsInt(volumeKey, 40, 0, 100);
}

void MetronomeSettingsDialog::slotSaveSettings()
{
    accept();
}

void MetronomeSettingsDialog::slotLoadSettings()
{
    const int stored = volume();
    slotSetVolumeLabel(stored);
    // Signals are blocked so that loading writes nothing back and emits no volumeChanged; the
    // previous blocking state is restored afterwards.
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setValue(stored);
    m_slider->blockSignals(blocked);
}

void MetronomeSettingsDialog::slotSliderReleased()
{
    QMWidgets::App::setSettingsValue(volumeKey, m_slider->value());
    emit volumeChanged();
}

void MetronomeSettingsDialog::slotValueChanged(int value)
{
    // Every value change, not only a release, is stored and announced.
    slotSliderReleased();
    slotSetVolumeLabel(value);
}

void MetronomeSettingsDialog::slotSetVolumeLabel(int volume)
{
    const int level = volumeLevel(volume);
    // Nothing is redrawn while the level stays the same; for example, moving from 35 to 55 keeps
    // picture 3.
    if (level == m_iconLevel)
        return;
    m_iconLevel = level;
    static const char* const pictures[4] = {":/Button_Volume.png", ":/Button_Volume_1.png", ":/Button_Volume_2.png",
                                            ":/Button_Volume_3.png"};
    // The level runs from 1 to 4, so level minus 1 indexes the four pictures.
    m_volumeIcon->setPixmap(QPixmap(pictures[level - 1]));
    // Which picture is shown, for whoever inspects the dialog.
    m_volumeIcon->setProperty("pictureName", QString(pictures[level - 1]));
}

void MetronomeSettingsDialog::slotShowNoSoundSolution()
{
    // Closes the settings first; the help dialog then runs modally on its own.
    reject();
    QMWidgets::HelpDialog help(this);
    help.setWindowTitle(tr("No Sound?"));
    help.hideSkipButton();
    QString language = QMWidgets::App::instance() ? QMWidgets::App::instance()->language() : QString("en");
    // Slides are looked up for en, de and ru only; any other language, or no App instance, uses
    // English.
    if (language != "en" && language != "de" && language != "ru")
        language = "en";
    const QString path = resourcesPath();
    help.addSlide(path + QString("SoundSettings1_%1.jpg").arg(language));
    help.addSlide(path + QString("SoundSettings2_%1.jpg").arg(language));
    help.exec();
}

void MetronomeSettingsDialog::showEvent(QShowEvent* event)
{
    slotLoadSettings();
    QDialog::showEvent(event);
}

} // namespace QMMusic
