// The recorder front and the transcoder shells: their defaults and neutral
// answers, and the encoder test, which must start lame with a plain argument
// list whatever the folder names hold.
#include "QMMultiMedia/NativeAudioRecorder.h"
#include "QMMultiMedia/TransCoders.h"
#include "QMMultiMedia/TransCoders_p.h"
#include "TestSupport.h"
#include "WavSynth.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardPaths>

using namespace QMMultiMedia;

// Test class for the recorder front and the transcoders; init and cleanup run around each slot, so
// the message log, launch record and launcher hook start fresh every time.
class TestEncoders : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void recorderDefaultsAndSettings();
    void recorderIsInert();
    void encoderBase();
    void factoryAndAppleFileType();
    void runTestPassesFoldersUntouched();
    void runTestWithoutLame();
    void runTestMakesAnMp3();
};

namespace {

// Filled by collect while init's handler is installed; tests compare it whole, so any extra line
// printed by the code under test makes those comparisons fail.
QStringList messages;
QString lastProgram;
QStringList lastArguments;
// Counts recordLaunch calls; runTestWithoutLame expects zero once PATH holds nothing.
int launches = 0;

// Drops message type and context and keeps only the text, so debug, warning and info output all
// land in messages alike.
void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages << text;
}

// Installed through detail::setDetachedLauncher: it records the program and argument list and
// reports success without starting a process, so the exact list runTest builds can be checked.
bool recordLaunch(const QString& program, const QStringList& arguments)
{
    ++launches;
    lastProgram = program;
    lastArguments = arguments;
    return true;
}

// Gives the test access to EncoderBase's protected members, to force a failing status and to read
// back what the setters stored.
class StatusEncoder : public EncoderBase
{
    Q_OBJECT
public:
    void fail(int code) { m_status = code; }
    QString first() const { return m_firstPath; }
    QString second() const { return m_secondPath; }
    int option() const { return m_option; }
};

// A failing QCOMPARE here returns only from this helper; the calling test still runs on, but the
// failure is recorded.
void compareSettings(const EncoderSettings& s, const QString& format, int rate, int channels, int bits, int bitRate,
                     int quality)
{
    QCOMPARE(s.format, format);
    QCOMPARE(s.sampleRate, rate);
    QCOMPARE(s.channels, channels);
    QCOMPARE(s.bitsPerSample, bits);
    QCOMPARE(s.bitRate, bitRate);
    QCOMPARE(s.quality, quality);
}

} // namespace

// Reset before each slot so counts and comparisons see only that slot's output.
void TestEncoders::init()
{
    messages.clear();
    launches = 0;
    lastProgram.clear();
    lastArguments.clear();
    qInstallMessageHandler(collect);
}

// Clearing the hook matters for runTestMakesAnMp3, which installs none and must not land in
// recordLaunch.
void TestEncoders::cleanup()
{
    qInstallMessageHandler(nullptr);
    detail::setDetachedLauncher(nullptr);
}

void TestEncoders::recorderDefaultsAndSettings()
{
    NativeAudioRecorder recorder;
    // Defaults: WAV, 44100 Hz, 2 channels, 16 bits, 128000 bit/s, quality 3.
    compareSettings(recorder.settings(), "WAV", 44100, 2, 16, 128000, 3);
    QVERIFY(recorder.fileName().isEmpty());
    EncoderSettings wanted;
    wanted.format = "MP3";
    wanted.sampleRate = 48000;
    wanted.channels = 1;
    wanted.bitsPerSample = 24;
    wanted.bitRate = 320000;
    wanted.quality = 7;
    recorder.setSettings(wanted);
    compareSettings(recorder.settings(), "MP3", 48000, 1, 24, 320000, 7);
    recorder.setFileName("take.wav");
    QCOMPARE(recorder.fileName(), QString("take.wav"));
}

