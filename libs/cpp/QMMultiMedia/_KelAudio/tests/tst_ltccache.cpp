// The "LTCC" cache file: what save writes, load reads back, and the files
// load must refuse without touching the list.
#include "LtcFixtures.h"
#include "MTools/tests/StdCapture.h"
#include "QMMultiMedia/_KelAudio/Common/LTCDecoder.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

using namespace QMMultiMedia;
using namespace LtcFixtures;

namespace {

// These are the exact stderr lines load prints; tests compare the captured text byte for byte.
const QByteArray readError("LTCDecoder::load: file read error\n");
const QByteArray notLtc("LTCDecoder::load error: not ltc file\n");

// Renders every field on one line, so whole lists can be compared and failures print readable
// differences.
QString describe(const LTCData& f)
{
    return QStringLiteral("%1 %2 %3:%4:%5:%6 %7 %8 %9 %10 %11")
        .arg(f.valid() ? "true" : "false")
        .arg(f.audioFrame())
        .arg(f.hours())
        .arg(f.minutes())
        .arg(f.seconds())
        .arg(f.frameDigit())
        .arg(f.dropFrame() ? "true" : "false")
        .arg(f.userByte(0))
        .arg(f.userByte(1))
        .arg(f.userByte(2))
        .arg(f.userByte(3));
}

QStringList describe(const std::vector<LTCData>& frames)
{
    QStringList lines;
    for (const LTCData& f : frames)
        lines << describe(f);
    return lines;
}

// Five frames at 1920, 3840, … with one field changed in each: validity, drop flag, hours and
// minutes, a user byte, and a largest positive 32-bit audio frame. Together they exercise every
// stored field.
std::vector<CacheFrame> sampleFrames()
{
    std::vector<CacheFrame> frames = evenFrames(5, 1920, 1920, 25);
    frames[1].valid = false;
    frames[2].drop = true;
    frames[3].hours = 23;
    frames[3].minutes = 59;
    frames[3].user[3] = 0xF0;
    frames[4].audioFrame = 2147483647;
    return frames;
}

} // namespace

class TestLtcCache : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void saveThenLoad();
    void fileLayout();
    void loadAppendsAfterHeldFrames();
    void refused_data();
    void refused();
    void missingFile();
    void saveEmptyList();
    void saveIntoMissingFolder();
    void saveFailingPartWay();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestLtcCache::saveThenLoad()
{
    const QString original = path("original.ltc");
    QVERIFY(writeFile(original, cacheBytes(sampleFrames())));
    LTCDecoder first(nullptr);
    QVERIFY(first.load(original));
    QCOMPARE(first.frames().size(), size_t(5));

    const QString saved = path("saved.ltc");
    QVERIFY(first.save(saved));
    QCOMPARE(first.frames().size(), size_t(5));
    LTCDecoder second(nullptr);
    QVERIFY(second.load(saved));
    QCOMPARE(describe(second.frames()), describe(first.frames()));
    // The invalid frame still keeps its position and digits through a save and load.
    QCOMPARE(describe(second.frames()).at(1), QStringLiteral("false 3840 0:0:0:1 false 1 0 0 0"));
    // Frame 3 sits at 1920 + 3 × 1920 = 7680, and its user byte 0xF0 comes back as 240.
    QCOMPARE(describe(second.frames()).at(3), QStringLiteral("true 7680 23:59:0:3 false 3 0 0 240"));
}

void TestLtcCache::fileLayout()
{
    const std::vector<CacheFrame> frames = sampleFrames();
    const QString original = path("layout.ltc");
    QVERIFY(writeFile(original, cacheBytes(frames)));
    LTCDecoder decoder(nullptr);
    QVERIFY(decoder.load(original));
    const QString saved = path("layout-saved.ltc");
    QVERIFY(decoder.save(saved));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved bytes must equal the fixture's encoding exactly: 8 header bytes, then 14 bytes per
    // frame.
    QCOMPARE(file.readAll(), cacheBytes(frames));
}

void TestLtcCache::loadAppendsAfterHeldFrames()
{
    const QString a = path("a.ltc");
    const QString b = path("b.ltc");
    QVERIFY(writeFile(a, cacheBytes(evenFrames(3, 100, 100, 25))));
    QVERIFY(writeFile(b, cacheBytes(evenFrames(2, 300, 50, 25))));
    LTCDecoder decoder(nullptr);
    QVERIFY(decoder.load(a));
    // b starts at 300, equal to a's last frame. Equal positions pass, so load appends and the list
    // runs 100, 200, 300, 300, 350.
    QVERIFY(decoder.load(b));
    QCOMPARE(decoder.frames().size(), size_t(5));
    // A list that would run backwards after the held frames is refused.
    StdCapture err(stderr);
    // a starts at 100, below the held 350, so the whole file is refused and the list keeps its
    // five frames.
    QVERIFY(!decoder.load(a));
    QCOMPARE(err.text(), readError);
    QCOMPARE(decoder.frames().size(), size_t(5));
    QCOMPARE(decoder.frames().back().audioFrame(), qint64(350));
}

