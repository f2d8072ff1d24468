// File facts, peak vectors and cache, sample buffers, and the bext and levl
// chunk records.
#include "ChunkBytes.h"
#include "DebugCapture.h"
#include "MTools/TimeStamp.h"
#include "QMMultiMedia/_KelAudio/Common/AudioBuffers.h"
#include "QMMultiMedia/_KelAudio/Common/EBUEnvelope.h"
#include "QMMultiMedia/_KelAudio/Common/EBUInfo.h"
#include "QMMultiMedia/_KelAudio/Common/FileInfo.h"
#include "QMMultiMedia/_KelAudio/Common/PeakVector.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstring>
#include <limits>

using namespace QMMultiMedia;

namespace {

using Pairs = QVector<PeakPair>;
using Floats = QVector<float>;

// Four distinct symmetric pairs and the zero pair Z, which the tests expect wherever a vector
// pads, refuses or reads past its end.
const PeakPair A(-0.1f, 0.1f), B(-0.2f, 0.2f), C(-0.3f, 0.3f), D(-0.4f, 0.4f), Z(0.0f, 0.0f);

Floats samplesOf(const AudioFloatBuffer& buffer)
{
    // size() counts every sample of every channel, so a stereo buffer of three frames yields six
    // floats.
    return Floats(buffer.data(), buffer.data() + buffer.size());
}

MTools::SharedHandle<AudioFloatBuffer> bufferOf(const Floats& samples, int channels)
{
    // The frame count is samples.size() / channels, rounded down; callers pass whole frames so
    // that std::copy of every sample stays inside the buffer.
    MTools::SharedHandle<AudioFloatBuffer> buffer(new AudioFloatBuffer(samples.size() / channels, channels));
    std::copy(samples.begin(), samples.end(), buffer.get()->data());
    return buffer;
}

using ChunkBytes::le;
using ChunkBytes::written;

} // namespace

class TestChunkRecords : public QObject
{
    Q_OBJECT
private slots:
    void fileInfoCopiesAndPrints();
    void peakVectorGrows();
    void peakVectorRefusesBadIndexes();
    void peakVectorShift_data();
    void peakVectorShift();
    void peakVectorInsertPads();
    void peakCache_data();
    void peakCache();
    void floatBufferEdits_data();
    void floatBufferEdits();
    void floatBufferCopyFrames_data();
    void floatBufferCopyFrames();
    void floatToWords_data();
    void floatToWords();
    void wordsToFloatsIgnoreTheLowHalf();
    void rawBufferCopiesBytesNotFormat();
    void bextDefaultChunk();
    void bextRoundTrip();
    void bextSpeedLine_data();
    void bextSpeedLine();
    void bextNewRecording_data();
    void bextNewRecording();
    void bextReadIsBoundedByChunkAndFile_data();
    void bextReadIsBoundedByChunkAndFile();
    void levlSizes_data();
    void levlSizes();
    void levlBlocksAndRefusals();
    void levlHeaderRoundTrip();
};

void TestChunkRecords::fileInfoCopiesAndPrints()
{
    FileInfo empty;
    {
        DebugCapture capture;
        empty.print();
        const QStringList lines = capture.text();
        // An empty record prints ten lines, with an empty comment and zero samples.
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.first(), QString("----- File Info Begin ------"));
        QCOMPARE(lines.at(2), QString("Comment =  "));
        QCOMPARE(lines.at(4), QString("Number Of Samples =  0"));
        QCOMPARE(lines.last(), QString("----- File Info End ------"));
    }
    FileInfo source;
    source.setUrl(QUrl::fromLocalFile("/a/b.wav"));
    source.setComment("take one");
    source.setNumberOfSamples(quint64(1) << 33);
    source.setDataSize(std::numeric_limits<quint64>::max());
    FileInfo target;
    target.setUrl(QUrl::fromLocalFile("/c.wav"));
    // Assignment copies the comment and counts but keeps the target's own url, while the copy
    // constructor below copies the url too.
    target = source;
    QCOMPARE(target.url(), QUrl::fromLocalFile("/c.wav"));
    QCOMPARE(target.comment(), QString("take one"));
    QCOMPARE(target.numberOfSamples(), quint64(1) << 33);
    FileInfo copy(source);
    QCOMPARE(copy.url(), source.url());
    DebugCapture capture;
    copy.print();
    // 1 << 33 prints as 8589934592 and the largest quint64 prints in full, so the counts are
    // printed as 64-bit values.
    QCOMPARE(capture.text().at(4), QString("Number Of Samples =  8589934592"));
    QCOMPARE(capture.text().at(6), QString("Data Size =  18446744073709551615"));
}