void TestEncoders::recorderIsInert()
{
    NativeAudioRecorder recorder;
    QSignalSpy finished(&recorder, &NativeAudioRecorder::finished);
    // Starting with a path stores it as the file name and leaves the settings at their defaults.
    recorder.slotStart("/tmp/take.wav");
    QCOMPARE(recorder.fileName(), QString("/tmp/take.wav"));
    compareSettings(recorder.settings(), "WAV", 44100, 2, 16, 128000, 3);
    recorder.slotStart();
    recorder.slotSuspend();
    recorder.slotResume();
    recorder.slotStop();
    recorder.setAudioInput("mic");
    recorder.setVolume(0.5);
    // No finished() within 200 ms even after start and stop.
    QVERIFY(!finished.wait(200));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(recorder.fileName(), QString("/tmp/take.wav"));
    QVERIFY(!recorder.isAvailable());
    QVERIFY(!recorder.isRecording());
    QVERIFY(!recorder.isPaused());
    QCOMPARE(recorder.duration(), qint64(0));
    QCOMPARE(recorder.errorString(), QString());
    QVERIFY(NativeAudioRecorder::audioInputs().isEmpty());
    QCOMPARE(NativeAudioRecorder::defaultAudioInput(), QString());
    QCOMPARE(recorder.inputLevel(0), 0.0);
    QCOMPARE(recorder.maxLevel(1), 0.0);
    // The internal engine's finished() reaches the front.
    auto* internal = recorder.findChild<NativeAudioRecorderInternal*>();
    // Checked first because the emit below dereferences it.
    QVERIFY(internal);
    emit internal->finished();
    QCOMPARE(finished.count(), 1);
}

void TestEncoders::encoderBase()
{
    StatusEncoder encoder;
    QCOMPARE(encoder.status(), 0);
    compareSettings(encoder.settings(), "WAV", 44100, 2, 16, 128000, 3);
    // Status 0 prints nothing.
    encoder.printStatus();
    QVERIFY(messages.isEmpty());
    encoder.fail(-3);
    encoder.printStatus();
    // A nonzero status prints exactly one line holding the code.
    QCOMPARE(messages, QStringList{"Error Status: -3"});
    encoder.setFirstPath("in.wav");
    encoder.setSecondPath("out.mp3");
    encoder.setOption(5);
    EncoderSettings s;
    s.format = "AAC";
    encoder.setSettings(s);
    // process leaves the paths, option and settings as they were set.
    encoder.process();
    QCOMPARE(encoder.first(), QString("in.wav"));
    QCOMPARE(encoder.second(), QString("out.mp3"));
    QCOMPARE(encoder.option(), 5);
    QCOMPARE(encoder.settings().format, QString("AAC"));
}

void TestEncoders::factoryAndAppleFileType()
{
    EncoderFactory factory;
    // Every name tried, including the empty one and the Apple file type, yields no encoder.
    for (const QString& format : QStringList{"", "MP3", "WAV", "m4af"})
        QVERIFY(factory.create(format) == nullptr);
    QCOMPARE(EncoderFactory::sharedSetting(), 0);
    EncoderFactory::setSharedSetting(9);
    QCOMPARE(EncoderFactory::sharedSetting(), 9);
    // The shared setting is static and would outlive this test, so it is put back to 0.
    EncoderFactory::setSharedSetting(0);

    AFTransCoder coder;
    // Defaults: quality 127, bit rate 128000.
    QCOMPARE(coder.quality(), 127);
    QCOMPARE(coder.bitRate(), 128000);
    const int q = 64, rate = 256000;
    coder.setQuality(q);
    coder.setBitRate(rate);
    QCOMPARE(coder.quality(), 64);
    QCOMPARE(coder.bitRate(), 256000);
    QCOMPARE(coder.fileType(), QString("m4af"));
    QCOMPARE(coder.fileTypeName(), QString("Apple MPEG-4 Audio"));
    QCOMPARE(coder.extensions(), QStringList({"m4a", "m4r"}));
    const QStringList formats = coder.dataFormats();
    // Thirteen data formats; the first is the four-character code "aac " with its trailing space.
    QCOMPARE(formats.size(), 13);
    QCOMPARE(formats.first(), QString("aac "));
    QCOMPARE(formats.last(), QString("pec3"));
    // convert only logs the end marker.
    coder.convert("in.wav", "out.m4a");
    QCOMPARE(messages, QStringList{"!!!END"});
}

