#pragma once

// Helpers for the tests of the settings dialogs with a volume row: the
// picture the row shows, the stored volume, and the no-sound help a dialog
// opens.

#include "TestSupport.h"
#include "widgets/App.h"
#include "widgets/HelpDialog.h"
#include "widgets/Label.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QSettings>
#include <QStringList>

#include <functional>

namespace VolumeDialogTest {

// The file of the picture the volume row of the dialog shows.
inline QString picture(const QWidget& dialog)
{
    return dialog.findChild<QMWidgets::Label*>("VolumeLabel")->property("pictureName").toString();
}

// Whether a volume is stored.
inline bool stored()
{
    QSettings settings;
    return settings.contains(QMWidgets::App::composedSettingsKey("KeyVolume"));
}

inline void forget()
{
    QSettings settings;
    settings.remove(QMWidgets::App::composedSettingsKey("KeyVolume"));
}

struct NoSoundHelp
{
    QString title;
    QStringList slides;
};

// Runs open, which shows the no-sound help modally, and gives the help's
// title and the picture of each slide, its button pressed in turn. Every
// modal dialog shown is rejected.
inline NoSoundHelp noSoundHelp(const std::function<void()>& open)
{
    NoSoundHelp help;
    TvTest::whenModal([&](QWidget* w) {
        if (auto* h = qobject_cast<QMWidgets::HelpDialog*>(w)) {
            help.title = h->windowTitle();
            for (QAbstractButton* b : h->area()->buttonGroup()->buttons()) {
                b->setChecked(true);
                help.slides << h->area()->display()->slidePath();
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
    });
    open();
    return help;
}

} // namespace VolumeDialogTest