void TestChunkRecords::peakVectorGrows()
{
    // PeakVector(2) has two empty channels: not empty, yet zero peaks; numberOfPeaks then follows
    // the longest channel, 5 here.
    PeakVector peaks(2);
    QVERIFY(!peaks.isEmpty());
    QCOMPARE(peaks.numberOfPeaks(), 0);
    peaks.setChannel(Pairs{A, B, C}, 0);
    peaks.setChannel(Pairs{A, B, C, D, A}, 1);
    QCOMPARE(peaks.numberOfPeaks(), 5);
    // peakAt past the end of channel 0, which has 3 pairs, pads it with Z up to index 4, whereas
    // safePeakAt at 10 returns Z and leaves the size at 5.
    peaks.peakAt(4, 0);
    QCOMPARE(peaks.channel(0), (Pairs{A, B, C, Z, Z}));
    QCOMPARE(peaks.safePeakAt(10, 0), Z);
    QCOMPARE(peaks.channel(0).size(), 5);

    PeakVector one(1);
    // peakAt with channel 3 on a one-channel vector adds channels 1 to 3 and leaves channel 2
    // empty; append to channel 5 grows the count to 6 the same way.
    one.peakAt(0, 3) = B;
    QCOMPARE(one.numberOfChannels(), 4);
    QCOMPARE(one.channel(3), Pairs{B});
    QCOMPARE(one.channel(2).size(), 0);
    one.append(0.5f, -0.5f, 5);
    QCOMPARE(one.numberOfChannels(), 6);
    QCOMPARE(one.safePeakAt(0, 5), PeakPair(0.5f, -0.5f));

    PeakVector copy(one);
    QCOMPARE(copy.channel(3), Pairs{B});
    // PeakVector(3, 2) gives two channels of three zero pairs each.
    QCOMPARE(PeakVector(3, 2).channel(1), (Pairs{Z, Z, Z}));
    copy.clear();
    QVERIFY(copy.isEmpty());
}

void TestChunkRecords::peakVectorRefusesBadIndexes()
{
    // Each refused call warns with the named check and changes nothing: a channel of 32 or more, a
    // negative index or a negative channel; peakAt then hands back a zero fallback.
    PeakVector peaks(1);
    QTest::ignoreMessage(QtWarningMsg, "PeakVector::peakAt: ch<32 violated");
    PeakPair& refused = peaks.peakAt(0, 32);
    QCOMPARE(refused, Z);
    refused = A; // a caller writing into the fallback changes nothing kept
    QTest::ignoreMessage(QtWarningMsg, "PeakVector::peakAt: x>=0 violated");
    QCOMPARE(peaks.peakAt(-1, 0), Z);
    QTest::ignoreMessage(QtWarningMsg, "PeakVector::append: ch>=0 violated");
    peaks.append(1.0f, 1.0f, -1);
    QTest::ignoreMessage(QtWarningMsg, "PeakVector::channel: ch < _vectorVector.size() violated");
    QCOMPARE(peaks.channel(1).size(), 0);
    QCOMPARE(peaks.numberOfChannels(), 1);
    QCOMPARE(peaks.numberOfPeaks(), 0);
    QCOMPARE(peaks.safePeakAt(0, -3), Z);
}

void TestChunkRecords::peakVectorShift_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<Pairs>("expected");
    // Worked rows: 2 drops A and B and pads two Z at the end, -1 moves everything one place later
    // with Z first, and a distance of the length or more in either direction clears the channel;
    // the lowest int, whose negation does not fit an int, must clear it too.
    QTest::newRow("0") << 0 << Pairs{A, B, C, D};
    QTest::newRow("2") << 2 << Pairs{C, D, Z, Z};
    QTest::newRow("-1") << -1 << Pairs{Z, A, B, C};
    QTest::newRow("4") << 4 << Pairs{Z, Z, Z, Z};
    QTest::newRow("-9") << -9 << Pairs{Z, Z, Z, Z};
    QTest::newRow("lowest int") << std::numeric_limits<int>::min() << Pairs{Z, Z, Z, Z};
}

void TestChunkRecords::peakVectorShift()
{
    QFETCH(int, distance);
    QFETCH(Pairs, expected);
    PeakVector peaks;
    peaks.setChannel(Pairs{A, B, C, D}, 0);
    // Channel 1 is empty and must stay empty after shifting, not be padded.
    peaks.setChannel(Pairs{}, 1);
    peaks.shift(distance);
    QCOMPARE(peaks.channel(0), expected);
    QCOMPARE(peaks.channel(1).size(), 0);
}

