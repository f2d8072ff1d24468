#pragma once

// What the chord map drag tests share: a catcher that takes every chord
// drag instead of running it, and a reader of the "Chord.mid" a MIDI drag
// carries.

#include "music/chords/views/ChordExport.h"
#include "widgets/App.h"

#include <QFile>
#include <QList>
#include <QMimeData>
#include <QPixmap>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace ChordDragKit {

inline QString midiPath()
{
    return QMWidgets::App::workDirectory(true) + "Chord.mid";
}

// The drags handed to the runner since start(): how many, and the last
// one's data and picture.
struct Caught
{
    int drags = 0;
    std::unique_ptr<QMimeData> mimeData;
    QPixmap pixmap;

    // From a clean slate: no drag caught, no "Chord.mid" left from an
    // earlier test, the settings at their defaults.
    void start()
    {
        drags = 0;
        mimeData.reset();
        pixmap = QPixmap();
        QFile::remove(midiPath());
        QMWidgets::App::instance()->settings()->clear();
        QMMusic::setChordDragRunner([this](QWidget*, std::unique_ptr<QMimeData> data, const QPixmap& picture) {
            ++drags;
            mimeData = std::move(data);
            pixmap = picture;
        });
    }
    static void stop() { QMMusic::setChordDragRunner(nullptr); }
};

struct NoteEvents
{
    int program = -1;
    QList<int> notesOn;
};

// The first program change (counted from 1) and the sorted note-ons of a
// written chord.
inline NoteEvents readChord(const QString& path)
{
    QFile file(path);
    NoteEvents events;
    if (!file.open(QIODevice::ReadOnly))
        return events;
    const QByteArray bytes = file.readAll();
    for (int i = 1; i + 2 < bytes.size(); ++i) {
        const auto status = quint8(bytes.at(i));
        if (status == 0xC0 && quint8(bytes.at(i - 1)) == 0x00 && events.program < 0)
            events.program = quint8(bytes.at(i + 1)) + 1;
        if (status == 0x90 && quint8(bytes.at(i + 2)) > 0) {
            events.notesOn << quint8(bytes.at(i + 1));
            i += 2;
        }
    }
    std::sort(events.notesOn.begin(), events.notesOn.end());
    return events;
}

} // namespace ChordDragKit
