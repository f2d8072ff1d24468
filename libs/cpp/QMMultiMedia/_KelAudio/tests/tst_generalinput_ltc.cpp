// The format-detecting input (which reader it picks, what it forwards and
// what it answers without a file) and the timecode questions of file
// inputs, with libltc's decoder as the reference for the frames found in a
// recording. ltc.h declares a global LTCDecoder, so our names are spelled
// out here.
#include "AiffBytes.h"
#include "LtcReference.h"
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"
#include "QMMultiMedia/_KelAudio/Common/WaveInput.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using QMMultiMedia::FileInfo;
using QMMultiMedia::FileInput;
using QMMultiMedia::GeneralFileInput;
using QMMultiMedia::LTCData;
using QMMultiMedia::WaveInput;

namespace {

// Every recording and timing tolerance below uses this rate, so 48000 samples are one second of
// audio per channel.
const int SampleRate = 48000;
// At 48 kHz, 2400 samples are 0.05 s.
const int LeadIn = 2400; // samples of silence before the timecode

// Records what frameOfTimecodeText asks for, and whether a decoder exists.
class ProbeInput : public WaveInput
{
public:
    // Stores the four numbers that frameOfTimecodeText parsed from its text. With forward off it
    // answers 42 instead of searching, so a test can tell a forwarded call (42) from text that was
    // turned down before reaching here (-1).
    qint64 frameOfTimecode(int hours, int minutes, int seconds, int frames) override
    {
        asked = QVector<int>{hours, minutes, seconds, frames};
        return forward ? WaveInput::frameOfTimecode(hours, minutes, seconds, frames) : 42;
    }
    // Reads the inherited decoder pointer directly. The test checks it before and after hasLtc to
    // see which call brings a decoder into being.
    bool hasDecoder() const { return !m_ltcDecoder.isNull(); }

    // Stays empty when frameOfTimecode was never called. The data rows use an empty vector to mean
    // the text was rejected.
    QVector<int> asked;
    bool forward = true;
};

// The wrapper's own file facts, which keep no location.
class OpenGeneralInput : public GeneralFileInput
{
public:
    // Gives access to the wrapper's protected record, which is kept apart from what fileInfo()
    // answers (that one carries the reader's location).
    const FileInfo& ownFacts() const { return m_fileInfo; }
};

// openFile takes a const char*, so paths are encoded the way Qt encodes file names for the local
// file system.
QByteArray nameOf(const QString& path)
{
    return QFile::encodeName(path);
}

// Stereo at 48 kHz: a quiet sine on channel 0 and, after a silent lead-in,
// seven seconds of libltc's timecode from 00:00:00:00 on channel 1.
QVector<float> recording(double fps, int leadIn = LeadIn)
{
    // Enough whole frames for seven seconds: at 25 fps ceil(175) is 175, and at 29.97 ceil(209.79)
    // is 210.
    const std::vector<float> ltc = LtcReference::encode(fps, SampleRate, int(std::ceil(7 * fps)));
    const int frames = leadIn + int(ltc.size());
    // Samples are interleaved, left then right. Zero-filling keeps channel 1 silent through the
    // lead-in.
    QVector<float> samples(frames * 2, 0.0f);
    for (int f = 0; f < frames; ++f) {
        // A 440 Hz tone at 0.1 amplitude gives channel 0 content that is not timecode, so the
        // detector has to pick channel 1.
        samples[2 * f] = 0.1f * float(std::sin(2.0 * M_PI * 440.0 * f / SampleRate));
        if (f >= leadIn)
            samples[2 * f + 1] = ltc[size_t(f - leadIn)];
    }
    return samples;
}

struct OurFrame
{
    QString digits; // "hhmmssff"
    // The audio frame at which the input says this timecode frame starts.
    qint64 position;
};

QString digitsOf(int h, int m, int s, int f)
{
    // Zero-padded two-digit fields, so our frames and libltc's compare as plain strings, for
    // example 0, 0, 5, 0 gives "00000500".
    return QString::asprintf("%02d%02d%02d%02d", h, m, s, f);
}

// Every frame the input lists, walking from the first one by position.
std::vector<OurFrame> framesOf(FileInput& input)
{
    std::vector<OurFrame> frames;
    // If no 00:00:00:00 is found, this is -1 and the loop never runs, so the list comes back
    // empty.
    qint64 position = input.frameOfTimecodeText(QStringLiteral("00:00:00:00"));
    while (position >= 0) {
        const LTCData frame = input.ltcAt(position);
        if (!frame.valid())
            break;
        frames.push_back({digitsOf(frame.hours(), frame.minutes(), frame.seconds(), frame.frameDigit()),
                          frame.audioFrame()});
        // Stepping one sample past this frame's start moves on to the next frame. The walk assumes
        // ltcAt answers the frame at or after the position it is given.
        position = frame.audioFrame() + 1;
    }
    return frames;
}

} // namespace

