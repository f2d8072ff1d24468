#pragma once

// Helpers for the note finder tests: the sounds the fake sound backend was
// asked to play, showing a widget at a size, the message a click opens and
// a volume change announced from a page's settings.

#include "FakeAudioBackend.h"
#include "TestSupport.h"
#include "music/notes/TonespyMainPage.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/MessageBox.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QLabel>
#include <QWidget>

namespace NotesTestKit {

// The sounds started since the fake backend was installed: path and volume.
inline QList<QPair<QString, int>> playedSounds()
{
    QList<QPair<QString, int>> played;
    for (const auto& call : QMMultiMedia::FakeAudioBackend::calls()) {
        if (call.operation == QLatin1String("play"))
            played.append({call.path, call.volume});
    }
    return played;
}

// Their paths alone.
inline QStringList playedPaths()
{
    QStringList paths;
    for (const auto& sound : playedSounds())
        paths.append(sound.first);
    return paths;
}

// Shows the widget at the size and waits until it is on screen.
inline void showAt(QWidget& widget, int width, int height)
{
    widget.resize(width, height);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
}

// Clicks the widget and gives the title and the text of the message box
// the click opens, which is then closed.
inline QPair<QString, QString> messageOnClick(QWidget* button)
{
    QString title;
    QString text;
    TvTest::whenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        if (auto* box = qobject_cast<QMWidgets::MMessageBox*>(modal))
            text = box->textLabel()->text();
        modal->close();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return {title, text};
}

// Opens the page's settings dialog, has it announce a volume change, closes
// it and gives the instrument word the dialog was built for.
inline QString volumeChangeFromSettings(QMMusic::TonespyMainPage& page)
{
    QString opened;
    TvTest::whenModal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QMMusic::TonespySettingsDialog*>(modal)) {
            opened = dialog->property("instrument").toString();
            emit dialog->volumeChanged();
        }
        modal->close();
    });
    page.slotShowSettings();
    return opened;
}

} // namespace NotesTestKit
