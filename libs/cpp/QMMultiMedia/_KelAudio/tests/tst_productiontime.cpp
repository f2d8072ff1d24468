// The process-wide production parameters, time stamps and the position
// conversions between samples and video frames.
#include "MTools/TimeStamp.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"
#include "TestSupport.h"

#include <QRegularExpression>

#include <limits>

using namespace QMMultiMedia;

namespace {
// lowest is the result expected whenever a conversion overflows or gets a NaN frame rate.
const qint64 lowest = std::numeric_limits<qint64>::min();
const qint64 highest = std::numeric_limits<qint64>::max();
} // namespace

// ProductionParameters is a process-wide record, so the order in which these slots run matters;
// the conversions get every rate and fps as arguments and do not read it.
class TestProductionTime : public QObject
{
    Q_OBJECT
private slots:
    void productionParameters();
    void timeStamp();
    void conversions_data();
    void conversions();
};

// The values set here stay for the rest of the process, so this check of the defaults would fail
// if another slot changed them first.
void TestProductionTime::productionParameters()
{
    // Runs first: the record is created with its defaults.
    QCOMPARE(ProductionParameters::currentFps(), 30.0f);
    QCOMPARE(ProductionParameters::currentSampleRate(), 48000);
    QCOMPARE(ProductionParameters::currentBitsPerSample(), 24);
    QVERIFY(ProductionParameters::currentProjectName().isEmpty());

    // instance hands back the same object on every call; the setters change what the static
    // current accessors report.
    ProductionParameters* parameters = ProductionParameters::instance();
    QCOMPARE(ProductionParameters::instance(), parameters);
    parameters->setFps(25.0f);
    parameters->setSampleRate(96000);
    parameters->setBitsPerSample(32);
    parameters->setProjectName(QStringLiteral("Take"));
    QCOMPARE(ProductionParameters::currentFps(), 25.0f);
    QCOMPARE(ProductionParameters::currentSampleRate(), 96000);
    QCOMPARE(ProductionParameters::currentBitsPerSample(), 32);
    QCOMPARE(ProductionParameters::currentProjectName(), QStringLiteral("Take"));

    // print must emit these debug lines exactly; a line that differs or never comes fails the
    // test.
    QTest::ignoreMessage(QtDebugMsg, "---Production Parameters Begin ---");
    QTest::ignoreMessage(QtDebugMsg, "Fps: 25");
    QTest::ignoreMessage(QtDebugMsg, "SampleRate: 96000");
    QTest::ignoreMessage(QtDebugMsg, "BitsPerSample: 32");
    QTest::ignoreMessage(QtDebugMsg, "ProjectName: \"Take\"");
    QTest::ignoreMessage(QtDebugMsg, "---Production Parameters End ---");
    parameters->print();
}

void TestProductionTime::timeStamp()
{
    const QString stamp = MTools::currentTimeStamp();
    // Year, month, day, an underscore, then hours, minutes, seconds and milliseconds joined by
    // colons: 4 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 1 + 3 = 23 characters.
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d:\\d\\d:\\d\\d:\\d{3}$").match(stamp).hasMatch(),
             qPrintable(stamp));
    QCOMPARE(stamp.size(), 23);
}

