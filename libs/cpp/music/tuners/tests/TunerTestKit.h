#pragma once

// Helpers for the tuner page tests: a capture that stays silent (so no
// test depends on a sound input), the plays the fake sound backend saw,
// and the buttons of a page.

#include "FakeAudioBackend.h"
#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/CaptureSource_p.h"
#include "music/tuners/TunerBasePage.h"

#include <QAudioFormat>
#include <QIODevice>

#include <cmath>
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

// A capture that takes what the test writes: 16-bit mono at 44100 Hz.
class FeedSource : public SilentSource
{
    Q_OBJECT
public:
    using SilentSource::SilentSource;
    void start(QIODevice* sink) override { feedSink() = sink; }
    static QIODevice*& feedSink()
    {
        static QIODevice* sink = nullptr;
        return sink;
    }
    // Writes a sine of the frequency, lasting seconds.
    static void writeSine(double frequency, double seconds)
    {
        QByteArray bytes;
        const int count = int(seconds * 44100);
        for (int i = 0; i < count; ++i) {
            const qint16 v = qint16(std::lround(0.5 * 32767 * std::sin(2 * M_PI * frequency * i / 44100.0)));
            bytes.append(reinterpret_cast<const char*>(&v), 2);
        }
        feedSink()->write(bytes);
    }
};

inline void installFeedCapture()
{
    QMMusic::setCaptureSourceFactory([](QObject* parent) { return new FeedSource(parent); });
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
