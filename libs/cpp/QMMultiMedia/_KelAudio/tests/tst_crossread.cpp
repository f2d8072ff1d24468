// Our files read by others and theirs by ours. libsndfile reads what our
// writer makes with the same format, the very integer samples and the same
// bext fields and comment, and sndfile-info and "sox --i" describe it alike;
// files written by libsndfile (WAV of 8 to 32 bits with and without bext,
// AIFF of 8 to 24 bits) and by sox open in ours with the same facts,
// samples and comment.
#include "QMMultiMedia/_KelAudio/Common/GeneralFileInput.h"
#include "QMMultiMedia/_KelAudio/Common/SampleConversion.h"
#include "QMMultiMedia/_KelAudio/Output/WaveOutput.h"
#include "ReferenceAudio.h"
#include "TestSupport.h"
#include "WaveFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace QMMultiMedia;
using ReferenceAudio::ReadBack;

namespace {

const qint64 Frames = 1001; // odd, so 8-bit mono data needs a pad byte

// The left-justified 32-bit values libsndfile gives for what our writer
// makes of these floats at a sample size.
std::vector<int> writtenValues(const QVector<float>& samples, int bits)
{
    // Each value is first filled by the sample converter for the depth, then shifted so the
    // sample's top bit sits in bit 31, which is how libsndfile's integer read reports every depth.
    std::vector<int> values(size_t(samples.size()));
    const int count = samples.size();
    switch (bits) {
    case 8:
        // The unsigned byte is recentred before the shift: 0x80 becomes 0, and 0x00 becomes -128,
        // then 0x80000000.
        floatToU8(samples.constData(), values.data(), count);
        for (int& v : values)
            v = int(quint32(v - 128) << 24);
        break;
    case 16:
        // For example, 0x4000 shifted by 16 gives 0x40000000.
        floatToS16(samples.constData(), values.data(), count);
        for (int& v : values)
            v = int(quint32(v) << 16);
        break;
    case 24:
        floatToS24(samples.constData(), values.data(), count);
        for (int& v : values)
            v = int(quint32(v) << 8);
        break;
    // Any depth other than 8, 16 or 24 lands here, and the converter's 32-bit values already fill
    // the word.
    default:
        floatToS32(samples.constData(), values.data(), count);
        break;
    }
    return values;
}

// An 8-bit WAV is unsigned while an 8-bit AIFF is signed, so the container decides that case; any
// depth not listed maps to PCM_32.
int sndfileSubtype(int bits, bool aiff)
{
    switch (bits) {
    case 8:
        return aiff ? SF_FORMAT_PCM_S8 : SF_FORMAT_PCM_U8;
    case 16:
        return SF_FORMAT_PCM_16;
    case 24:
        return SF_FORMAT_PCM_24;
    default:
        return SF_FORMAT_PCM_32;
    }
}

// A bext record with every field set, the time reference beyond 32 bits.
SF_BROADCAST_INFO referenceBext(int rate, int bits)
{
    SF_BROADCAST_INFO bext;
    // Zeroing first leaves NUL in every text byte the strings below do not reach and in the fields
    // not set here.
    std::memset(&bext, 0, sizeof bext);
    ReferenceAudio::copyText(bext.description, sizeof bext.description, "Cross-read take; scene 4");
    ReferenceAudio::copyText(bext.originator, sizeof bext.originator, "REFERENCE");
    ReferenceAudio::copyText(bext.originator_reference, sizeof bext.originator_reference, "REF0001");
    ReferenceAudio::copyText(bext.origination_date, sizeof bext.origination_date, "2026-12-14");
    ReferenceAudio::copyText(bext.origination_time, sizeof bext.origination_time, "10:11:12");
    // Together the two words make 0x289ABCDEF, so a reader that keeps only the low word would fail
    // the comparison.
    bext.time_reference_low = 0x89ABCDEFu;
    bext.time_reference_high = 2;
    bext.version = 1;
    // The bytes run 0, 3, 6 up to 189; the reading test checks byte 5, which is 15.
    for (int i = 0; i < 64; ++i)
        bext.umid[i] = char(i * 3);
    // The line carries the rate and depth, for example "A=PCM,F=48000,W=16,...".
    const QByteArray history = QStringLiteral("A=PCM,F=%1,W=%2,M=stereo,T=reference\r\n").arg(rate).arg(bits).toLatin1();
    // No terminator is copied: coding_history_size alone gives the length that readers use.
    std::memcpy(bext.coding_history, history.constData(), size_t(history.size()));
    bext.coding_history_size = quint32(history.size());
    return bext;
}

QString fieldText(const char* field, size_t width)
{
    // Bext text fields are fixed width and need not end in NUL. qstrnlen stops at the first NUL or
    // at the width, so a field filled to the last byte is not read past its end.
    return QString::fromLatin1(field, int(qstrnlen(field, uint(width))));
}

// A text field of our record without the NUL padding.
QString trimmed(const QString& text)
{
    // Text with no NUL is returned unchanged.
    const int end = text.indexOf(QChar(0));
    return end < 0 ? text : text.left(end);
}

} // namespace

