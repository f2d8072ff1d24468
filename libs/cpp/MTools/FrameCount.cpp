/*
 * Converts between frame counts and SMPTE timecode digits, text and packed BCD words. Each
 * conversion first picks a RateClass for the rate: its nominal frames per second and, for 29.97
 * and 23.98, the drop-frame block sizes. Counts are cut to 32 bits on conversion and wrapped to
 * one day. With pulldown they are mapped between film and video frames through the two cadence
 * tables. m_smpte caches the packed word; setFrameCount, setTimecode and setFpsConverting mark it
 * invalid. Problems go out as debug lines.
 */
#include "MTools/FrameCount.h"

#include "MTools/ToolsLogging.h"

#include <cmath>
#include <cstdlib>
#include <limits>

// The lowest qint64 serves as the unknown marker, so it cannot also be a real count.
const qint64 FrameCount::Unknown = std::numeric_limits<qint64>::min();

namespace {

// Check numbers of the "unexpected ERROR" debug lines.
enum Check {
    CheckGreater = 258,
    CheckLess = 276,
    CheckFrameCount = 286,
    CheckTimecodeUnknown = 349,
    CheckTimecodeRate = 352,
    CheckConvertUnknown = 633,
};

void reportUnexpected(Check check)
{
    qCDebug(MTools::lcTools, "unexpected ERROR in libs/cpp/MTools/FrameCount:%d", int(check));
}

// The counting scheme of one rate.
struct RateClass
{
    qint64 nominal; // frames per timecode second
    // Drop-frame numbering skips frame numbers at minute starts; for non-drop rates the three
    // block sizes below are 0 and unused.
    bool drop;
    qint64 firstMinute; // frames in the first minute of a 10-minute block
    qint64 tenMinutes;  // frames per 10 minutes
    qint64 laterMinute; // frames in each later minute
};

bool isDropRate(float magnitude)
{
    // Exact float comparisons: only rates given as exactly 29.97f or 23.98f count as drop frame.
    return magnitude == 29.97f || magnitude == 23.98f;
}

// The integer part of a rate, 0 below 1 (and for not-a-number), capped at
// the 32-bit range.
qint64 truncatedRate(float magnitude)
{
    const double rate = magnitude;
    // Written as !(rate >= 1) so that not-a-number also returns 0.
    if (!(rate >= 1.0))
        return 0;
    if (rate >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    return qint64(rate);
}

// 30-per-second drop frame: the first minute of a block keeps all 1800 numbers and each later
// minute loses two (1798), so ten minutes hold 1800 + 9 * 1798 = 17982 frames.
const RateClass drop30 = {30, true, 1800, 17982, 1798};
// The same scheme at 24: 1440 + 9 * 1438 = 14382.
const RateClass drop24 = {24, true, 1440, 14382, 1438};

RateClass rateClass(float magnitude, bool pulldown)
{
    // With pulldown, the film side of 29.97 video counts as 24 drop frame.
    if (magnitude == 29.97f)
        return pulldown ? drop24 : drop30;
    if (magnitude == 23.98f)
        return drop24;
    // Any other rate is non-drop at its truncated integer rate, so 25.5 counts at 25; pulldown
    // forces 24.
    return {pulldown ? 24 : truncatedRate(magnitude), false, 0, 0, 0};
}

// The low 32 bits of a sum, sign-extended.
qint64 low32(quint64 value)
{
    // For example, 0x100000005 gives 5 and 0xFFFFFFFF gives -1.
    return qint64(qint32(quint32(value)));
}

// Film frame 4k + j at phase p shows as video frame 5k + filmToVideo[j][p - 1].
const int filmToVideo[4][4] = {{0, 0, 1, 1}, {1, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 5}};
// Video frame 5k + j at phase p holds twice the film frame plus the field:
// 8k + videoToFilm[j][p - 1].
const int videoToFilm[5][4] = {{0, 0, -1, -2}, {2, 1, 0, 0}, {3, 2, 2, 2}, {4, 4, 4, 4}, {6, 6, 6, 5}};

} // namespace

FrameCount::FrameCount()
    : m_frames(Unknown), m_known(true), m_fps(30.0f), m_smpte(0), m_smpteValid(false)
{
}

FrameCount::FrameCount(qint64 frames, float fps)
    : m_frames(frames), m_known(true), m_fps(fps), m_smpte(0), m_smpteValid(false)
{
}

// A copy normalises fields that carry no meaning: an unknown count becomes Unknown, and a packed
// code not marked valid becomes 0.
FrameCount::FrameCount(const FrameCount& other)
    : m_frames(other.m_known ? other.m_frames : Unknown),
      m_known(other.m_known),
      m_fps(other.m_fps),
      m_smpte(other.m_smpteValid ? other.m_smpte : 0),
      m_smpteValid(other.m_smpteValid)
{
}

FrameCount& FrameCount::operator=(const FrameCount& other)
{
    // Self-assignment returns early; otherwise the normalisation matches the copy constructor.
    if (this == &other)
        return *this;
    m_fps = other.m_fps;
    m_known = other.m_known;
    m_smpteValid = other.m_smpteValid;
    m_smpte = other.m_smpteValid ? other.m_smpte : 0;
    m_frames = other.m_known ? other.m_frames : Unknown;
    return *this;
}

void FrameCount::clear()
{
    m_frames = Unknown;
    m_fps = 30.0f;
    m_known = false;
    m_smpte = 0;
    m_smpteValid = false;
}

bool FrameCount::operator==(const FrameCount& other) const
{
    // The packed code and its flag are left out, so objects that differ only in a cached code
    // compare equal.
    return m_frames == other.m_frames && m_fps == other.m_fps && m_known == other.m_known;
}

bool FrameCount::operator<(const FrameCount& other) const
{
    // If either side is unknown, both < and > return false.
    if (m_known && other.m_known)
        return m_frames < other.m_frames;
    reportUnexpected(CheckLess);
    return false;
}

bool FrameCount::operator>(const FrameCount& other) const
{
    if (m_known && other.m_known)
        return m_frames > other.m_frames;
    reportUnexpected(CheckGreater);
    return false;
}

qint64 FrameCount::frameCount() const
{
    if (m_known)
        return m_frames;
    reportUnexpected(CheckFrameCount);
    return -1;
}

// Any cached packed code belonged to the old count, so it is marked invalid.
void FrameCount::setFrameCount(qint64 frames)
{
    m_frames = frames;
    m_known = true;
    m_smpteValid = false;
}

void FrameCount::print() const
{
    if (m_known)
        qCDebug(MTools::lcTools) << "frame = " << m_frames;
}

void FrameCount::timecodeFromFrameCount(int& hours, int& minutes, int& seconds, int& frames,
                                        bool allow24h, int frameOffset, bool pulldown,
                                        int phase) const
{
    // All outputs are zeroed first, so every early return yields 00:00:00:00.
    hours = minutes = seconds = frames = 0;
    if (!m_known) {
        reportUnexpected(CheckTimecodeUnknown);
        return;
    }
    if (m_fps == 0.0f)
        return;
    // A negative rate counts like its magnitude; below one frame per second
    // there is no timecode second to count in.
    const float magnitude = std::fabs(m_fps);
    if (!(magnitude >= 1.0f)) {
        reportUnexpected(CheckTimecodeRate);
        return;
    }
    const RateClass rc = rateClass(magnitude, pulldown);
    // One day of frames: either 144 drop-frame ten-minute blocks (17982 * 144 = 2589408 at 29.97)
    // or nominal * 86400 (2592000 at 30).
    const qint64 day = rc.drop ? rc.tenMinutes * 144 : rc.nominal * 86400;

    // Negative counts are moved up by whole days; positive ones wrap below
    // one day, or with allow24h at most to one day (shown as 24:00:00:00).
    qint64 count = low32(quint64(m_frames));
    if (count < 0) {
        // Here -1 becomes day - 1, the last frame of the day.
        count %= day;
        if (count < 0)
            count += day;
    } else if (allow24h) {
        // A count of exactly one day stays day and prints as 24:00:00:00; day + 1 becomes (day) %
        // day + 1 = 1.
        if (count > day)
            count = (count - 1) % day + 1;
    } else {
        count %= day;
    }

    if (rc.drop) {
        // Frame numbers 0 and 1 are skipped at every minute but every tenth.
        const qint64 q = count / rc.tenMinutes;
        const qint64 r = count % rc.tenMinutes;
        const qint64 m = r < rc.firstMinute ? 10 * q : 10 * q + 1 + (r - rc.firstMinute) / rc.laterMinute;
        count += 2 * (m - m / 10);
    }

    // Splits the renumbered count at the nominal rate into frames, seconds, minutes and hours.
    qint64 secs = count / rc.nominal;
    frames = int(count % rc.nominal);
    qint64 mins = secs / 60;
    seconds = int(secs % 60);
    hours = int(mins / 60);
    minutes = int(mins % 60);

    if (!pulldown)
        return;
    // A bad phase leaves the film-frame digits unconverted.
    if (phase < 1 || phase > 4) {
        qCDebug(MTools::lcTools) << "FrameCount::timecodeFromFrameCount wrong pulldown phase value: " << phase;
        return;
    }
    // frames is a film frame, 0..23; frame 23 at phase 4 shows as 30, that
    // is frame 0 of the next second.
    const qint64 sum = qint64(5 * (frames / 4) + filmToVideo[frames % 4][phase - 1]) + frameOffset;
    // The frame moves by at most one second. A sum of 30 or more loses 30 and advances the clock,
    // with minutes, hours and the wrap from 24 to 0 following. A negative sum gains 30 and steps
    // the clock back, wrapping hour 0 to 23.
    if (sum >= 30) {
        frames = int(sum - 30);
        if (++seconds == 60) {
            seconds = 0;
            if (++minutes == 60) {
                minutes = 0;
                if (++hours == 24)
                    hours = 0;
            }
        }
    } else if (sum < 0) {
        frames = int(sum + 30);
        if (--seconds < 0) {
            seconds = 59;
            if (--minutes < 0) {
                minutes = 59;
                if (--hours < 0)
                    hours = 23;
            }
        }
    } else {
        frames = int(sum);
    }
}

qint64 FrameCount::frameCountFromTimecode(int hours, int minutes, int seconds, int frames,
                                          bool pulldown, int phase, int* field) const
{
    // Rate 0 has no count.
    if (m_fps == 0.0f)
        return Unknown;
    const float magnitude = std::fabs(m_fps);
    const bool drop = isDropRate(magnitude);
    // perSecond multiplies the digits; 29.97 and 23.98 count at 30 and 24.
    qint64 perSecond = magnitude == 29.97f ? 30 : magnitude == 23.98f ? 24 : truncatedRate(magnitude);

    if (pulldown) {
        // The video frame digit becomes an entry counting film fields: entry / 2 is the film frame
        // and entry % 2 its field. Video frame 0 at phase 4 is forced to entry -1, giving frame -1
        // / 2 = 0 (division truncates toward zero) and field -1.
        if (frames >= 0 && frames <= 29 && phase >= 1 && phase <= 4) {
            const int entry = (frames == 0 && phase == 4) ? -1
                                                         : 8 * (frames / 5) + videoToFilm[frames % 5][phase - 1];
            frames = entry / 2;
            if (field)
                *field = entry % 2;
        } else {
            // An out-of-range frame or phase keeps the digit as given and reports field -1.
            qCDebug(MTools::lcTools) << "FrameCount::frameCountFromTimecode wrong pulldown frame or phase value: "
                                     << frames << phase;
            if (field)
                *field = -1;
        }
        // Film frames count 24 per second whatever the rate.
        perSecond = 24;
    }

    // Sums wrap like 32-bit integers; unsigned arithmetic keeps them defined.
    const quint64 perMinute = quint64(perSecond) * 60;
    const quint64 perHour = quint64(perSecond) * 3600;
    qint64 count = low32(quint64(qint64(frames)) + quint64(qint64(seconds)) * quint64(perSecond)
                         + quint64(qint64(minutes)) * perMinute + quint64(qint64(hours)) * perHour);
    // Drop frame takes away 2 for each started minute except every tenth. At 29.97, 00:01:00;02
    // gives 2 + 1800 - 2 = 1800, the count timecodeFromFrameCount turns back into that text.
    if (drop) {
        const qint64 totalMinutes = low32(quint64(qint64(hours)) * 60 + quint64(qint64(minutes)));
        count = low32(quint64(count) - quint64(2 * (totalMinutes - totalMinutes / 10)));
    }
    return count;
}

void FrameCount::setTimecode(int hours, int minutes, int seconds, int frames, float fps,
                             bool pulldown, int phase, int* field)
{
    m_fps = fps;
    m_frames = frameCountFromTimecode(hours, minutes, seconds, frames, pulldown, phase, field);
    m_known = true;
    m_smpteValid = false;
}

void FrameCount::setSmpteTimecode(quint32 code, float fps, bool pulldown, int phase, int* field)
{
    // Bit 6 sits above the 2-bit frame-tens field, so it never changes the frame digits.
    const bool dropBit = code & 0x40;
    // Rates other than the five known ones count as 30; without the drop flag, the drop rates fall
    // back to their whole rates.
    if (fps != 23.98f && fps != 24.0f && fps != 25.0f && fps != 29.97f && fps != 30.0f)
        fps = 30.0f;
    if (!dropBit && fps == 23.98f)
        fps = 24.0f;
    if (!dropBit && fps == 29.97f)
        fps = 30.0f;
    m_fps = fps;
    m_known = true;
    m_smpte = code;
    m_smpteValid = true;
    // Fields from high to low: hours (2-bit tens), minutes and seconds (3-bit tens each), frames
    // (2-bit tens). For example, 0x01020304 is 01:02:03:04.
    const int hours = int((code >> 28) & 0x3) * 10 + int((code >> 24) & 0xF);
    const int minutes = int((code >> 20) & 0x7) * 10 + int((code >> 16) & 0xF);
    const int seconds = int((code >> 12) & 0x7) * 10 + int((code >> 8) & 0xF);
    const int frames = int((code >> 4) & 0x3) * 10 + int(code & 0xF);
    m_frames = frameCountFromTimecode(hours, minutes, seconds, frames, pulldown, phase, field);
}

void FrameCount::setSmpteTimecode(float fps, quint32 code, bool pulldown, int phase, int* field)
{
    // Same as the other overload with the code and rate swapped.
    setSmpteTimecode(code, fps, pulldown, phase, field);
}

qint64 FrameCount::frameCountOfText(const QString& text, bool pulldown, int phase) const
{
    // Digit pairs are read at positions 0, 3, 6 and 9, as in "01:02:03:04"; the length is the only
    // thing checked.
    if (text.size() != 11)
        return Unknown;
    const QByteArray bytes = text.toLatin1();
    // Each pair is read the way atoi reads it.
    auto pair = [&bytes](int at) {
        const char digits[3] = {bytes.at(at), bytes.at(at + 1), '\0'};
        // atoi stops at the first non-digit, so "1x" gives 1 and "xx" gives 0.
        return std::atoi(digits);
    };
    return frameCountFromTimecode(pair(0), pair(3), pair(6), pair(9), pulldown, phase);
}

quint32 FrameCount::smpteTimecode()
{
    // A code stored by setSmpteTimecode is returned unchanged.
    if (m_smpteValid)
        return m_smpte;
    if (!m_known) {
        qCDebug(MTools::lcTools) << "FrameCount::smpteTimecode() wille framecount is unkonwn";
        return 0;
    }
    int hours, minutes, seconds, frames;
    // Uses the defaults: no 24-hour form and no pulldown.
    timecodeFromFrameCount(hours, minutes, seconds, frames);
    const QByteArray text = QString::asprintf("%02d:%02d:%02d:%02d", hours, minutes, seconds, frames).toLatin1();
    quint32 code = 0;
    // Each decimal digit of the text becomes one nibble and separators are skipped, so 01:02:03:04
    // packs as 0x01020304, the layout setSmpteTimecode reads.
    for (char c : text) {
        if (c >= '0' && c <= '9')
            code = (code << 4) | quint32(c - '0');
    }
    m_smpte = code;
    m_smpteValid = true;
    return code;
}

qint64 FrameCount::convertedFrameCount(float fps)
{
    // The object's own rate is made positive first, even when the count is unknown.
    if (m_fps < 0.0f)
        m_fps = -m_fps;
    if (!m_known) {
        reportUnexpected(CheckConvertUnknown);
        return Unknown;
    }
    if (m_fps == 0.0f)
        return Unknown;
    // Scales by the ratio of the rates, ignoring the sign of the target rate, then truncates after
    // adding 0.5. For example, 1001 frames at 30 converted to 24 gives 800.8 + 0.5, so 801; a
    // result of -2.7 becomes -2.2, so -2.
    const double scaled = std::trunc(double(std::fabs(fps)) / double(m_fps) * double(m_frames) + 0.5);
    // Results outside the 64-bit range (and not-a-number) are no count.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        return Unknown;
    return qint64(scaled);
}

void FrameCount::setFpsConverting(float fps)
{
    // The count is converted with the old rate before the new rate replaces it; an unknown or
    // unconvertible count stores Unknown.
    m_frames = convertedFrameCount(fps);
    m_fps = fps;
    m_known = true;
    m_smpteValid = false;
}

QString FrameCount::formatTimecode(int hours, int minutes, int seconds, int frames, bool drop,
                                   float fps, bool plusForm)
{
    const char separator = drop ? ';' : ':';
    char last = separator;
    // plusForm changes only the last separator of non-drop text: 25 and 30 keep ':' and any other
    // rate uses '+', as in 01:02:03+04 at 24.
    if (plusForm && !drop)
        last = (fps == 25.0f || fps == 30.0f) ? ':' : '+';
    return QString::asprintf("%02d%c%02d%c%02d%c%02d", hours, separator, minutes, separator, seconds,
                             last, frames);
}

QString FrameCount::formatTimecode(int hours, int minutes, int seconds, int frames, bool drop) const
{
    return formatTimecode(hours, minutes, seconds, frames, drop, m_fps, false);
}

QString FrameCount::timecodeText(bool allow24h, bool pulldown, int phase) const
{
    if (m_fps == 0.0f)
        return QString();
    int hours, minutes, seconds, frames;
    timecodeFromFrameCount(hours, minutes, seconds, frames, allow24h, 0, pulldown, phase);
    // The separator choice comes from isDropRate on the stored rate, not from the pulldown flag.
    return formatTimecode(hours, minutes, seconds, frames, isDropRate(m_fps), m_fps, false);
}