void TestChunkRecords::peakVectorInsertPads()
{
    PeakVector peaks;
    peaks.setChannel(Pairs{A, B, C}, 0);
    // Inserting two D pairs at position 5 of a 3-pair channel first pads positions 3 and 4 with Z;
    // a count of 1 at 0 then grows it to 8, and a negative count is refused with a warning.
    peaks.insert(D.first, D.second, 0, 5, 2);
    QCOMPARE(peaks.channel(0), (Pairs{A, B, C, Z, Z, D, D}));
    peaks.insert(Z.first, Z.second, 0, 0, 1);
    QCOMPARE(peaks.channel(0).size(), 8);
    QTest::ignoreMessage(QtWarningMsg, "PeakVector::insert: n>=0 violated");
    peaks.insert(0, 0, 0, 0, -1);
    QCOMPARE(peaks.channel(0).size(), 8);
}

void TestChunkRecords::peakCache_data()
{
    // Each step: position, scale, 'p'ut or 'g'et; gets list what must be held.
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QList<float>>("scales");
    QTest::addColumn<QList<qint64>>("held");
    QTest::addColumn<QList<qint64>>("gone");
    // Each scale puts one pair at position i with second key 1. With capacity 2, three puts at one
    // scale drop position 0 first; a new scale 8 at position 2 clears 0 and 1; NaN never equals
    // NaN, so nothing put with it is found again.
    QTest::newRow("first in first out") << 2 << QList<float>{4, 4, 4} << QList<qint64>{1, 2} << QList<qint64>{0};
    QTest::newRow("new scale clears") << 2 << QList<float>{4, 4, 8} << QList<qint64>{2} << QList<qint64>{0, 1};
    QTest::newRow("NaN never equals")
        << 5 << QList<float>{std::nanf(""), std::nanf("")} << QList<qint64>{} << QList<qint64>{0, 1};
}

void TestChunkRecords::peakCache()
{
    QFETCH(int, capacity);
    QFETCH(QList<float>, scales);
    QFETCH(QList<qint64>, held);
    QFETCH(QList<qint64>, gone);
    PeakCache cache(capacity);
    for (int i = 0; i < scales.size(); ++i)
        cache.put(i, 1, scales.at(i), PeakPair(-float(i), float(i)));
    const float last = scales.last();
    // Held positions are looked up with the last scale and must return the pair put there, whose
    // max equals the position.
    for (qint64 position : held) {
        const PeakPair* pair = cache.get(position, 1, last);
        QVERIFY(pair);
        QCOMPARE(pair->second, float(position));
        // The same position and scale with key 0 instead of 1 must miss.
        QVERIFY(!cache.get(position, 0, last));
    }
    for (qint64 position : gone)
        QVERIFY(!cache.get(position, 1, last));
    QVERIFY(cache.count() <= capacity);
}

void TestChunkRecords::floatBufferEdits_data()
{
    // A stereo buffer of frames (1,2) (3,4) (5,6) edited one way.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("argument");
    QTest::addColumn<Floats>("expected");
    // resize and shift count frames, not samples: growing to 4 frames adds two zero samples, shift
    // 1 moves everything one frame earlier, and a shift of 3 or -5, at least the frame count,
    // zeroes all.
    QTest::newRow("resize same") << "resize" << 3 << Floats{1, 2, 3, 4, 5, 6};
    QTest::newRow("resize grow") << "resize" << 4 << Floats{1, 2, 3, 4, 5, 6, 0, 0};
    QTest::newRow("resize shrink") << "resize" << 1 << Floats{1, 2};
    QTest::newRow("resize to 0") << "resize" << 0 << Floats{};
    QTest::newRow("reverse") << "reverse" << 0 << Floats{5, 6, 3, 4, 1, 2};
    QTest::newRow("shift 1") << "shift" << 1 << Floats{3, 4, 5, 6, 0, 0};
    QTest::newRow("shift -1") << "shift" << -1 << Floats{0, 0, 1, 2, 3, 4};
    QTest::newRow("shift 3") << "shift" << 3 << Floats{0, 0, 0, 0, 0, 0};
    QTest::newRow("shift -5") << "shift" << -5 << Floats{0, 0, 0, 0, 0, 0};
}

