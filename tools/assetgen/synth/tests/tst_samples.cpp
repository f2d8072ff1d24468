// The instrument samples in Resources/: the manifest's names and no others,
// and each file decoded by libmpg123 sounds as its name says.
#include "Mp3Decoder.h"
#include "NoteNames.h"
#include "PitchMeasure.h"
#include "SampleManifest.h"
#include "TestSupport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>

using SampleSynth::SampleManifest;
using SampleSynth::SampleFile;
using SampleSynth::Voice;

namespace {

// The rate every sample is expected at; every conversion from seconds to frames here uses it.
const double kRate = 44100.0;

// The nominal frequency a file name gives, worked out from the name alone:
// "word_A4_note.mp3", the note a letter, "d" for a sharp and an octave.
double nominalOfName(const QString& name)
{
    // Only this shape is accepted: a lowercase word, digits for A4, a capital note letter, an
    // optional d and one octave digit. Any other name gives 0, which everyFile rejects.
    static const QRegularExpression pattern(QStringLiteral("^[a-z][a-z0-9]*_(\\d+)_([A-G])(d?)(\\d)\\.mp3$"));
    const QRegularExpressionMatch m = pattern.match(name);
    if (!m.hasMatch())
        return 0.0;
    // Semitones of each letter above C in its own octave, indexed from A.
    const int letterSemitone[] = {9, 11, 0, 2, 4, 5, 7}; // A to G
    // For violine_442_G3: 7 + 0 + 12 * (3 - 4) - 9 = -14 semitones from A4, so 442 * 2^(-14/12) =
    // 196.889 Hz.
    const int semitonesFromA4 = letterSemitone[m.captured(2).at(0).unicode() - 'A'] + (m.captured(3).isEmpty() ? 0 : 1)
                                + 12 * (m.captured(4).toInt() - 4) - 9;
    return m.captured(1).toDouble() * std::pow(2.0, semitonesFromA4 / 12.0);
}

double dbfs(double value)
{
    return 20.0 * std::log10(value);
}

// RMS over [from, to) in seconds, with the end clamped to the data; an empty window gives 0.
double rmsOf(const std::vector<float>& s, double fromSeconds, double toSeconds)
{
    const size_t from = size_t(fromSeconds * kRate);
    const size_t to = std::min(s.size(), size_t(toSeconds * kRate));
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Measures pitch over 0.3 to 0.8 s, which is 22050 samples, so one DFT bin is 2 Hz. A file shorter
// than 0.8 s gives 0, and centsFrom(0, nominal) is infinite, so the caller's 3-cent check fails.
double measureFile(const std::vector<float>& s, double nominal)
{
    const size_t from = size_t(0.3 * kRate);
    const size_t to = size_t(0.8 * kRate);
    if (s.size() < to)
        return 0.0;
    return measurePitch(s.data() + from, to - from, kRate, nominal);
}

} // namespace

// Checks the generated Resources folder against the manifest and every decoded file against its
// name. Slots run in declaration order, so worstPitchErrors sees the errors that everyFile
// collected.
class TestSamples : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void folderHoldsTheManifestsFiles();
    void spotNames_data();
    void spotNames();
    void spotFrequencies_data();
    void spotFrequencies();
    void everyFile_data();
    void everyFile();
    void worstPitchErrors();
    void preview();

private:
    QDir m_resources;
    SampleManifest m_manifest;
    // Each entry pairs an absolute error in cents with a printable line, one per file that
    // everyFile measured.
    QVector<QPair<double, QString>> m_pitchErrors;
};

void TestSamples::initTestCase()
{
    // The samples are expected in Resources beside the test binary, and the manifest is read from
    // the source tree.
    m_resources.setPath(QCoreApplication::applicationDirPath() + "/Resources");
    QVERIFY2(m_resources.exists(), qPrintable(m_resources.path()));
    QString error;
    QVERIFY2(m_manifest.read(TvTest::sourceDir() + "/tools/assetgen/samples.txt", &error), qPrintable(error));
}

void TestSamples::folderHoldsTheManifestsFiles()
{
    QSet<QString> expected;
    for (const SampleFile& sample : m_manifest.samples())
        expected.insert(sample.fileName());
    // Equal sizes mean no two manifest entries share a file name.
    QCOMPARE(expected.size(), m_manifest.samples().size());
    // 451 tuner tones and 434 notes at A4 = 440, 21 names being in both.
    QCOMPARE(expected.size(), 864);

    const QStringList present = m_resources.entryList({"*.mp3"}, QDir::Files);
    QStringList missing;
    for (const QString& name : qAsConst(expected)) {
        if (!present.contains(name))
            missing.append(name);
    }
    QStringList others;
    for (const QString& name : present) {
        if (!expected.contains(name))
            others.append(name);
    }
    missing.sort();
    others.sort();
    // Both lists are sorted so the messages stay stable, and at most 20 names are shown.
    QVERIFY2(missing.isEmpty(), qPrintable("missing: " + missing.mid(0, 20).join(' ')));
    QVERIFY2(others.isEmpty(), qPrintable("not in the manifest: " + others.mid(0, 20).join(' ')));
    QCOMPARE(present.size(), 864);
}

