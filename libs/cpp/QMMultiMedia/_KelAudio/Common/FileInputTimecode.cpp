#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

namespace QMMultiMedia {

// Until the input reads its timecode through a decoder, it has none.

int FileInput::checkLtcChannel(const int& channel)
{
    return channel < 0 ? -1 : 0;
}

LTCData FileInput::ltcAt(qint64 /*frame*/)
{
    return LTCData(-1, QString(), 30.0f);
}

qint64 FileInput::frameOfTimecode(int /*hours*/, int /*minutes*/, int /*seconds*/, int /*frames*/)
{
    return -1;
}

qint64 FileInput::frameOfTimecodeText(const QString& /*text*/)
{
    return -1;
}

bool FileInput::hasLtc()
{
    return false;
}

int FileInput::ltcChannel()
{
    return -1;
}

QString FileInput::ltcTimecodeText(qint64 /*frame*/, bool /*userBits*/)
{
    return QString();
}

float FileInput::ltcFrameRate()
{
    return 0.0f;
}

} // namespace QMMultiMedia