void TestChunkRecords::floatBufferEdits()
{
    QFETCH(QString, edit);
    QFETCH(int, argument);
    QFETCH(Floats, expected);
    // The edit works on a copy constructed from the shared buffer.
    AudioFloatBuffer buffer(*bufferOf(Floats{1, 2, 3, 4, 5, 6}, 2).get());
    if (edit == "resize")
        buffer.resize(argument);
    else if (edit == "reverse")
        buffer.reverse();
    else
        buffer.shift(argument);
    QCOMPARE(samplesOf(buffer), expected);
    QCOMPARE(buffer.size(), expected.size());
    QCOMPARE(buffer.frameSize(), 2);

    // A zero-frame buffer has a null data pointer yet keeps its frame size 3; shift and reverse on
    // it must do nothing.
    AudioFloatBuffer none(0, 3);
    QCOMPARE(none.size(), 0);
    QVERIFY(!none.data());
    QCOMPARE(none.frameSize(), 3);
    QCOMPARE(none.frames(), 0);
    none.shift(1);
    none.reverse();
    // A newly built buffer is zero filled, here up to its last sample of 4.
    QCOMPARE(AudioFloatBuffer(2, 2).data()[3], 0.0f);
}

void TestChunkRecords::floatBufferCopyFrames_data()
{
    QTest::addColumn<Floats>("source");
    QTest::addColumn<int>("sourceChannels");
    QTest::addColumn<int>("destinationChannels");
    QTest::addColumn<int>("sourceFrame");
    QTest::addColumn<int>("count");
    QTest::addColumn<Floats>("expected");
    QTest::addColumn<bool>("warns");
    // The destination is 3 frames filled with 9, and copying starts at its frame 1. Mono into
    // stereo puts each sample in channel 0 and 0 in channel 1; stereo into mono keeps channel 0,
    // giving 1 and 3; frames outside the source warn and copy nothing.
    QTest::newRow("mono into stereo") << Floats{1, 2} << 1 << 2 << 0 << 2 << Floats{9, 9, 1, 0, 2, 0} << false;
    QTest::newRow("stereo into mono") << Floats{1, 2, 3, 4} << 2 << 1 << 0 << 2 << Floats{9, 1, 3} << false;
    QTest::newRow("same channels") << Floats{1, 2, 3, 4} << 2 << 2 << 1 << 1 << Floats{9, 9, 3, 4, 9, 9} << false;
    QTest::newRow("source too short") << Floats{1, 2} << 2 << 2 << 0 << 2 << Floats{9, 9, 9, 9, 9, 9} << true;
    QTest::newRow("negative frame") << Floats{1, 2} << 2 << 2 << -1 << 1 << Floats{9, 9, 9, 9, 9, 9} << true;
}

void TestChunkRecords::floatBufferCopyFrames()
{
    QFETCH(Floats, source);
    QFETCH(int, sourceChannels);
    QFETCH(int, destinationChannels);
    QFETCH(int, sourceFrame);
    QFETCH(int, count);
    QFETCH(Floats, expected);
    QFETCH(bool, warns);
    AudioFloatBuffer destination(3, destinationChannels);
    std::fill(destination.data(), destination.data() + destination.size(), 9.0f);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, "AudioFloatBuffer::copyFrames: frames outside the buffers");
    destination.copyFrames(bufferOf(source, sourceChannels), sourceFrame, 1, count);
    QCOMPARE(samplesOf(destination), expected);
}

void TestChunkRecords::floatToWords_data()
{
    QTest::addColumn<Floats>("in");
    QTest::addColumn<int>("inputChannels");
    QTest::addColumn<int>("outputChannels");
    QTest::addColumn<QVector<quint32>>("expected");
    QTest::newRow("full scale and half")
        << Floats{1.0f, -1.0f, 0.5f, -0.00001f, 2.0f, std::nanf("")} << 1 << 1
        << QVector<quint32>{0x7FFF0000, 0x80010000, 0x40000000, 0, 0x7FFF0000, 0};
    // With more output than input channels the extra channel gets 0; with fewer, the first input
    // channel is kept.
    QTest::newRow("mono to stereo") << Floats{0.5f, -0.5f} << 1 << 2
                                    << QVector<quint32>{0x40000000, 0, 0xC0000000, 0};
    QTest::newRow("stereo to mono") << Floats{0.5f, 1.0f, -0.5f, 1.0f} << 2 << 1
                                    << QVector<quint32>{0x40000000, 0xC0000000};
}

void TestChunkRecords::floatToWords()
{
    QFETCH(Floats, in);
    QFETCH(int, inputChannels);
    QFETCH(int, outputChannels);
    QFETCH(QVector<quint32>, expected);
    // Filled with 77 so a word the conversion skipped would show.
    QVector<int> out(expected.size(), 77);
    QMMultiMedia::floatToWords(in.constData(), out.data(), in.size() / inputChannels, inputChannels,
                               outputChannels);
    QVector<quint32> words;
    for (int word : out)
        words.append(quint32(word));
    QCOMPARE(words, expected);
}