void TestSamples::spotNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines"); // manifest lines that name it
    QTest::newRow("violin tuner at 442") << "violine_442_G3.mp3" << 1;
    QTest::newRow("five-string bass tuner at 460") << "bassguitar_460_B0.mp3" << 1;
    QTest::newRow("lowest piano staff note") << "piano_440_Gd0.mp3" << 1;
    QTest::newRow("highest mandolin chord-map note") << "mandolin_440_Cd7.mp3" << 1;
    QTest::newRow("guitar tuner and guitar board") << "guitar_440_E2.mp3" << 2;
}

void TestSamples::spotNames()
{
    QFETCH(QString, name);
    QFETCH(int, lines);
    QVERIFY(m_resources.exists(name));
    int naming = 0;
    // Counts every combination of line, A4 and note that spells the name, apart from how the
    // manifest merges them. The guitar row expects 2, yet samples() must still hold the name once.
    for (const SampleSynth::ManifestLine& line : m_manifest.lines()) {
        for (int a4 : line.a4Values) {
            for (int midi : line.midiNotes) {
                if (QStringLiteral("%1_%2_%3.mp3").arg(line.word).arg(a4).arg(SampleSynth::noteNameOfMidi(midi))
                    == name)
                    ++naming;
            }
        }
    }
    QCOMPARE(naming, lines);
    int files = 0;
    for (const SampleFile& sample : m_manifest.samples())
        files += sample.fileName() == name ? 1 : 0;
    QCOMPARE(files, 1);
}

void TestSamples::spotFrequencies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("nominal");
    QTest::newRow("violine_415_C3") << "violine_415_C3.mp3" << 123.380;
    QTest::newRow("bassguitar_460_B0") << "bassguitar_460_B0.mp3" << 32.271;
    QTest::newRow("violine_442_G3") << "violine_442_G3.mp3" << 196.889;
    QTest::newRow("piano_440_Gd0") << "piano_440_Gd0.mp3" << 25.957;
    QTest::newRow("mandolin_440_Cd7") << "mandolin_440_Cd7.mp3" << 2217.461;
}

void TestSamples::spotFrequencies()
{
    QFETCH(QString, name);
    QFETCH(double, nominal);
    // The fixed nominal checks nominalOfName to within 0.0006 Hz before the decoded pitch is held
    // to 3 cents.
    QVERIFY2(std::abs(nominalOfName(name) - nominal) < 0.0006,
             qPrintable(QString::number(nominalOfName(name), 'f', 4)));
    const DecodedMp3 decoded = decodeMp3(m_resources.filePath(name));
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    const double cents = centsFrom(measureFile(decoded.samples, nominal), nominal);
    QVERIFY2(std::abs(cents) <= 3.0, qPrintable(QString("%1 cents").arg(cents)));
}

// One row per manifest entry, named by its file, with the voice passed as an int.
void TestSamples::everyFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("voice");
    for (const SampleFile& sample : m_manifest.samples())
        QTest::newRow(qPrintable(sample.fileName())) << sample.fileName() << int(sample.voice);
}