class TestGeneralInputLtc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The inputs get a cache directory inside the temporary directory, so nothing they write
        // outlives the test.
        FileInput::setTempDir(m_dir.filePath(QStringLiteral("cache")));
        const QVector<float> signal = WaveFixtures::testSignal(1000, 2);
        // The trailing true makes this file the one types expects to be reported as BWF with code
        // 0. plain.wav, written without it, is expected as WAVE.
        QVERIFY(WaveFixtures::writeOurWave(path("bwf.wav"), 2, 48000, 24, signal, QStringLiteral("bwf"), true));
        QVERIFY(WaveFixtures::writeOurWave(path("plain.wav"), 2, 44100, 16, signal, QStringLiteral("plain")));
        // take.aif is an exact copy of plain.wav's bytes under an AIFF ending.
        QVERIFY(WaveFixtures::writeFile(path("take.aif"), WaveFixtures::readFile(path("plain.wav"))));
        using namespace AiffBytes;
        // The sound data holds two 16-bit values: 0x4000 is 16384/32768 = 0.5 and 0xc000 is
        // -16384/32768 = -0.5, which failedOpenKeepsTheFile reads back.
        QVERIFY(WaveFixtures::writeFile(path("sound.aiff"),
                                        form(comm(1, 2, 16, 22050) + comt("aiff") + ssnd(QByteArray::fromHex("4000c000")))));
    }
    void types_data();
    void types();
    void wavDataNamedAif();
    void failedOpenKeepsTheFile();
    void wrapperKeepsItsOwnRecord();
    void withoutAFile();
    void timecodeTexts_data();
    void timecodeTexts();
    void ltcAtCreatesNoDecoder();
    void matchesLibltc_data();
    void matchesLibltc();
    void withoutTimecode();
    void timecodeAfterSilence_data();
    void timecodeAfterSilence();

private:
    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // QTemporaryDir removes itself with the test object, taking every fixture written into it
    // along.
    QTemporaryDir m_dir;
};

void TestGeneralInputLtc::types_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("comment");

    QTest::newRow("WAV with bext") << "bwf.wav" << "BWF" << 0 << 48000 << "bwf";
    QTest::newRow("WAV") << "plain.wav" << "WAVE" << 1 << 44100 << "plain";
    QTest::newRow("AIFF") << "sound.aiff" << "AIFF" << 2 << 22050 << "aiff";
    // A wrapper that never opened anything reports UNKNOWN, code 3, rate 0 and an empty comment.
    QTest::newRow("no file") << QString() << "UNKNOWN" << 3 << 0 << QString();
}

void TestGeneralInputLtc::types()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(int, rate);
    QFETCH(QString, comment);

    GeneralFileInput input;
    // An empty file column skips the open, so the same checks run on a wrapper with no reader.
    if (!file.isEmpty())
        QVERIFY(input.openFile(nameOf(m_dir.filePath(file)).constData(), false));
    QCOMPARE(input.typeName(), name);
    QCOMPARE(input.typeCode(), code);
    QCOMPARE(input.sampleRate(), rate);
    QCOMPARE(input.fileInfo()->comment(), comment);
}