void TestChunkRecords::wordsToFloatsIgnoreTheLowHalf()
{
    // Only the high 16 bits count: 0x4000FFFF gives 0.5 like 0x40000000, 0x80000000 gives -1.0 and
    // 0x7FFF1234 gives 32767/32768.
    const int words[] = {0x40000000, 0x4000FFFF, int(0x80000000u), 0x7FFF1234};
    // Two frames of two input channels go out as three channels, so every third float is 0.
    auto buffer = wordsToFloatBuffer(words, 2, 2, 3);
    QCOMPARE(samplesOf(*buffer.get()), (Floats{0.5f, 0.5f, 0.0f, -1.0f, 32767.0f / 32768.0f, 0.0f}));
}

void TestChunkRecords::rawBufferCopiesBytesNotFormat()
{
    // A copy gets the bytes but default Settings; assignment copies bytes and size yet keeps the
    // target's own settings, 22050 here, and self-assignment leaves the bytes as they were.
    RawBuffer source(4);
    std::memcpy(source.data(), "abcd", 4);
    source.setSettings(Settings(44100, 1, 8, 8));
    RawBuffer copy(source);
    QCOMPARE(QByteArray(copy.data(), copy.size()), QByteArray("abcd"));
    QCOMPARE(copy.settings(), Settings());
    RawBuffer other(2);
    other.setSettings(Settings(22050, 1, 8, 8));
    other = source;
    QCOMPARE(other.size(), 4);
    QCOMPARE(QByteArray(other.data(), other.size()), QByteArray("abcd"));
    QCOMPARE(other.settings().sampleRate(), 22050);
    other = other;
    QCOMPARE(QByteArray(other.data(), other.size()), QByteArray("abcd"));
}

void TestChunkRecords::bextDefaultChunk()
{
    EBUInfo info;
    const QByteArray bytes = written([&](FILE* stream) { QVERIFY(info.writeTo(stream)); });
    // 610 bytes: 8 of id and size, then a 602-byte body. The first 320 body bytes are description
    // 256, originator 32 and reference 32, all zero; date and time default to the 18 characters
    // shown; the 264 zero bytes after them are time reference 8, version 2, and 254 of UMID and
    // reserved bytes.
    QCOMPARE(bytes.size(), 610);
    QCOMPARE(bytes.left(4), QByteArray("bext"));
    QCOMPARE(le(bytes, 4, 4), 602u);
    QCOMPARE(bytes.mid(8, 320), QByteArray(320, '\0'));
    QCOMPARE(bytes.mid(8 + 320, 18), QByteArray("0000-00-0000:00:00"));
    QCOMPARE(bytes.mid(8 + 338), QByteArray(8 + 2 + 254, '\0'));
    // UMID indexes run from 0 to 63: reading 64 gives 0 and setting 64 or -1 changes nothing, so
    // the text still shows eight lines of eight zero bytes.
    QCOMPARE(info.umidByte(64), 0);
    info.setUmidByte(64, 7);
    info.setUmidByte(-1, 7);
    QCOMPARE(info.umidText(), QString("00 00 00 00 00 00 00 00\n").repeated(8));
}

void TestChunkRecords::bextRoundTrip()
{
    EBUInfo info;
    info.setDescription(QString(300, 'd'));
    info.setOriginator("Grüße €");
    info.setOriginatorReference("ref");
    info.setOriginationDate("2026-12-13");
    info.setOriginationTime("17:08:09");
    info.setTimeReference((quint64(3) << 32) | 5);
    info.setVersion(0x10002);
    info.setUmidByte(0, 0xAB);
    info.setUmidByte(63, 0xFF);
    info.reservedBytes()[189] = 9;
    info.appendCodingHistory(48000, 24, 2);
    // The originator is padded with NULs to 32 characters, 7 + 25.
    QCOMPARE(info.originator(), QString("Grüße €") + QString(25, QChar(0)));
    QCOMPARE(info.description().size(), 300);
    // 602 plus 32 for the coding-history line just appended: A=PCM,F=48000,W=24,M=stereo,T= with
    // CR LF is 32 characters.
    QCOMPARE(info.size(), 602 + 32);

    const QString path = QDir::temp().filePath("bext-round-trip.chunk");
    info.save(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(8 + 602 + 32));
    file.close();

    EBUInfo loaded(0, 0, 24.0f);
    loaded.load(path);
    // On disk the description is cut to 256 characters, the euro sign comes back as ?, and version
    // 0x10002 keeps only its low 16 bits, 2.
    QCOMPARE(loaded.description(), QString(256, 'd'));
    QCOMPARE(loaded.originator(), QString("Grüße ?") + QString(25, QChar(0)));
    QCOMPARE(loaded.originatorReference(), info.originatorReference());
    QCOMPARE(loaded.originationDate(), QString("2026-12-13"));
    QCOMPARE(loaded.originationTime(), QString("17:08:09"));
    QCOMPARE(loaded.timeReference(), (quint64(3) << 32) | 5);
    QCOMPARE(loaded.timeReferenceHigh(), 3u);
    QCOMPARE(loaded.version(), 2);
    QCOMPARE(loaded.umidByte(0), 0xAB);
    QCOMPARE(loaded.umidByte(63), 0xFF);
    QCOMPARE(loaded.reservedBytes()[189], static_cast<unsigned char>(9));
    QCOMPARE(loaded.codingHistory(), QString("A=PCM,F=48000,W=24,M=stereo,T=\r\n"));
    QCOMPARE(loaded.chunkSize(), 634);
    // The fps given to the constructor survives load and the copy constructor.
    QCOMPARE(loaded.fps(), 24.0f);
    EBUInfo copy(loaded);
    QCOMPARE(copy.codingHistory(), loaded.codingHistory());
    QCOMPARE(copy.fps(), 24.0f);

    DebugCapture capture;
    // Loading from a missing folder writes one debug line and nothing else.
    EBUInfo().load(QDir::temp().filePath("no-such-folder/none"));
    QCOMPARE(capture.text(), QStringList{"EBUInfo::load: file open error"});
}