void TestEncoders::runTestPassesFoldersUntouched()
{
    const QString lame = QStandardPaths::findExecutable("lame");
    // A missing lame fails the test instead of skipping it.
    if (lame.isEmpty())
        QFAIL("lame is missing: scripts/install-deps installs it");
    const QString appName = QCoreApplication::applicationName();
    const QString orgName = QCoreApplication::organizationName();
    // With the organisation cleared, AppDataLocation ends in the application name, which here
    // holds quotes, a $(x) and a semicolon that a shell would treat as syntax.
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName("My \"Data\" $(x); app");
    detail::setDetachedLauncher(recordLaunch);
    LameTransCoder::runTest();
    // Read before the names are restored, since AppDataLocation is built from them.
    const QString support = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QCoreApplication::setApplicationName(appName);
    QCoreApplication::setOrganizationName(orgName);

    QCOMPARE(launches, 1);
    QCOMPARE(lastProgram, lame);
    QVERIFY(QDir::isAbsolutePath(lastProgram));
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QVERIFY(support.endsWith("/My \"Data\" $(x); app"));
    // Each path arrives as one untouched list element: nothing quoted, escaped or split at spaces
    // or the semicolon.
    QCOMPARE(lastArguments, QStringList({"--ti", desktop + "/cover.png", "-b", "8", "--cbr", movies + "/test.wav",
                                         support + "/test.mp3"}));
    QVERIFY(lastArguments.last().endsWith("; app/test.mp3"));
    // runTest creates the output folder before launching.
    QVERIFY(QFileInfo(support).isDir());
    QVERIFY(!messages.filter("Command:").isEmpty());
    QVERIFY(messages.filter("Command:").first().contains(lame));
    QCOMPARE(messages.last(), QString("!!!END"));
}

void TestEncoders::runTestWithoutLame()
{
    const QByteArray path = qgetenv("PATH");
    // With PATH empty lame cannot be found: runTest must launch nothing and log a message naming
    // lame; PATH is put back right after.
    qputenv("PATH", "");
    detail::setDetachedLauncher(recordLaunch);
    LameTransCoder::runTest();
    qputenv("PATH", path);
    QCOMPARE(launches, 0);
    QVERIFY(!messages.filter("lame").isEmpty());
}

void TestEncoders::runTestMakesAnMp3()
{
    if (QStandardPaths::findExecutable("lame").isEmpty())
        QFAIL("lame is missing: scripts/install-deps installs it");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    QVERIFY(QDir().mkpath(desktop));
    QVERIFY(QDir().mkpath(movies));
    // A 32 by 32 blue cover with a white square, saved where runTest looks for it,
    // desktop/cover.png.
    QImage cover(32, 32, QImage::Format_RGB32);
    cover.fill(Qt::blue);
    QPainter(&cover).fillRect(8, 8, 16, 16, Qt::white);
    QVERIFY(cover.save(desktop + "/cover.png", "PNG"));
    // One second of stereo 16-bit sine at movies/test.wav, the input runTest hands to lame.
    QVERIFY(WavSynth::write(movies + "/test.wav",
                            WavSynth::make(44100, 2, 16, 44100, WavSynth::sine(440, 44100, 0.3))));

    // No hook is installed, so lame really runs, detached; the loop polls every 50 ms for up to 10
    // s for its output.
    LameTransCoder::runTest();
    const QString output = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("test.mp3");
    QElapsedTimer clock;
    clock.start();
    QByteArray start;
    while (clock.elapsed() < 10000) {
        QFile f(output);
        // The file may already exist and open while still empty, so the loop ends only once three
        // bytes can be read.
        if (f.open(QIODevice::ReadOnly) && (start = f.read(3)).size() == 3)
            break;
        QTest::qWait(50);
    }
    // If the wait timed out, start is shorter than three bytes and this fails; otherwise the file
    // must begin with an ID3 tag header.
    QCOMPARE(start, QByteArray("ID3"));
}

TV_TEST_MAIN_CORE(TestEncoders)
#include "tst_encoders.moc"
