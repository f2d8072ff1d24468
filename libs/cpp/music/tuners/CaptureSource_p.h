#pragma once

// Where the tuner manager's sound comes from. The default source is the
// system's default input; tests install a factory of their own before the
// first ChromaticTunerManager::instance() call.

#include <QAudioFormat>
#include <QObject>

#include <functional>

class QIODevice;

namespace QMMusic {

class CaptureSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The format the source delivers, fixed once it exists.
    virtual QAudioFormat format() const = 0;
    // Starts pushing bytes into sink, which is open for writing.
    virtual void start(QIODevice* sink) = 0;
};

using CaptureSourceFactory = std::function<CaptureSource*(QObject* parent)>;

// An empty factory restores the default source.
void setCaptureSourceFactory(const CaptureSourceFactory& factory);

// The default source: the default input device (the sound server's when
// Qt's ALSA plugin answers for the default), in push mode.
CaptureSource* createAudioInputSource(QObject* parent);

} // namespace QMMusic
