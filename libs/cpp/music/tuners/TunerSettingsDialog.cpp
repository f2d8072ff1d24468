/*
 * Shows the tuners' volume dialog: a heading, a volume row, and a Close button next to a hidden
 * Cancel. The stored volume is loaded into the row when the dialog is built and again every time
 * it is shown. Each volumeChanged from the row is re-emitted as the dialog's own signal, so the
 * owner can play a test note. Close only accepts the dialog, because nothing is written in this
 * file; the row keeps its own value.
 */
#include "music/tuners/TunerSettingsDialog.h"

#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/VolumeRow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TunerSettingsDialog::TunerSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TunerSettingsDialog");
    setMinimumWidth(300);
    // For example, an application named Tuner gets the window title "Tuner Settings".
    setWindowTitle(tr("%1 Settings").arg(QCoreApplication::applicationName()));

    auto* closeButton = new QPushButton(tr("Close"));
    auto* cancelButton = new QPushButton(tr("Cancel"));
    closeButton->setObjectName("PushButton");
    cancelButton->setObjectName("PushButton");
    cancelButton->hide();
    // Close does not store anything itself; the value has already been kept by the row.
    connect(closeButton, &QPushButton::clicked, this, &TunerSettingsDialog::slotSaveSettings);
    connect(cancelButton, &QPushButton::clicked, this, &TunerSettingsDialog::reject);

    // A Tool window with only the system-menu hint, replacing the dialog's default flags.
    setWindowFlags(Qt::Tool | Qt::WindowSystemMenuHint);

    // A drag is kept once, when the handle is let go; every other change
    // (keys, wheel, a click on the groove) is kept at once. The picture
    // follows the value either way.
    m_volumeRow = new QMWidgets::VolumeRow(QMWidgets::VolumeRow::DragMode::KeptAtRelease);
    // A signal-to-signal connection forwards the row's change as the dialog's own.
    connect(m_volumeRow, &QMWidgets::VolumeRow::volumeChanged, this, &TunerSettingsDialog::volumeChanged);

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

int TunerSettingsDialog::volume()
{
    // Reads KeyVolume on every call, so callers always get the latest stored value.
    return QMWidgets::App::settingsValue("KeyVolume", 60).toInt();
}

void TunerSettingsDialog::slotSaveSettings()
{
    accept();
}

void TunerSettingsDialog::slotLoadSettings()
{
    m_volumeRow->showVolume(volume());
}

void TunerSettingsDialog::slotSliderReleased()
{
    m_volumeRow->keep();
}

void TunerSettingsDialog::slotSetVolumeLabel(int volume)
{
    m_volumeRow->showPicture(volume);
}

void TunerSettingsDialog::slotShowNoSoundSolution()
{
    // The dialog closes before the help is shown, and the help is still parented to it.
    reject();
    QMWidgets::showNoSoundHelp(this, tr("No Sound?"));
}

void TunerSettingsDialog::showEvent(QShowEvent* event)
{
    // Reloading on every show makes a value stored elsewhere appear each time the dialog opens.
    slotLoadSettings();
    QDialog::showEvent(event);
}