void TestLtcCache::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("message");

    const QByteArray good = cacheBytes(evenFrames(3, 100, 100, 25));
    QByteArray wrongMagic = good;
    // Index 3 is the last character of the "LTCC" magic.
    wrongMagic[3] = 'c';
    QTest::newRow("wrong magic") << wrongMagic << notLtc;
    QTest::newRow("short magic") << QByteArray("LTC") << notLtc;
    QTest::newRow("empty file") << QByteArray() << notLtc;
    // The header claims 0xFFFFFFFF frames while the file holds 30 bytes (22 from one frame plus 8
    // zeros). Load must refuse it with a read error.
    QByteArray hostile = cacheBytes(evenFrames(1, 100, 100, 25), 0xFFFFFFFFLL);
    hostile.append(QByteArray(30 - hostile.size(), '\0'));
    QTest::newRow("count 0xFFFFFFFF in 30 bytes") << hostile << readError;
    QTest::newRow("cut inside a frame") << good.left(good.size() - 5) << readError;
    // Six bytes are the four magic bytes plus half of the count.
    QTest::newRow("cut inside the count") << good.left(6) << readError;
    std::vector<CacheFrame> backwards = evenFrames(3, 100, 100, 25);
    // The frame at 150 comes after one at 200, which breaks ascending order.
    backwards[2].audioFrame = 150;
    QTest::newRow("frames out of order") << cacheBytes(backwards) << readError;
    std::vector<CacheFrame> negative = evenFrames(2, 100, 100, 25);
    negative[1].audioFrame = -1; // stored as FF FF FF FF: read back as -1
    QTest::newRow("sign-extended frame out of order") << cacheBytes(negative) << readError;
}

void TestLtcCache::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, message);

    // A list is loaded first so that each refused load is seen to leave earlier frames untouched.
    const QString held = path("held.ltc");
    QVERIFY(writeFile(held, cacheBytes(evenFrames(2, 10, 10, 25))));
    LTCDecoder decoder(nullptr);
    QVERIFY(decoder.load(held));
    const QStringList before = describe(decoder.frames());

    const QString bad = path("bad.ltc");
    QVERIFY(writeFile(bad, bytes));
    StdCapture err(stderr);
    QVERIFY(!decoder.load(bad));
    QCOMPARE(err.text(), message);
    QCOMPARE(describe(decoder.frames()), before);
}

void TestLtcCache::missingFile()
{
    LTCDecoder decoder(nullptr);
    StdCapture err(stderr);
    QVERIFY(!decoder.load(path("missing.ltc")));
    // A missing file reports a read error, not the not-LTC message.
    QCOMPARE(err.text(), readError);

    // A header alone is an empty cache.
    const QString empty = path("empty.ltc");
    QVERIFY(writeFile(empty, cacheBytes({})));
    QVERIFY(decoder.load(empty));
    QVERIFY(!decoder.hasLtc());
}

void TestLtcCache::saveEmptyList()
{
    LTCDecoder decoder(nullptr);
    // An empty list saves nothing: save returns false and creates no file.
    QVERIFY(!decoder.save(path("nothing.ltc")));
    QVERIFY(!QFile::exists(path("nothing.ltc")));
}

void TestLtcCache::saveIntoMissingFolder()
{
    const QString source = path("list.ltc");
    QVERIFY(writeFile(source, cacheBytes(evenFrames(3, 100, 100, 25))));
    LTCDecoder decoder(nullptr);
    QVERIFY(decoder.load(source));
    const QString target = path("no/such/folder/list.ltc");
    StdCapture err(stderr);
    QVERIFY(!decoder.save(target));
    QCOMPARE(err.text(), QByteArray("LTCDecoder::save: file creation error\n"));
    QVERIFY(!QFile::exists(target));
}

void TestLtcCache::saveFailingPartWay()
{
    const QString source = path("list.ltc");
    QVERIFY(writeFile(source, cacheBytes(evenFrames(3, 100, 100, 25))));
    LTCDecoder decoder(nullptr);
    QVERIFY(decoder.load(source));

    // A file size limit below the cache's 50 bytes makes the writes fail.
    rlimit old;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, writing past the limit fails with an error instead of ending the test
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // 20 bytes lets the 8-byte header through but cuts the cache before its 50 bytes (8 + 3 × 14).
    limited.rlim_cur = 20;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString target = path("cut.ltc");
    const bool saved = decoder.save(target);
    // Limit and handler are restored before any QVERIFY, because a failing check returns early and
    // would leave them in place.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    // A failed save must not leave a partial file behind.
    QVERIFY(!QFile::exists(target));
}

TV_TEST_MAIN_CORE(TestLtcCache)
#include "tst_ltccache.moc"