void TestGeneralInputLtc::wavDataNamedAif()
{
    // The WAV reader refuses the ending, the AIFF reader the content.
    GeneralFileInput input;
    // With false, neither reader takes the file. With true, the WAV reader reads it by its content
    // despite the ending.
    QVERIFY(!input.openFile(nameOf(path("take.aif")).constData(), false));
    QCOMPARE(input.typeName(), QStringLiteral("UNKNOWN"));
    QVERIFY(input.openFile(nameOf(path("take.aif")).constData(), true));
    QCOMPARE(input.typeName(), QStringLiteral("WAVE"));
    QCOMPARE(input.channels(), 2);
}

void TestGeneralInputLtc::failedOpenKeepsTheFile()
{
    // 100 bytes of 'x' carry no valid header, so the open fails on content; missing.wav fails
    // because the file does not exist.
    QVERIFY(WaveFixtures::writeFile(path("broken.wav"), QByteArray(100, 'x')));
    GeneralFileInput input;
    QVERIFY(input.openFile(nameOf(path("sound.aiff")).constData(), false));
    for (const char* other : {"broken.wav", "missing.wav"})
        QVERIFY(!input.openFile(nameOf(path(other)).constData(), true));
    // After both failed opens the wrapper still has the AIFF file. Its type, location and samples
    // from the start are all unchanged.
    QCOMPARE(input.typeName(), QStringLiteral("AIFF"));
    QCOMPARE(input.fileInfo()->url().toLocalFile(), path("sound.aiff"));
    float samples[2] = {0, 0};
    QCOMPARE(input.read(samples, 2), 2);
    QCOMPARE(samples[0], 0.5f);
    QCOMPARE(samples[1], -0.5f);
}

void TestGeneralInputLtc::wrapperKeepsItsOwnRecord()
{
    OpenGeneralInput input;
    QVERIFY(input.openFile(nameOf(path("plain.wav")).constData(), false));
    WaveInput reader;
    QVERIFY(reader.openFile(nameOf(path("plain.wav")).constData(), false));
    // The wrapper's settings equal those of a WaveInput opened on the same file directly.
    QCOMPARE(input.settings(), reader.settings());

    // The reader's facts, with the location; the wrapper's copy has none.
    QCOMPARE(input.fileInfo()->url(), reader.fileInfo()->url());
    QVERIFY(input.ownFacts().url().isEmpty());
    QCOMPARE(input.ownFacts().numberOfSamples(), reader.fileInfo()->numberOfSamples());
    QCOMPARE(input.envelopePath(), reader.envelopePath());
    QCOMPARE(input.endTimecode(), reader.endTimecode());

    // Changing the wrapper's record does not change what is read.
    input.settings().setBitsPerSample(12);
    float expected[8], got[8];
    QCOMPARE(reader.read(expected, 8), 8);
    QCOMPARE(input.read(got, 8), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(got[i], expected[i]);
}

void TestGeneralInputLtc::withoutAFile()
{
    GeneralFileInput input;
    // Seeded with 3.0 so the check after read shows nothing was written into the buffer.
    float sample = 3.0f;
    QCOMPARE(input.className(), static_cast<const char*>(nullptr));
    QCOMPARE(int(input.fileSampleFormat()), 0);
    // peakAt still returns a pointer without a file, and the test dereferences it expecting a zero
    // pair.
    QCOMPARE(*input.peakAt(1, 0, 100.0f), QMMultiMedia::PeakPair(0.0f, 0.0f));
    QCOMPARE(input.read(&sample, 1), 0);
    QCOMPARE(sample, 3.0f);
    QCOMPARE(input.readBytes(&sample, 4), 0);
    QCOMPARE(input.seekByte(10), 0);
    QCOMPARE(input.tellByte(), 0);
    QCOMPARE(input.position(), 0);
    QCOMPARE(input.close(), 0);
    QVERIFY(!input.file());
    QVERIFY(input.peakVector().isNull());
    QVERIFY(input.ebuInfo().isNull());
    QVERIFY(input.ebuEnvelope().isNull());
    QCOMPARE(input.fileInfo()->numberOfSamples(), quint64(0));
    QVERIFY(input.fileInfo()->url().isEmpty());
    QCOMPARE(input.bitsPerSample(), 0);
    QCOMPARE(input.channels(), 0);
    // Without a file every query gives a neutral answer: -1 for channels and positions, 0 for
    // counts and rates, null or empty otherwise.
    QCOMPARE(input.checkLtcChannel(-1), -1);
    QCOMPARE(input.ltcAt(100).audioFrame(), qint64(-1));
    QVERIFY(!input.ltcAt(100).valid());
    QCOMPARE(input.frameOfTimecode(0, 0, 1, 0), qint64(-1));
    QCOMPARE(input.frameOfTimecodeText(QStringLiteral("00:00:01:00")), qint64(-1));
    QVERIFY(!input.hasLtc());
    QCOMPARE(input.ltcChannel(), -1);
    QCOMPARE(input.ltcFrameRate(), 0.0f);
    QCOMPARE(input.ltcTimecodeText(100, false), QString());
}

void TestGeneralInputLtc::timecodeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("asked"); // empty: not asked, -1

    QTest::newRow("four parts") << "01:02:03:04" << QVector<int>{1, 2, 3, 4};
    // Fewer than four colon-separated parts is turned down before frameOfTimecode is called,
    // giving -1.
    QTest::newRow("three parts") << "01:02:03" << QVector<int>();
    QTest::newRow("empty") << "" << QVector<int>();
    QTest::newRow("a fifth part is ignored") << "01:02:03:04:05" << QVector<int>{1, 2, 3, 4};
    QTest::newRow("empty parts are 0") << ":::" << QVector<int>{0, 0, 0, 0};
    // Each part's leading digits count: "x" becomes 0 and "7s" becomes 7.
    QTest::newRow("non-numeric is 0, leading digits count") << "12:x:7s:09" << QVector<int>{12, 0, 7, 9};
    // Without colons the text is one part, so it is turned down like the three-part row.
    QTest::newRow("semicolons are not separators") << "00;00;05;00" << QVector<int>();
    // A number too large for int is clamped to INT_MAX, not wrapped around.
    QTest::newRow("beyond int") << "99999999999:1:2:3" << QVector<int>{INT_MAX, 1, 2, 3};
}

