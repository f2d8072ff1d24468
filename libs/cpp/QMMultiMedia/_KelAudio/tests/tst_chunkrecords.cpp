// File facts, peak vectors and cache, sample buffers, and the bext and levl
// chunk records.
#include "DebugCapture.h"
#include "QMMultiMedia/_KelAudio/Common/AudioBuffers.h"
#include "QMMultiMedia/_KelAudio/Common/FileInfo.h"
#include "QMMultiMedia/_KelAudio/Common/PeakVector.h"
#include "TestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>

using namespace QMMultiMedia;

namespace {

using Pairs = QVector<PeakPair>;
using Floats = QVector<float>;

const PeakPair A(-0.1f, 0.1f), B(-0.2f, 0.2f), C(-0.3f, 0.3f), D(-0.4f, 0.4f), Z(0.0f, 0.0f);

Floats samplesOf(const AudioFloatBuffer& buffer)
{
    return Floats(buffer.data(), buffer.data() + buffer.size());
}

MTools::SharedHandle<AudioFloatBuffer> bufferOf(const Floats& samples, int channels)
{
    MTools::SharedHandle<AudioFloatBuffer> buffer(new AudioFloatBuffer(samples.size() / channels, channels));
    std::copy(samples.begin(), samples.end(), buffer.get()->data());
    return buffer;
}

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
};

void TestChunkRecords::fileInfoCopiesAndPrints()
{
    FileInfo empty;
    {
        DebugCapture capture;
        empty.print();
        const QStringList lines = capture.text();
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
    target = source;
    QCOMPARE(target.url(), QUrl::fromLocalFile("/c.wav"));
    QCOMPARE(target.comment(), QString("take one"));
    QCOMPARE(target.numberOfSamples(), quint64(1) << 33);
    FileInfo copy(source);
    QCOMPARE(copy.url(), source.url());
    DebugCapture capture;
    copy.print();
    QCOMPARE(capture.text().at(4), QString("Number Of Samples =  8589934592"));
    QCOMPARE(capture.text().at(6), QString("Data Size =  18446744073709551615"));
}

void TestChunkRecords::peakVectorGrows()
{
    PeakVector peaks(2);
    QVERIFY(!peaks.isEmpty());
    QCOMPARE(peaks.numberOfPeaks(), 0);
    peaks.setChannel(Pairs{A, B, C}, 0);
    peaks.setChannel(Pairs{A, B, C, D, A}, 1);
    QCOMPARE(peaks.numberOfPeaks(), 5);
    peaks.peakAt(4, 0);
    QCOMPARE(peaks.channel(0), (Pairs{A, B, C, Z, Z}));
    QCOMPARE(peaks.safePeakAt(10, 0), Z);
    QCOMPARE(peaks.channel(0).size(), 5);

    PeakVector one(1);
    one.peakAt(0, 3) = B;
    QCOMPARE(one.numberOfChannels(), 4);
    QCOMPARE(one.channel(3), Pairs{B});
    QCOMPARE(one.channel(2).size(), 0);
    one.append(0.5f, -0.5f, 5);
    QCOMPARE(one.numberOfChannels(), 6);
    QCOMPARE(one.safePeakAt(0, 5), PeakPair(0.5f, -0.5f));

    PeakVector copy(one);
    QCOMPARE(copy.channel(3), Pairs{B});
    QCOMPARE(PeakVector(3, 2).channel(1), (Pairs{Z, Z, Z}));
    copy.clear();
    QVERIFY(copy.isEmpty());
}

void TestChunkRecords::peakVectorRefusesBadIndexes()
{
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
    peaks.setChannel(Pairs{}, 1);
    peaks.shift(distance);
    QCOMPARE(peaks.channel(0), expected);
    QCOMPARE(peaks.channel(1).size(), 0);
}

void TestChunkRecords::peakVectorInsertPads()
{
    PeakVector peaks;
    peaks.setChannel(Pairs{A, B, C}, 0);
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
    for (qint64 position : held) {
        const PeakPair* pair = cache.get(position, 1, last);
        QVERIFY(pair);
        QCOMPARE(pair->second, float(position));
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

    AudioFloatBuffer none(0, 3);
    QCOMPARE(none.size(), 0);
    QVERIFY(!none.data());
    QCOMPARE(none.frameSize(), 3);
    QCOMPARE(none.frames(), 0);
    none.shift(1);
    none.reverse();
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
    const int words[] = {0x40000000, 0x4000FFFF, int(0x80000000u), 0x7FFF1234};
    auto buffer = wordsToFloatBuffer(words, 2, 2, 3);
    QCOMPARE(samplesOf(*buffer.get()), (Floats{0.5f, 0.5f, 0.0f, -1.0f, 32767.0f / 32768.0f, 0.0f}));
}

void TestChunkRecords::rawBufferCopiesBytesNotFormat()
{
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

TV_TEST_MAIN_CORE(TestChunkRecords)
#include "tst_chunkrecords.moc"
