#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace QMMultiMedia {

namespace {

// The decoder's view of a file input: the format, the sample count, the
// frame rate of the bext record, and reading and seeking through the
// input's own (virtual) operations.
class InputSource : public LTCSource
{
public:
    explicit InputSource(FileInput* input) : m_input(input) {}

    int sampleRate() const override { return m_input->settings().sampleRate(); }
    int channels() const override { return m_input->settings().channels(); }
    quint64 numberOfSamples() const override { return m_input->fileInfo()->numberOfSamples(); }
    float broadcastFrameRate() const override { return m_input->frameRate(); }
    int read(float* destination, unsigned count) override { return m_input->read(destination, count); }
    int seekFrame(const int& frame) override { return m_input->seekFrame(frame); }

private:
    FileInput* m_input;
};

LTCData noFrame()
{
    return LTCData(-1, QString(), 30.0f);
}

// The input's decoder, made on first use when create is set; null otherwise.
LTCDecoder* decoderOf(FileInput* input, MTools::SharedHandle<LTCSource>& source,
                      MTools::SharedHandle<LTCDecoder>& decoder, bool create)
{
    if (decoder.isNull()) {
        if (!create)
            return nullptr;
        source = MTools::SharedHandle<LTCSource>(new InputSource(input));
        // The channel scan reads from the current position: start it at the
        // first frame, wherever earlier reads left the input.
        input->seekFrame(0);
        decoder = MTools::SharedHandle<LTCDecoder>(new LTCDecoder(source.get()));
    }
    return decoder.get();
}

// A decimal field as C's atoi reads it (leading digits, else 0), kept
// within int.
int timecodeField(const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const long value = std::strtol(bytes.constData(), nullptr, 10);
    return int(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
}

} // namespace

int FileInput::checkLtcChannel(const int& channel)
{
    LTCDecoder* decoder = decoderOf(this, m_ltcSource, m_ltcDecoder, true);
    if (channel >= 0)
        return 0;
    return decoder->ltcChannel() < 0 ? -1 : 0;
}

LTCData FileInput::ltcAt(qint64 frame)
{
    LTCDecoder* decoder = decoderOf(this, m_ltcSource, m_ltcDecoder, false);
    if (!decoder)
        return noFrame();
    // Positions beyond the decoder's 32-bit range lie outside every list.
    return decoder->getLTC(qint32(std::max<qint64>(INT_MIN, std::min<qint64>(INT_MAX, frame))));
}

qint64 FileInput::frameOfTimecode(int hours, int minutes, int seconds, int frames)
{
    LTCDecoder* decoder = decoderOf(this, m_ltcSource, m_ltcDecoder, false);
    return decoder ? decoder->frameOfTimecode(hours, minutes, seconds, frames) : -1;
}

qint64 FileInput::frameOfTimecodeText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 4)
        return -1;
    return frameOfTimecode(timecodeField(parts.at(0)), timecodeField(parts.at(1)), timecodeField(parts.at(2)),
                           timecodeField(parts.at(3)));
}

bool FileInput::hasLtc()
{
    return decoderOf(this, m_ltcSource, m_ltcDecoder, true)->hasLtc();
}

int FileInput::ltcChannel()
{
    return decoderOf(this, m_ltcSource, m_ltcDecoder, true)->ltcChannel();
}

QString FileInput::ltcTimecodeText(qint64 frame, bool userBits)
{
    const float recorded = frameRate();
    // As for the other timecode texts: the record's rate when it has one,
    // else the production's.
    const float rate = recorded >= 1.0f ? recorded : ProductionParameters::currentFps();
    return LTCData::timecodeText(ltcAt(frame), rate, userBits);
}

float FileInput::ltcFrameRate()
{
    return decoderOf(this, m_ltcSource, m_ltcDecoder, true)->ltcFrameRate();
}

} // namespace QMMultiMedia