void TestChunkRecords::bextSpeedLine_data()
{
    QTest::addColumn<float>("fps");
    QTest::addColumn<QString>("line");
    QTest::newRow("unset uses the production rate") << -1.0f << "sSPEED=30.000-ND";
    QTest::newRow("25") << 25.0f << "sSPEED=25.000-ND";
    QTest::newRow("29.97") << 29.97f << "sSPEED=29.970-ND";
    QTest::newRow("100 is cut") << 100.0f << "sSPEED=100.00-ND";
}

void TestChunkRecords::bextSpeedLine()
{
    QFETCH(float, fps);
    QFETCH(QString, line);
    EBUInfo info(1, 2, fps);
    QVERIFY(info.description().startsWith("sSPEED=" + QString::number(double(fps), 'g', 6) + QChar(0)));
    info.buildDescription("x.wav");
    const QStringList lines = info.description().split("\r\n");
    QCOMPARE(lines.value(1), line);
}

void TestChunkRecords::bextNewRecording_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("mode");
    QTest::newRow("mono") << 1 << "mono";
    QTest::newRow("stereo") << 2 << "stereo";
    QTest::newRow("six") << 6 << "6CH";
}

void TestChunkRecords::bextNewRecording()
{
    QFETCH(int, channels);
    QFETCH(QString, mode);
    // Application name, version and project name feed the description and the reference; the
    // project name is cleared again at the end because ProductionParameters::instance() is shared
    // with later tests.
    QCoreApplication::setApplicationName("Tempovisor");
    QCoreApplication::setApplicationVersion("1.2");
    ProductionParameters::instance()->setProjectName("Live at home");
    EBUInfo info;
    info.setNewRecordingDefaults("some folder/my take.wav", 44100, 16, channels);
    QCOMPARE(info.originator(), QString("TOBRINE") + QString(25, QChar(0)));
    QVERIFY(info.originatorReference().startsWith("Tempovisor:" + QString(QChar(0))));
    QCOMPARE(info.version(), 1);
    // Date and time are taken when the record is made, so the test checks only the date and that
    // the time parses.
    QCOMPARE(QDate::fromString(info.originationDate(), "yyyy-MM-dd"), QDate::currentDate());
    QVERIFY(QTime::fromString(info.originationTime(), "hh:mm:ss").isValid());
    // The M field is mono for 1 channel, stereo for 2, and otherwise the count followed by CH, as
    // in 6CH.
    QCOMPARE(info.codingHistory(), QString("A=PCM,F=44100,W=16,M=%1,T=\r\n").arg(mode));

    const QStringList lines = info.description().remove(QChar(0)).split("\r\n");
    QCOMPARE(lines.value(0), "sUBITS=$" + QDate::currentDate().toString("ddMMyyyy"));
    QVERIFY(lines.value(2).startsWith("sSWVER=1.2."));
    // The folder is dropped from the file name and spaces become underscores, as they do in the
    // project name.
    QCOMPARE(lines.value(3), QString("sFILENAME=my_take.wav"));
    QCOMPARE(lines.value(4), QString("sPROJECTNAME=Live_at_home"));
    // Track and note stay empty, and the description ends with CR LF, hence the last empty line.
    QCOMPARE(lines.mid(5), (QStringList{"sTRK=", "sNOTE=", ""}));
    ProductionParameters::instance()->setProjectName(QString());

    const int before = info.size();
    // Appending a 32-character history line grows size() by exactly 32.
    info.appendCodingHistory(48000, 24, 2);
    QCOMPARE(info.size(), before + 32);
}

