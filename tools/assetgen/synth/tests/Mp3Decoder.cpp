/*
 * Decodes an MP3 file to 32-bit floats with libmpg123. The library is started once per process,
 * and a decoder handle is opened on the path with its output limited to float at any supported
 * rate. Blocks are then read to the end and appended to the result. Each failure returns the
 * result at once with error set.
 */
#include "Mp3Decoder.h"

#include <QFile>

#include <mpg123.h>

#include <memory>

namespace {

// Used by unique_ptr, so every early return closes and frees the handle.
struct HandleDeleter
{
    void operator()(mpg123_handle* handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

// Formats the text as "what: library message", taking the message from the handle's last error.
QString failure(mpg123_handle* handle, const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(mpg123_strerror(handle)));
}

} // namespace

DecodedMp3 decodeMp3(const QString& path)
{
    DecodedMp3 result;
    // A function-local static, so mpg123_init runs only once across calls and threads, and its
    // result is kept.
    static const int initialised = mpg123_init();
    if (initialised != MPG123_OK) {
        result.error = QStringLiteral("libmpg123 does not start");
        return result;
    }
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &error));
    if (!handle) {
        result.error = QStringLiteral("no decoder");
        return result;
    }
    mpg123_handle* h = handle.get();
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
    // Floats at the file's own rate and channel count.
    mpg123_format_none(h);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    if (mpg123_open(h, QFile::encodeName(path).constData()) != MPG123_OK) {
        result.error = failure(h, "open");
        return result;
    }
    int encoding = 0;
    if (mpg123_getformat(h, &result.sampleRate, &result.channels, &encoding) != MPG123_OK) {
        result.error = failure(h, "format");
        return result;
    }
    if (encoding != MPG123_ENC_FLOAT_32) {
        result.error = QStringLiteral("no float output");
        return result;
    }
    std::vector<unsigned char> buffer(mpg123_outblock(h));
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(h, buffer.data(), buffer.size(), &done);
        const auto* frames = reinterpret_cast<const float*>(buffer.data());
        // mpg123_read counts in bytes, so done / sizeof(float) floats are appended; this happens
        // before the status is checked, so data that comes with MPG123_DONE is kept.
        result.samples.insert(result.samples.end(), frames, frames + done / sizeof(float));
        if (status == MPG123_DONE)
            break;
        // A change of rate or channels in the middle of a file is refused.
        if (status == MPG123_NEW_FORMAT) {
            result.error = QStringLiteral("the format changes within the file");
            return result;
        }
        if (status != MPG123_OK) {
            result.error = failure(h, "read");
            return result;
        }
    }
    return result;
}