void TestGeneralInputLtc::timecodeTexts()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, asked);

    ProbeInput input;
    input.forward = false;
    // With forwarding off, a text that reaches frameOfTimecode comes back as 42.
    QCOMPARE(input.frameOfTimecodeText(text), asked.isEmpty() ? qint64(-1) : qint64(42));
    QCOMPARE(input.asked, asked);
}

void TestGeneralInputLtc::ltcAtCreatesNoDecoder()
{
    ProbeInput input;
    QVERIFY(input.openFile(nameOf(path("plain.wav")).constData(), false));
    // None of these timecode queries on plain.wav makes a decoder. Only hasLtc does, even though
    // it answers false here.
    const LTCData frame = input.ltcAt(500);
    QVERIFY(!frame.valid());
    QCOMPARE(frame.audioFrame(), qint64(-1));
    QCOMPARE(LTCData::timecodeText(frame, 25.0f, false), QString());
    QCOMPARE(input.ltcTimecodeText(500, false), QString());
    QCOMPARE(input.frameOfTimecode(0, 0, 0, 1), qint64(-1));
    QVERIFY(!input.hasDecoder());
    QVERIFY(!input.hasLtc());
    QVERIFY(input.hasDecoder());
}

void TestGeneralInputLtc::matchesLibltc_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<float>("frameRate");

    QTest::newRow("25") << 25.0 << 25.0f;
    QTest::newRow("30") << 30.0 << 30.0f;
    // libltc's 29.97 material is expected to report a nominal 30 frames per second, with dropFrame
    // set later on.
    QTest::newRow("29.97 drop frame") << 29.97 << 30.0f;
}

