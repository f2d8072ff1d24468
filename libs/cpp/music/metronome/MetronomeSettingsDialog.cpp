#include "music/metronome/MetronomeSettingsDialog.h"

#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/KitHelpers.h"
#include "widgets/VolumeRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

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
    cancelButton->hide();
    connect(closeButton, &QPushButton::clicked, this, &MetronomeSettingsDialog::slotSaveSettings);
    connect(cancelButton, &QPushButton::clicked, this, &MetronomeSettingsDialog::reject);

    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    // Every change of the value is kept and heard, whether the handle is
    // dragged, the groove clicked, a key pressed or the wheel turned.
    m_volumeRow = new QMWidgets::VolumeRow(QMWidgets::VolumeRow::DragMode::KeptEveryStep);
    connect(m_volumeRow, &QMWidgets::VolumeRow::volumeChanged, this, &MetronomeSettingsDialog::volumeChanged);

    QMWidgets::initPushButton(closeButton);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(15);
    layout->addWidget(new QLabel(tr("Settings")));
    layout->addWidget(m_volumeRow);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->addWidget(cancelButton);
    buttonsRow->addWidget(closeButton);
    layout->addLayout(buttonsRow);
    setLayout(layout);

    slotLoadSettings();
}

int MetronomeSettingsDialog::volume()
{
    return QMWidgets::App::settingsInt("KeyVolume", 40, 0, 100);
}

void MetronomeSettingsDialog::slotSaveSettings()
{
    accept();
}

void MetronomeSettingsDialog::slotLoadSettings()
{
    m_volumeRow->showVolume(volume());
}

void MetronomeSettingsDialog::slotSliderReleased()
{
    m_volumeRow->keep();
}

void MetronomeSettingsDialog::slotSetVolumeLabel(int volume)
{
    m_volumeRow->showPicture(volume);
}

void MetronomeSettingsDialog::slotShowNoSoundSolution()
{
    reject();
    QMWidgets::showNoSoundHelp(this, tr("No Sound?"));
}

void MetronomeSettingsDialog::showEvent(QShowEvent* event)
{
    slotLoadSettings();
    QDialog::showEvent(event);
}

} // namespace QMMusic
