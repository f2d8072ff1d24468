/*
 * Creates the single capture object, parented to the application and made again by instance() if
 * it was destroyed. initializeAudio takes the source from an installed factory or the default
 * input. It then hands the source's format to an AudioInfo, opens that AudioInfo for writing and
 * starts the source pushing bytes into it. setA4 and addView pass straight through to the
 * AudioInfo.
 */
#include "music/tuners/ChromaticTunerManager.h"

#include "music/tuners/AudioInfo.h"
#include "music/tuners/CaptureSource_p.h"

#include <QAudioInput>
#include <QCoreApplication>
#include <QPointer>

namespace QMMusic {

namespace {
QPointer<ChromaticTunerManager> s_instance;
CaptureSourceFactory& factory()
{
    // A function-local static exists before any caller's first use, whatever the order of static
    // initialisation.
    static CaptureSourceFactory f;
    return f;
}
} // namespace

void setCaptureSourceFactory(const CaptureSourceFactory& f)
{
    factory() = f;
}

ChromaticTunerManager* ChromaticTunerManager::instance()
{
    if (!s_instance)
        s_instance = new ChromaticTunerManager(QCoreApplication::instance());
    return s_instance;
}

ChromaticTunerManager::ChromaticTunerManager(QObject* parent)
    : QObject(parent)
    , m_device(QAudioDeviceInfo::defaultInputDevice())
    , m_buffer(8192, '\0')
{
    initializeAudio();
}

void ChromaticTunerManager::initializeAudio()
{
    m_source = factory() ? factory()(this) : createAudioInputSource(this);
    m_format = m_source->format();
    m_audioInfo = new AudioInfo(m_format, this);
    createAudioInput();
}

void ChromaticTunerManager::createAudioInput()
{
    // The sink must be open before start, because the source writes into it at once.
    m_audioInfo->open(QIODevice::WriteOnly);
    m_source->start(m_audioInfo);
}

void ChromaticTunerManager::setA4(const double& a4)
{
    m_audioInfo->setA4(a4);
}

void ChromaticTunerManager::addView(ChromaticTunerView* view)
{
    m_audioInfo->addView(view);
}

void ChromaticTunerManager::readMore()
{
    if (!m_audioInput || !m_input)
        return;
    // The read is capped at the 8192-byte buffer, and only a positive count is forwarded, so a
    // failed read writes nothing.
    const qint64 ready = qMin<qint64>(m_audioInput->bytesReady(), m_buffer.size());
    const qint64 read = m_input->read(m_buffer.data(), ready);
    if (read > 0)
        m_audioInfo->write(m_buffer.constData(), read);
}

} // namespace QMMusic
