#include "music/chords/views/ChordsSettingsDialog.h"

#include "widgets/App.h"

#include <QtGlobal>

int ChordsSettingsDialog::volume()
{
    return qBound(0, QMWidgets::App::settingsValue("KeyVolume", 60).toInt(), 100);
}

bool ChordsSettingsDialog::isLeftHand()
{
    return QMWidgets::App::settingsValue("KeyLeftHand", false).toBool();
}

int ChordsSettingsDialog::dragAndDropContent()
{
    return QMWidgets::App::settingsValue("KeyDragAndDropContent", 0).toInt();
}