class TestCrossRead : public QObject
{
    Q_OBJECT
private slots:
    // All rows write their files into this one folder, so the file names below differ by row.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    void ourFilesElsewhere_data();
    void ourFilesElsewhere();
    void theirFilesInOurs_data();
    void theirFilesInOurs();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

void TestCrossRead::ourFilesElsewhere_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("channels");
    QTest::addColumn<bool>("bext");
    QTest::addColumn<QString>("comment");

    // 8-bit mono has an odd data chunk and an odd bext chunk: both padded.
    QTest::newRow("8-bit mono, bext") << 8 << 1 << true << "";
    QTest::newRow("8-bit stereo, comment") << 8 << 2 << false << "take two";
    QTest::newRow("16-bit stereo, comment") << 16 << 2 << false << "odd";
    QTest::newRow("16-bit mono, bext and comment") << 16 << 1 << true << "mono take";
    QTest::newRow("24-bit stereo, bext") << 24 << 2 << true << "";
    QTest::newRow("24-bit 6 channels, bext and comment") << 24 << 6 << true << "surround";
    QTest::newRow("32-bit stereo, bext") << 32 << 2 << true << "";
    QTest::newRow("32-bit 6 channels") << 32 << 6 << false << "";
}

void TestCrossRead::ourFilesElsewhere()
{
    QFETCH(int, bits);
    QFETCH(int, channels);
    QFETCH(bool, bext);
    QFETCH(QString, comment);

    const int rate = 48000;
    // The name includes depth, channels and the bext flag, so no two rows share a file.
    const QString file = path(QStringLiteral("ours-%1-%2-%3.wav").arg(bits).arg(channels).arg(bext));
    const QVector<float> samples = WaveFixtures::testSignal(int(Frames), channels);
    MTools::SharedHandle<EBUInfo> record;
    if (bext) {
        record = MTools::SharedHandle<EBUInfo>(new EBUInfo);
        // Besides the defaults, a time reference above 32 bits and one UMID byte are set, so these
        // values can be found again in libsndfile's record at the checks below.
        record.get()->setNewRecordingDefaults(file, rate, bits, channels);
        record.get()->setTimeReference(quint64(0x123456789ull));
        record.get()->setUmidByte(7, 0x77);
    }
    {
        // The output lives in its own block so that it is closed and gone before any reader opens
        // the file.
        WaveOutput output(QFile::encodeName(file).constData(), Settings(rate, channels, 1, bits), comment, record, false);
        QVERIFY(output.isOpen());
        // The count is the total of interleaved samples, Frames times channels, not frames.
        output.write(samples.constData(), unsigned(samples.size()));
        QVERIFY(output.close());
    }

    ReadBack back;
    QVERIFY(ReferenceAudio::readSndfile(file, back));
    QCOMPARE(back.info.samplerate, rate);
    QCOMPARE(back.info.channels, channels);
    QCOMPARE(qint64(back.info.frames), Frames);
    // Only plain WAV with the PCM subtype for this depth matches; any other format code libsndfile
    // reports fails the comparison.
    QCOMPARE(back.info.format, SF_FORMAT_WAV | sndfileSubtype(bits, false));
    // The comparison is exact on every sample, using the left-justified values that libsndfile
    // reports.
    QVERIFY(back.samples == writtenValues(samples, bits));
    QCOMPARE(QString::fromLatin1(back.comment), comment);

    QCOMPARE(back.hasBext, bext);
    if (bext) {
        const EBUInfo& ours = *record.get();
        // The widths 256, 32, 32, 10 and 8 are the sizes of the SF_BROADCAST_INFO text fields.
        QCOMPARE(fieldText(back.bext.description, 256), trimmed(ours.description()));
        QCOMPARE(fieldText(back.bext.originator, 32), trimmed(ours.originator()));
        QCOMPARE(fieldText(back.bext.originator_reference, 32), trimmed(ours.originatorReference()));
        QCOMPARE(fieldText(back.bext.origination_date, 10), trimmed(ours.originationDate()));
        QCOMPARE(fieldText(back.bext.origination_time, 8), trimmed(ours.originationTime()));
        // 0x123456789 splits into a low word of 0x23456789 and a high word of 1.
        QCOMPARE(back.bext.time_reference_low, 0x23456789u);
        QCOMPARE(back.bext.time_reference_high, 1u);
        QCOMPARE(int(back.bext.version), ours.version());
        QCOMPARE(quint8(back.bext.umid[7]), quint8(0x77));
        // The coding history is compared over exactly coding_history_size bytes, since it has no
        // terminator.
        QCOMPARE(QString::fromLatin1(back.bext.coding_history, int(back.bext.coding_history_size)),
                 ours.codingHistory());
    }

    // The command-line tools describe the file alike.
    QString info;
    QVERIFY(ReferenceAudio::runTool(QStringLiteral("sndfile-info"), {file}, &info));
    QCOMPARE(ReferenceAudio::infoField(info, QStringLiteral("Sample Rate")), QString::number(rate));
    QCOMPARE(ReferenceAudio::infoField(info, QStringLiteral("Channels")), QString::number(channels));
    QCOMPARE(ReferenceAudio::infoField(info, QStringLiteral("Frames")), QString::number(Frames));
    // The tool's success is not checked here; if sox fails, the text is empty and the comparisons
    // below fail instead.
    auto soxInfo = [&file](const char* option) {
        QString text;
        ReferenceAudio::runTool(QStringLiteral("sox"), {QStringLiteral("--i"), QLatin1String(option), file}, &text);
        return text.trimmed();
    };
    QCOMPARE(soxInfo("-r"), QString::number(rate));
    QCOMPARE(soxInfo("-c"), QString::number(channels));
    // With "-s", sox reports samples per channel, which here equals Frames.
    QCOMPARE(soxInfo("-s"), QString::number(Frames));
    QCOMPARE(soxInfo("-b"), QString::number(bits));
}

