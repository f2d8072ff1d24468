#pragma once

// Helpers for the tuner page tests: a capture that stays silent (so no
// test depends on a sound input), the plays the fake sound backend saw,
// and the buttons of a page.

#include "FakeAudioBackend.h"
#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/CaptureSource_p.h"
#include "music/tuners/TunerBasePage.h"

#include <QAudioFormat>
#include <QPair>
#include <QStringList>

namespace TunerTestKit {

class SilentSource : public QMMusic::CaptureSource
{
    Q_OBJECT
public:
    using CaptureSource::CaptureSource;
    QAudioFormat format() const override
    {
        QAudioFormat f;
        f.setSampleRate(44100);
        f.setChannelCount(1);
        f.setSampleSize(16);
        f.setSampleType(QAudioFormat::SignedInt);
        f.setByteOrder(QAudioFormat::LittleEndian);
        f.setCodec(QStringLiteral("audio/pcm"));
        return f;
    }
    void start(QIODevice*) override {}
};

inline void installSilentCapture()
{
    QMMusic::setCaptureSourceFactory([](QObject* parent) { return new SilentSource(parent); });
}

// The file and volume of every sound started since the records were cleared.
inline QList<QPair<QString, int>> plays()
{
    QList<QPair<QString, int>> list;
    for (const QMMultiMedia::FakeAudioCall& call : QMMultiMedia::FakeAudioBackend::calls())
        if (call.operation == QLatin1String("play"))
            list.append({call.path, call.volume});
    return list;
}

inline QStringList playedFiles()
{
    QStringList files;
    for (const auto& play : plays())
        files << play.first;
    return files;
}

// The texts of the shown string buttons, left to right.
inline QStringList shownStrings(const QMMusic::TunerBasePage& page)
{
    QStringList texts;
    for (int i = 0; i < 10; ++i)
        if (!page.tuneButton(i)->isHidden())
            texts << page.tuneButton(i)->text();
    return texts;
}

} // namespace TunerTestKit