void TestChunkRecords::bextReadIsBoundedByChunkAndFile_data()
{
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<int>("bodyBytes");
    QTest::addColumn<QString>("originator");
    QTest::addColumn<int>("history");
    QTest::addColumn<qint64>("streamAt");
    // The body is h bytes with org at offset 256. Reading stops at the smaller of chunk size and
    // file length: a 612 chunk leaves 10 history bytes after the 602 fixed ones, a 640-byte file
    // leaves 38; a 270 chunk ends inside the 32-byte originator, which then stays empty; a
    // negative size reads nothing and leaves the stream at 0.
    QTest::newRow("whole chunk") << 612 << 700 << "org" << 10 << qint64(612);
    QTest::newRow("no history") << 602 << 700 << "org" << 0 << qint64(602);
    QTest::newRow("chunk ends in the originator") << 270 << 700 << "" << 0 << qint64(270);
    QTest::newRow("file ends in the history") << 1000000 << 640 << "org" << 38 << qint64(640);
    QTest::newRow("file ends in the UMID") << 700 << 400 << "org" << 0 << qint64(400);
    QTest::newRow("negative size") << -5 << 700 << "" << 0 << qint64(0);
}

void TestChunkRecords::bextReadIsBoundedByChunkAndFile()
{
    QFETCH(int, chunkSize);
    QFETCH(int, bodyBytes);
    QFETCH(QString, originator);
    QFETCH(int, history);
    QFETCH(qint64, streamAt);
    QByteArray body(bodyBytes, 'h');
    body.replace(256, 32, QByteArray("org").leftJustified(32, '\0'));
    FILE* stream = std::tmpfile();
    std::fwrite(body.constData(), 1, size_t(body.size()), stream);
    std::rewind(stream);
    EBUInfo info;
    info.setChunkSize(chunkSize);
    info.readFrom(stream);
    QCOMPARE(info.originator().remove(QChar(0)), originator);
    QCOMPARE(info.codingHistory().size(), history);
    QCOMPARE(qint64(ftello(stream)), streamAt);
    std::fclose(stream);
}

void TestChunkRecords::levlSizes_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("chunkSize");
    QTest::addColumn<QByteArray>("data");
    // Stereo, 3 frames; channel 1 is one pair short and gets (0, 0).
    const QByteArray two = QByteArray::fromHex("ffffff7f" "ff7fff7f" "00000000" "00000000" "ffffffff" "00000000");
    // Format 2 takes 144 = 120 + 24 bytes: 3 frames, 2 channels, 2 values of 2 bytes each; format
    // 1 takes 132, one byte per value.
    QTest::newRow("format 2") << 2 << 144 << two;
    QTest::newRow("format 1") << 1 << 132 << QByteArray::fromHex("ff7f7f7f" "00000000" "ffff0000");
}

void TestChunkRecords::levlSizes()
{
    QFETCH(int, format);
    QFETCH(int, chunkSize);
    QFETCH(QByteArray, data);
    PeakVector peaks;
    peaks.setChannel(Pairs{{-1.0f, 0.5f}, {0.0f, 0.0f}, {-1.5f, 1.0f}}, 0);
    peaks.setChannel(Pairs{{-0.5f, 0.5f}, {std::nanf(""), -0.0f}}, 1);
    EBUEnvelope envelope;
    envelope.setBlockSize(256);
    envelope.setPosPeakOfPeaks(77);
    const QByteArray bytes = written([&](FILE* stream) { envelope.writeTo(stream, peaks, format); });
    QCOMPARE(bytes.size(), 8 + chunkSize);
    QCOMPARE(le(bytes, 4, 4), quint32(chunkSize));
    // Header words after the version: format at 12, points per value 16, block size 20, channels
    // 24, frames 28, position of the peak of peaks 32 and offset to peaks 36, which is 128, the
    // header size.
    QCOMPARE(le(bytes, 12, 4), quint32(format));
    QCOMPARE(le(bytes, 16, 4), 2u);
    QCOMPARE(le(bytes, 20, 4), 256u);
    QCOMPARE(le(bytes, 24, 4), 2u);
    QCOMPARE(le(bytes, 28, 4), 3u);
    QCOMPARE(le(bytes, 32, 4), 77u);
    QCOMPARE(le(bytes, 36, 4), 128u);
    // The 28-byte timestamp at 40 starts with the current date; only its first 10 characters are
    // compared with the clock, and bytes 63 to 127 must be zero.
    QCOMPARE(bytes.mid(40, 23), MTools::currentTimeStamp().toLatin1().left(10) + bytes.mid(50, 13));
    QCOMPARE(bytes.mid(63, 65), QByteArray(65, '\0'));
    QCOMPARE(bytes.mid(128).toHex(), data.toHex());
    // Writing padded the short channel 1 to three pairs in the caller's own vector.
    QCOMPARE(peaks.channel(1).size(), 3);
    QCOMPARE(envelope.chunkSize(), chunkSize);
}

