#pragma once

// Helpers for the programs that save what the screen shows of a window, for
// a person to look at.

#include "TestSupport.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace ScreenShots {

// What the screen shows in an area, frames and pop-ups included.
inline QPixmap screenPart(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// Saves a picture as a PNG and says on the console whether it was saved.
inline bool save(const QPixmap& picture, const QString& path)
{
    const bool saved = !picture.isNull() && picture.save(path, "png");
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

// Saves what the screen shows of a window with its frame.
inline bool saveWindow(const QWidget& window, const QString& path)
{
    return save(screenPart(window.frameGeometry()), path);
}

// Clicks a button that opens a modal dialog and gives what the screen shows
// of the dialog once it is up; the dialog is then accepted.
inline QPixmap modalDialogShot(QPushButton* opener)
{
    QPixmap shot;
    TvTest::whenModal([&](QWidget* dialog) {
        if (QTest::qWaitForWindowExposed(dialog))
            QTest::qWait(300);
        shot = screenPart(dialog->frameGeometry());
        static_cast<QDialog*>(dialog)->accept();
    });
    opener->click();
    return shot;
}

} // namespace ScreenShots