void TestGeneralInputLtc::matchesLibltc()
{
    QFETCH(double, fps);
    QFETCH(float, frameRate);

    // arg(fps) gives names such as ltc-29.97.wav, one file per row.
    const QString file = m_dir.filePath(QStringLiteral("ltc-%1.wav").arg(fps));
    QVERIFY(WaveFixtures::writeOurWave(file, 2, SampleRate, 16, recording(fps)));

    // libltc decodes the timecode channel exactly as our reader gives it.
    WaveInput reader;
    QVERIFY(reader.openFile(nameOf(file).constData(), false));
    // numberOfSamples counts values over both channels, so halving gives the frames per channel.
    const int frames = int(reader.fileInfo()->numberOfSamples() / 2);
    std::vector<float> channel(static_cast<size_t>(frames));
    QCOMPARE(reader.readChannel(channel.data(), frames, 1), frames);
    const std::vector<LtcReference::Frame> reference = LtcReference::decode(channel, fps, SampleRate);
    // More than six seconds' worth must decode: over 150 frames at 25 fps, of the 175 encoded.
    QVERIFY(reference.size() > size_t(6 * fps));

    GeneralFileInput input;
    QVERIFY(input.openFile(nameOf(file).constData(), false));
    // Both calls return 0 while the channel found is 1. The result is a status, and the channel
    // comes from ltcChannel.
    QCOMPARE(input.checkLtcChannel(-1), 0);
    QCOMPARE(input.checkLtcChannel(0), 0);
    QCOMPARE(input.ltcChannel(), 1);
    QVERIFY(input.hasLtc());
    QCOMPARE(input.ltcFrameRate(), frameRate);

    // libltc reports a frame once it has seen the sync word before it, so
    // it leaves out the first frame, and it holds back the last; both lists
    // otherwise hold the same frames, in the same order, starting within a
    // bit of each other.
    const std::vector<OurFrame> ours = framesOf(input);
    // An LTC frame holds 80 bits: 48000/25/80 = 24 samples per bit at 25 fps, 20 at 30, about
    // 20.02 at 29.97.
    const double samplesPerBit = SampleRate / fps / 80.0;
    const QString firstDigits = digitsOf(reference[0].hours, reference[0].minutes, reference[0].seconds,
                                         reference[0].frames);
    size_t offset = 0;
    // Our frames are searched for libltc's first one; the offset is how many leading frames libltc
    // left out.
    while (offset < ours.size() && ours[offset].digits != firstDigits)
        ++offset;
    QVERIFY2(offset <= 2, qPrintable(QStringLiteral("libltc's first frame is our frame %1").arg(offset)));
    QVERIFY(offset + reference.size() <= ours.size());
    // Ours must cover every reference frame and may hold at most two extra at the end.
    QVERIFY(ours.size() - offset - reference.size() <= 2);
    for (size_t i = 0; i < reference.size(); ++i) {
        const LtcReference::Frame& r = reference[i];
        const OurFrame& o = ours[offset + i];
        QCOMPARE(o.digits, digitsOf(r.hours, r.minutes, r.seconds, r.frames));
        // Each start must agree with libltc's to within one bit period.
        QVERIFY2(std::fabs(double(o.position - r.start)) <= samplesPerBit,
                 qPrintable(QStringLiteral("frame %1 at %2, libltc %3").arg(o.digits).arg(o.position).arg(r.start)));
    }
    // Only the 29.97 row carries the drop-frame flag.
    QCOMPARE(input.ltcAt(ours.front().position).dropFrame(), fps == 29.97);

    // Five seconds in: the frame libltc finds there, found by its text.
    const qint64 at = input.frameOfTimecodeText(QStringLiteral("00:00:05:00"));
    auto five = std::find_if(reference.begin(), reference.end(), [](const LtcReference::Frame& r) {
        return r.hours == 0 && r.minutes == 0 && r.seconds == 5 && r.frames == 0;
    });
    QVERIFY(five != reference.end());
    QVERIFY(std::fabs(double(at - five->start)) <= samplesPerBit);
    // Asking at a frame's own start answers that same frame.
    QCOMPARE(input.ltcAt(at).audioFrame(), at);
    // Stripping both ':' and ';' leaves only the digits, whatever separator the text uses.
    QCOMPARE(input.ltcTimecodeText(at, false).remove(QLatin1Char(':')).remove(QLatin1Char(';')),
             QStringLiteral("00000500"));
}