void TestChunkRecords::levlBlocksAndRefusals()
{
    // 1025 stereo frames: 4100 values, written as two blocks and a rest.
    PeakVector peaks(1025, 2);
    // Only the very last pair is nonzero, so the first 8196 data bytes are zero and the last four
    // hold that pair.
    peaks.peakAt(1024, 1) = PeakPair(-0.25f, 0.75f);
    EBUEnvelope envelope;
    QByteArray bytes = written([&](FILE* stream) { envelope.writeTo(stream, peaks, 2); });
    // 1025 frames, 2 channels, 2 values of 2 bytes: 8200 bytes after the 128-byte header.
    QCOMPARE(bytes.size(), 128 + 8200);
    QCOMPARE(le(bytes, bytes.size() - 4, 2), 16383u);
    QCOMPARE(le(bytes, bytes.size() - 2, 2), 49151u);
    QCOMPARE(bytes.mid(128, 8196), QByteArray(8196, '\0'));

    bytes = written([&](FILE* stream) { envelope.writeTo(stream, peaks, 3); });
    // Format 3 writes nothing at all; an empty vector writes just the header, with size 120.
    QCOMPARE(bytes.size(), 0);
    PeakVector none;
    bytes = written([&](FILE* stream) { envelope.writeTo(stream, none, 1); });
    QCOMPARE(bytes.size(), 128);
    QCOMPARE(le(bytes, 4, 4), 120u);
}

void TestChunkRecords::levlHeaderRoundTrip()
{
    EBUEnvelope envelope;
    envelope.setTimeStamp(QString(40, 'x'));
    // The timestamp is cut, or padded with spaces, to 28 characters.
    QCOMPARE(envelope.timeStamp(), QString(28, 'x'));
    envelope.setTimeStamp(QString());
    QCOMPARE(envelope.timeStamp(), QString(28, ' '));

    PeakVector peaks(4, 3);
    envelope.setBlockSize(256);
    envelope.setPosPeakOfPeaks(1000);
    const QString path = QDir::temp().filePath("levl-round-trip.bef");
    envelope.save(path, peaks, 2);
    EBUEnvelope loaded;
    loaded.load(path);
    // 120 + 2 values × 2 bytes × 3 channels × 4 frames = 168.
    QCOMPARE(loaded.chunkSize(), 120 + 2 * 2 * 3 * 4);
    QCOMPARE(loaded.format(), 2);
    QCOMPARE(loaded.pointsPerValue(), 2);
    QCOMPARE(loaded.blockSize(), 256);
    QCOMPARE(loaded.peakChannels(), 3);
    QCOMPARE(loaded.numPeakFrames(), 4);
    QCOMPARE(loaded.posPeakOfPeaks(), 1000);
    QCOMPARE(loaded.offsetToPeaks(), 128);
    QCOMPARE(loaded.timeStamp().size(), 28);
    // A written timestamp is 23 characters in the form yyyy-MM-dd_hh:mm:ss:zzz followed by 5 NULs.
    QVERIFY(loaded.timeStamp().endsWith(QString(5, QChar(0))));
    QCOMPARE(QDateTime::fromString(loaded.timeStamp().left(23), "yyyy-MM-dd_hh:mm:ss:zzz").date(),
             QDate::currentDate());

    // A header that ends early: what is missing reads as 0.
    FILE* stream = std::tmpfile();
    // Version 5 fills a whole word but only two bytes of the format word follow; the format still
    // reads as 2, and the block size preset to 9 is overwritten rather than kept.
    std::fwrite("\x05\0\0\0\x02\0", 1, 6, stream);
    std::rewind(stream);
    EBUEnvelope cut;
    cut.setBlockSize(9);
    cut.readFrom(stream);
    std::fclose(stream);
    QCOMPARE(cut.version(), 5);
    QCOMPARE(cut.format(), 2);
    QCOMPARE(cut.blockSize(), 0);
    QCOMPARE(cut.timeStamp(), QString(28, ' '));
}

TV_TEST_MAIN_CORE(TestChunkRecords)
#include "tst_chunkrecords.moc"