// unit picks the path: 2 goes through fps, 3 goes from rateB to rateC, and the other units here
// pass the value through; 30 frames at 30 fps give 1 s = 48000 samples, and 1000 × 48000 / 44100 =
// 1088.4 becomes 1088, while −1088.4 becomes −1088, so results truncate toward zero.
void TestProductionTime::conversions_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("fps");
    QTest::addColumn<int>("rateB");
    QTest::addColumn<int>("rateC");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("to: 30 video frames at 30") << "to" << qint64(30) << 2 << 30.0f << 0 << 48000 << qint64(48000);
    QTest::newRow("to: 1000 samples 44100 -> 48000") << "to" << qint64(1000) << 3 << 0.0f << 44100 << 48000 << qint64(1088);
    QTest::newRow("to: -1000 samples truncate up") << "to" << qint64(-1000) << 3 << 0.0f << 44100 << 48000 << qint64(-1088);
    QTest::newRow("to: frame rate 0") << "to" << qint64(30) << 2 << 0.0f << 0 << 48000 << qint64(0);
    QTest::newRow("to: B 0") << "to" << qint64(30) << 3 << 0.0f << 0 << 48000 << qint64(0);
    QTest::newRow("to: equal rates") << "to" << highest << 3 << 0.0f << 48000 << 48000 << highest;
    QTest::newRow("to: samples already") << "to" << qint64(77) << 1 << 0.0f << 1 << 2 << qint64(77);
    // highest × 48000 does not fit in 64 bits; an overflow yields lowest, not a wrapped value.
    QTest::newRow("to: overflow") << "to" << highest << 3 << 0.0f << 1 << 48000 << lowest;
    QTest::newRow("from: 48000 to video frames") << "from" << qint64(48000) << 2 << 25.0f << 0 << 48000 << qint64(25);
    QTest::newRow("from: equal rates") << "from" << qint64(1234) << 3 << 0.0f << 44100 << 44100 << qint64(1234);
    QTest::newRow("from: C 0") << "from" << qint64(1234) << 3 << 0.0f << 44100 << 0 << qint64(0);
    QTest::newRow("from: C 0 video") << "from" << qint64(1234) << 2 << 25.0f << 44100 << 0 << qint64(0);
    // 1088 × 44100 / 48000 = 999.6, truncated to 999.
    QTest::newRow("from: 48000 -> 44100") << "from" << qint64(1088) << 3 << 0.0f << 44100 << 48000 << qint64(999);
    QTest::newRow("from: other unit") << "from" << qint64(-9) << 0 << 0.0f << 0 << 0 << qint64(-9);
    // 48000 samples at 48000 Hz are 1 s, so 29.97 frames truncate to 29; a zero rate or fps in any
    // divisor gives 0 rather than a fault.
    QTest::newRow("samplesToFrames 29.97") << "s2f" << qint64(48000) << 0 << 29.97f << 48000 << 48000 << qint64(29);
    QTest::newRow("samplesToFrames through C") << "s2f" << qint64(44100) << 0 << 25.0f << 44100 << 48000 << qint64(25);
    QTest::newRow("samplesToFrames C 0") << "s2f" << qint64(48000) << 0 << 25.0f << 48000 << 0 << qint64(0);
    QTest::newRow("samplesToFrames B 0") << "s2f" << qint64(48000) << 0 << 25.0f << 0 << 48000 << qint64(0);
    // 25 frames at 25 fps are 1 s, which comes back as rateB samples, 44100.
    QTest::newRow("framesToSamples") << "f2s" << qint64(25) << 0 << 25.0f << 44100 << 48000 << qint64(44100);
    QTest::newRow("framesToSamples fps 0") << "f2s" << qint64(25) << 0 << 0.0f << 44100 << 48000 << qint64(0);
    QTest::newRow("framesToSamples overflow") << "f2s" << highest / 2 << 0 << 0.5f << 48000 << 48000 << lowest;
    // 96000 / 48000 × 25 = 50 frames, and sampleAtFrame turns 50 frames back into 96000 samples.
    QTest::newRow("frameAtSample") << "fas" << qint64(96000) << 0 << 25.0f << 0 << 48000 << qint64(50);
    QTest::newRow("frameAtSample rate 0") << "fas" << qint64(96000) << 0 << 25.0f << 0 << 0 << qint64(0);
    QTest::newRow("frameAtSample fps 0") << "fas" << qint64(96000) << 0 << 0.0f << 0 << 48000 << qint64(0);
    QTest::newRow("sampleAtFrame") << "saf" << qint64(50) << 0 << 25.0f << 0 << 48000 << qint64(96000);
    QTest::newRow("sampleAtFrame fps 0") << "saf" << qint64(50) << 0 << 0.0f << 0 << 48000 << qint64(0);
    QTest::newRow("sampleAtFrame overflow") << "saf" << highest << 0 << 1.0f << 0 << 48000 << lowest;
    QTest::newRow("sampleAtFrame not a number") << "saf" << qint64(1) << 0 << std::numeric_limits<float>::quiet_NaN()
                                                << 0 << 48000 << lowest;
}

void TestProductionTime::conversions()
{
    QFETCH(QString, function);
    QFETCH(qint64, value);
    QFETCH(int, unit);
    QFETCH(float, fps);
    QFETCH(int, rateB);
    QFETCH(int, rateC);
    QFETCH(qint64, expected);

    qint64 result = 0;
    // frameAtSample and sampleAtFrame take only rateC, as an unsigned rate; rateB is unused for
    // them.
    if (function == "to")
        result = MTools::convertToSamples(value, unit, fps, rateB, rateC);
    else if (function == "from")
        result = MTools::convertFromSamples(value, unit, fps, rateB, rateC);
    else if (function == "s2f")
        result = MTools::samplesToFrames(value, fps, rateB, rateC);
    else if (function == "f2s")
        result = MTools::framesToSamples(value, fps, rateB, rateC);
    else if (function == "fas")
        result = MTools::frameAtSample(value, fps, quint32(rateC));
    else
        result = MTools::sampleAtFrame(value, fps, quint32(rateC));
    QCOMPARE(result, expected);
}

TV_TEST_MAIN_CORE(TestProductionTime)
#include "tst_productiontime.moc"
