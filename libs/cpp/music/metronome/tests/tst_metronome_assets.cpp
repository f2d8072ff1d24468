// The metronome's own pictures and sounds: the WAV format, length, peak and
// attack; the figure opaque and its overlays transparent at its size; the
// icons and the help slides.
#include "AppTestMain.h"
#include "widgets/App.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <cmath>

// Each slot checks files the metronome loads, either from the resource system or from the App's
// resources folder.
class TestMetronomeAssets : public QObject
{
    Q_OBJECT
private slots:
    void sounds_data();
    void sounds();
    void figure();
    void icons();
    void slides();
};

void TestMetronomeAssets::sounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("lengthMs");
    // Expected lengths in milliseconds; the test allows 1 ms either way.
    QTest::newRow("tick") << "tick.wav" << 25.0;
    QTest::newRow("bell") << "bell.wav" << 600.0;
}

void TestMetronomeAssets::sounds()
{
    QFETCH(QString, name);
    QFETCH(double, lengthMs);
    QFile file(QMWidgets::App::instance()->resourcesPath() + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A canonical 44-byte WAV header must come before any sample.
    QVERIFY(bytes.size() > 44);
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    // Header fields sit at fixed offsets: PCM format 1, one channel, 44100 samples per second and
    // 16 bits per sample.
    QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(d + 22), quint16(1));
    QCOMPARE(qFromLittleEndian<quint32>(d + 24), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    const int count = int(qFromLittleEndian<quint32>(d + 40) / 2);
    // The data chunk must fill the rest of the file exactly. Here count is its number of 16-bit
    // samples; for example, 25 ms is about 1102 samples.
    QCOMPARE(bytes.size(), 44 + count * 2);
    QVERIFY(std::abs(count * 1000.0 / 44100 - lengthMs) <= 1.0);

    int peak = 0;
    int firstLoud = -1;
    // The peak is the largest absolute sample, and the attack is the first sample that reaches
    // half of it.
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(d + 44 + 2 * i))));
    for (int i = 0; i < count && firstLoud < 0; ++i)
        if (std::abs(int(qFromLittleEndian<qint16>(d + 44 + 2 * i))) * 2 >= peak)
            firstLoud = i;
    const double dbfs = 20 * std::log10(peak / 32768.0);
    // The peak must sit 1 to 2 dB below full scale; for example, a peak of 27000 gives about -1.7
    // dBFS.
    QVERIFY2(dbfs >= -2 && dbfs <= -1, qPrintable(QString::number(dbfs)));
    // Half the peak must be reached within 44 samples, about 1 ms, so the sound starts at once.
    QVERIFY2(firstLoud >= 0 && firstLoud <= 44, qPrintable(QString::number(firstLoud)));
}

void TestMetronomeAssets::figure()
{
    QImageReader reader(":/BaseEyesLeft@2x.jpg");
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage base = reader.read();
    QCOMPARE(base.size(), QSize(1080, 1440));
    QVERIFY(!base.hasAlphaChannel());
    // Black round the figure, amber in its middle.
    QCOMPARE(QColor(base.pixel(20, 20)).value() < 20, true);
    const QColor middle(base.pixel(540, 620));
    QVERIFY(middle.red() > 150 && middle.blue() < 120);
    for (const char* name : {":/EyesRight@2x.png", ":/Beat@2x.png", ":/MuteEyesLeft@2x.png", ":/MuteEyesRight@2x.png",
                             ":/MuteBeat@2x.png", ":/EyesClosed@2x.png", ":/EyesClosedMute@2x.png"}) {
        const QImage overlay(name);
        QVERIFY2(!overlay.isNull(), name);
        // Each overlay must match the figure's size and be transparent at its corner.
        QCOMPARE(overlay.size(), base.size());
        QVERIFY2(overlay.hasAlphaChannel(), name);
        QCOMPARE(qAlpha(overlay.pixel(5, 5)), 0);
    }
}

void TestMetronomeAssets::icons()
{
    // These are the four volume pictures the settings dialog picks between.
    for (const char* name : {":/Button_Volume.png", ":/Button_Volume_1.png", ":/Button_Volume_2.png",
                             ":/Button_Volume_3.png"}) {
        const QImage icon(name);
        QVERIFY2(!icon.isNull(), name);
        QCOMPARE(icon.size(), QSize(160, 160));
        QVERIFY(icon.hasAlphaChannel());
    }
}

void TestMetronomeAssets::slides()
{
    // These are the same languages and slide names that the settings dialog's no-sound help asks
    // for.
    for (const char* language : {"en", "de", "ru"})
        for (int n : {1, 2}) {
            const QString path = QMWidgets::App::instance()->resourcesPath()
                                 + QString("SoundSettings%1_%2.jpg").arg(n).arg(language);
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.read().size(), QSize(800, 600));
        }
}

TV_TEST_MAIN_APP(TestMetronomeAssets)
#include "tst_metronome_assets.moc"