void TestCrossRead::theirFilesInOurs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("comment");

    // The files are made inside the data function, so a failed write stops the test before any row
    // runs.
    for (int bits : {8, 16, 24, 32}) {
        for (bool bext : {false, true}) {
            // 8-bit rows are mono at 22050 Hz; the other depths are stereo at 48000 Hz.
            const int channels = bits == 8 ? 1 : 2;
            const int rate = bits == 8 ? 22050 : 48000;
            const QString file = path(QStringLiteral("sndfile-%1-%2.wav").arg(bits).arg(bext));
            const SF_BROADCAST_INFO record = referenceBext(rate, bits);
            // Each WAV carries either a bext record or a comment, never both, so each source of
            // metadata is tested on its own.
            const QByteArray comment = bext ? QByteArray() : QByteArray("sndfile take");
            QVERIFY(ReferenceAudio::writeSndfile(file, SF_FORMAT_WAV | sndfileSubtype(bits, false), rate, channels,
                                                 ReferenceAudio::testSamples(Frames, channels, bits, quint32(bits)),
                                                 comment, bext ? &record : nullptr));
            // Our reader must name a file with bext "BWF" and one without "WAVE".
            QTest::addRow("libsndfile WAV %d-bit%s", bits, bext ? ", bext" : ", comment")
                << file << (bext ? "BWF" : "WAVE") << bits << QString::fromLatin1(comment);
        }
    }
    for (int bits : {8, 16, 24}) {
        const QString file = path(QStringLiteral("sndfile-%1.aiff").arg(bits));
        // The AIFF files have no comment and no bext, and their 8-bit samples use the signed
        // subtype.
        QVERIFY(ReferenceAudio::writeSndfile(file, SF_FORMAT_AIFF | sndfileSubtype(bits, true), 44100, 2,
                                             ReferenceAudio::testSamples(Frames, 2, bits, 7)));
        QTest::addRow("libsndfile AIFF %d-bit", bits) << file << "AIFF" << bits << QString();
    }

    // sox's own 24-bit WAV uses the extensible format tag, which only
    // "-t wavpcm" avoids.
    for (int bits : {16, 24}) {
        const QString file = path(QStringLiteral("sox-%1.wav").arg(bits));
        // This makes 0.05 s of synthesized sine tones, written as plain PCM WAV.
        QVERIFY(ReferenceAudio::runTool(QStringLiteral("sox"), {"-n", "-r", "48000", "-c", "2", "-b", QString::number(bits),
                                                                "-t", "wavpcm", file, "synth", "0.05", "sine", "440",
                                                                "sine", "660"}));
        QTest::addRow("sox WAV %d-bit", bits) << file << "WAVE" << bits << QString();
    }
    const QString aiff = path(QStringLiteral("sox.aiff"));
    // The comment given to sox is the text our reader must report for this row.
    QVERIFY(ReferenceAudio::runTool(QStringLiteral("sox"), {"-n", "-r", "44100", "-c", "2", "-b", "16", "--comment",
                                                            "sox take one", aiff, "synth", "0.05", "sine", "440"}));
    QTest::newRow("sox AIFF, comment") << aiff << "AIFF" << 16 << "sox take one";
}