void TestSamples::everyFile()
{
    QFETCH(QString, name);
    QFETCH(int, voice);
    const DecodedMp3 decoded = decodeMp3(m_resources.filePath(name));
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    // Mono at 44.1 kHz, with a length of 2.0 s within 0.06 s, that is within 2646 frames either
    // way.
    QCOMPARE(decoded.sampleRate, 44100L);
    QCOMPARE(decoded.channels, 1);
    const std::vector<float>& s = decoded.samples;
    const double seconds = s.size() / kRate;
    QVERIFY2(std::abs(seconds - 2.0) <= 0.06, qPrintable(QString("%1 s").arg(seconds)));

    float peak = 0.0f;
    int clipped = 0;
    // Any sample at full scale counts as clipped, and the peak must sit at -3 dBFS within 1 dB.
    for (float x : s) {
        peak = std::max(peak, std::abs(x));
        clipped += std::abs(x) >= 1.0f ? 1 : 0;
    }
    QCOMPARE(clipped, 0);
    QVERIFY2(dbfs(peak) >= -4.0 && dbfs(peak) <= -2.0, qPrintable(QString("peak %1 dBFS").arg(dbfs(peak))));
    float start = 0.0f;
    // 0.005 * 44100 gives the first 220 frames, and their peak must be above -40 dBFS, so the
    // sound starts at once.
    for (size_t i = 0; i < size_t(0.005 * kRate) && i < s.size(); ++i)
        start = std::max(start, std::abs(s[i]));
    QVERIFY2(dbfs(start) > -40.0, qPrintable(QString("first 5 ms at %1 dBFS").arg(dbfs(start))));

    const double nominal = nominalOfName(name);
    QVERIFY(nominal > 0.0);
    const double cents = centsFrom(measureFile(s, nominal), nominal);
    // Recorded before the check, so a file that fails still appears among the worst errors.
    m_pitchErrors.append({std::abs(cents), QString("%1 %2 cents").arg(name).arg(cents, 0, 'f', 3)});
    QVERIFY2(std::abs(cents) <= 3.0, qPrintable(QString("%1 cents").arg(cents)));

    // Bowed notes must hold steady: across fourteen windows of 0.1 s from 0.3 to 1.7 s, the
    // loudest and softest RMS differ by at most 3 dB.
    if (Voice(voice) == Voice::Bowed) {
        double loud = 0.0, soft = 1.0;
        for (double t = 0.3; t < 1.7 - 1e-9; t += 0.1) {
            const double rms = rmsOf(s, t, t + 0.1);
            loud = std::max(loud, rms);
            soft = std::min(soft, rms);
        }
        QVERIFY2(dbfs(loud / soft) <= 3.0, qPrintable(QString("%1 dB between 0.3 s and 1.7 s").arg(dbfs(loud / soft))));
    } else {
        // Other voices must decay: six windows of 0.25 s, from 0.35 s to 1.85 s, must each be
        // quieter than the one before, the first compared with 0.1 to 0.35 s.
        double before = rmsOf(s, 0.1, 0.35);
        for (double t = 0.35; t + 0.25 <= 2.0 + 1e-9; t += 0.25) {
            const double rms = rmsOf(s, t, t + 0.25);
            QVERIFY2(rms < before,
                     qPrintable(QString("%1 s: %2 dB after %3 dB").arg(t).arg(dbfs(rms)).arg(dbfs(before))));
            before = rms;
        }
    }
}

void TestSamples::worstPitchErrors()
{
    // There is nothing to list unless everyFile ran first.
    if (m_pitchErrors.isEmpty())
        QSKIP("everyFile did not run");
    // Largest absolute error first; the five worst are printed.
    std::sort(m_pitchErrors.begin(), m_pitchErrors.end(),
              [](const QPair<double, QString>& a, const QPair<double, QString>& b) { return a.first > b.first; });
    for (int i = 0; i < 5 && i < m_pitchErrors.size(); ++i)
        qInfo("pitch error %d: %s", i + 1, qPrintable(m_pitchErrors.at(i).second));
}

// Each tuner instrument's strings at A4 = 440, 0.7 s each, in the
// manifest's order, in one WAV file beside bin/ for a person to listen to.
void TestSamples::preview()
{
    // each = 30870 frames per note, and the last 441 of them (10 ms) ramp down to zero.
    const int each = int(0.7 * kRate);
    const int fade = int(0.01 * kRate);
    std::vector<qint16> pcm;
    int notes = 0;
    for (const SampleSynth::ManifestLine& line : m_manifest.lines()) {
        // A line with two or more A4 values, one of them 440, is taken as a tuner; all other lines
        // are skipped.
        if (line.a4Values.size() < 2 || !line.a4Values.contains(440))
            continue;
        for (int midi : line.midiNotes) {
            const QString name =
                QStringLiteral("%1_440_%2.mp3").arg(line.word, SampleSynth::noteNameOfMidi(midi));
            const DecodedMp3 decoded = decodeMp3(m_resources.filePath(name));
            QVERIFY2(decoded.error.isEmpty(), qPrintable(name + ": " + decoded.error));
            QVERIFY(int(decoded.samples.size()) >= each);
            for (int i = 0; i < each; ++i) {
                const double gain = i < each - fade ? 1.0 : double(each - i) / fade;
                // Scaled to 16-bit PCM and rounded.
                pcm.push_back(qint16(std::lround(decoded.samples[size_t(i)] * gain * 32767.0)));
            }
            ++notes;
        }
    }
    QCOMPARE(notes, 41);

    const QString path = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../samples-preview.wav");
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // Two bytes per mono 16-bit frame.
    const quint32 dataBytes = quint32(pcm.size() * 2);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, PCM (1), one channel, 44100 Hz, 88200 bytes per second, frames
    // of 2 bytes, 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(44100) << quint32(44100 * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint16 v : pcm)
        out << v;
    QVERIFY(file.commit());
    // 44 header bytes plus 41 notes * 30870 frames * 2 bytes, which is 2531384 bytes.
    QCOMPARE(QFileInfo(path).size(), qint64(44 + 41 * each * 2));
    qInfo("preview of the tuners' strings: %s", qPrintable(path));
}

TV_TEST_MAIN_CORE(TestSamples)
#include "tst_samples.moc"
