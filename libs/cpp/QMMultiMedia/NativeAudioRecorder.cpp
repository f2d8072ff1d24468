/*
 * Gives the recorder front and its engine empty bodies: every start, stop, suspend and resume does
 * nothing and levels read 0.0. Only the start that takes a path keeps something, storing that path
 * as the file name.
 */
#include "QMMultiMedia/NativeAudioRecorder.h"

namespace QMMultiMedia {

NativeAudioRecorderInternal::NativeAudioRecorderInternal(QObject* parent)
    : QObject(parent)
{
}

void NativeAudioRecorderInternal::slotStart(const QString&) {}
void NativeAudioRecorderInternal::slotStop() {}
void NativeAudioRecorderInternal::slotSuspend() {}
void NativeAudioRecorderInternal::slotResume() {}

NativeAudioRecorder::NativeAudioRecorder(QObject* parent)
    : QObject(parent)
    , m_internal(new NativeAudioRecorderInternal(this))
{
    // The front's finished() only repeats the engine's, and the engine never emits it, so this
    // signal never fires.
    connect(m_internal, &NativeAudioRecorderInternal::finished, this, &NativeAudioRecorder::finished);
}

void NativeAudioRecorder::setAudioInput(const QString&) {}
void NativeAudioRecorder::setVolume(qreal) {}

qreal NativeAudioRecorder::inputLevel(int) const
{
    return 0.0;
}

qreal NativeAudioRecorder::maxLevel(int) const
{
    return 0.0;
}

void NativeAudioRecorder::slotStart() {}

void NativeAudioRecorder::slotStart(const QString& path)
{
    m_fileName = path;
}

void NativeAudioRecorder::slotStop() {}
void NativeAudioRecorder::slotSuspend() {}
void NativeAudioRecorder::slotResume() {}

} // namespace QMMultiMedia