void TestCrossRead::theirFilesInOurs()
{
    QFETCH(QString, file);
    QFETCH(QString, type);
    QFETCH(int, bits);
    QFETCH(QString, comment);

    ReadBack reference;
    // libsndfile's reading is the reference for every row, the files made by sox included.
    QVERIFY(ReferenceAudio::readSndfile(file, reference));
    GeneralFileInput input;
    QVERIFY(input.openFile(QFile::encodeName(file).constData(), false));
    QCOMPARE(input.typeName(), type);
    QCOMPARE(input.sampleRate(), reference.info.samplerate);
    QCOMPARE(input.channels(), reference.info.channels);
    QCOMPARE(input.bitsPerSample(), bits);
    // numberOfSamples counts the samples of all channels, as does the interleaved reference.
    QCOMPARE(qint64(input.fileInfo()->numberOfSamples()), qint64(reference.samples.size()));
    QCOMPARE(input.fileInfo()->comment(), comment);

    // The buffer has 8 spare places, so the read must stop at the data end and report the exact
    // count.
    std::vector<float> samples(reference.samples.size() + 8);
    QCOMPARE(input.read(samples.data(), unsigned(samples.size())), int(reference.samples.size()));
    for (size_t i = 0; i < reference.samples.size(); ++i) {
        // Samples must match exactly, not within a tolerance.
        if (samples[i] != ReferenceAudio::floatOf(reference.samples[i]))
            QFAIL(qPrintable(QStringLiteral("sample %1: %2, libsndfile %3")
                                 .arg(i)
                                 .arg(double(samples[i]))
                                 .arg(double(ReferenceAudio::floatOf(reference.samples[i])))));
    }

    // A bext record must exist on our side exactly when libsndfile found one.
    QCOMPARE(!input.ebuInfo().isNull(), reference.hasBext);
    if (reference.hasBext) {
        const EBUInfo& ours = *input.ebuInfo().get();
        QCOMPARE(trimmed(ours.description()), fieldText(reference.bext.description, 256));
        QCOMPARE(trimmed(ours.originator()), fieldText(reference.bext.originator, 32));
        QCOMPARE(trimmed(ours.originatorReference()), fieldText(reference.bext.originator_reference, 32));
        QCOMPARE(trimmed(ours.originationDate()), fieldText(reference.bext.origination_date, 10));
        QCOMPARE(trimmed(ours.originationTime()), fieldText(reference.bext.origination_time, 8));
        QCOMPARE(ours.timeReferenceLow(), reference.bext.time_reference_low);
        QCOMPARE(ours.timeReferenceHigh(), reference.bext.time_reference_high);
        // For the libsndfile files, UMID byte 5 is 15, as set in referenceBext.
        QCOMPARE(ours.umidByte(5), int(quint8(reference.bext.umid[5])));
        QCOMPARE(ours.codingHistory(),
                 QString::fromLatin1(reference.bext.coding_history, int(reference.bext.coding_history_size)));
    }
}

TV_TEST_MAIN_CORE(TestCrossRead)
#include "tst_crossread.moc"