void TestGeneralInputLtc::withoutTimecode()
{
    GeneralFileInput input;
    const QString file = m_dir.filePath(QStringLiteral("tones.wav"));
    // One second of stereo tones at 440 and 1000 Hz. Neither channel carries timecode, so
    // detection must fail.
    QVector<float> tones(SampleRate * 2);
    for (int f = 0; f < SampleRate; ++f) {
        tones[2 * f] = 0.5f * float(std::sin(2.0 * M_PI * 440.0 * f / SampleRate));
        tones[2 * f + 1] = 0.5f * float(std::sin(2.0 * M_PI * 1000.0 * f / SampleRate));
    }
    QVERIFY(WaveFixtures::writeOurWave(file, 2, SampleRate, 16, tones));
    QVERIFY(input.openFile(nameOf(file).constData(), false));
    // With no timecode channel found, the status is -1, unlike the 0 returned when one is found.
    QCOMPARE(input.checkLtcChannel(-1), -1);
    QCOMPARE(input.ltcChannel(), -1);
    QVERIFY(!input.hasLtc());
    QCOMPARE(input.ltcFrameRate(), 0.0f);
    QCOMPARE(input.frameOfTimecodeText(QStringLiteral("00:00:00:00")), qint64(-1));
    QVERIFY(!input.ltcAt(1000).valid());
}

void TestGeneralInputLtc::timecodeAfterSilence_data()
{
    QTest::addColumn<double>("fps");
    QTest::addColumn<int>("leadIn");

    // A third of a second of silence, as recordings often begin, is longer
    // than the first window at 30 frames per second.
    QTest::newRow("25, 0.3 s") << 25.0 << int(0.3 * SampleRate);
    QTest::newRow("30, 0.3 s") << 30.0 << int(0.3 * SampleRate);
    // Four seconds is 192000 samples of silence before the first frame.
    QTest::newRow("30, 4 s") << 30.0 << 4 * SampleRate;
}

void TestGeneralInputLtc::timecodeAfterSilence()
{
    QFETCH(double, fps);
    QFETCH(int, leadIn);

    // The lead-in is part of the name so rows with the same rate do not overwrite each other.
    const QString file = m_dir.filePath(QStringLiteral("late-%1-%2.wav").arg(fps).arg(leadIn));
    QVERIFY(WaveFixtures::writeOurWave(file, 2, SampleRate, 16, recording(fps, leadIn)));
    GeneralFileInput input;
    QVERIFY(input.openFile(nameOf(file).constData(), false));
    QCOMPARE(input.checkLtcChannel(-1), 0);
    QCOMPARE(input.ltcChannel(), 1);
    QVERIFY(input.hasLtc());

    // Any position in the silence answers the first frame, which starts
    // where libltc's timecode was put; five seconds of frames later comes
    // 00:00:05:00.
    const double samplesPerBit = SampleRate / fps / 80.0;
    // For 30 fps with 0.3 s these are 0, 7200 and 14300, all inside the 14400-sample silence.
    for (qint64 position : {qint64(0), qint64(leadIn / 2), qint64(leadIn) - 100}) {
        const LTCData first = input.ltcAt(position);
        QVERIFY(first.valid());
        QCOMPARE(digitsOf(first.hours(), first.minutes(), first.seconds(), first.frameDigit()),
                 QStringLiteral("00000000"));
        // The first frame must start within one bit of where the lead-in ends.
        QVERIFY2(std::fabs(double(first.audioFrame() - leadIn)) <= samplesPerBit,
                 qPrintable(QStringLiteral("first frame at %1").arg(first.audioFrame())));
    }
    QCOMPARE(input.ltcTimecodeText(0, false).remove(QLatin1Char(':')), QStringLiteral("00000000"));
    const qint64 five = input.frameOfTimecodeText(QStringLiteral("00:00:05:00"));
    // 00:00:05:00 lies five seconds of samples after the first frame: at 25 fps frame 125 is 125 ×
    // 1920 = 240000 samples in, at 30 fps 150 × 1600 = 240000. With a 0.3 s lead-in it lands near
    // 254400.
    QVERIFY2(std::fabs(double(five - leadIn - 5 * SampleRate)) <= samplesPerBit, qPrintable(QString::number(five)));
}

TV_TEST_MAIN_CORE(TestGeneralInputLtc)
#include "tst_generalinput_ltc.moc"
