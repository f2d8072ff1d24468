// The remote file record: validity, copies, names from addresses and the
// comparisons by sort key.
#include "TestSupport.h"
#include "request/UrlInfo.h"

#include <QRandomGenerator>
#include <algorithm>
#include <vector>

using QMRequest::UrlInfo;
// Registering UrlInfo with the meta-type system lets compare_data use it as a column type and lets
// compare read it back with QFETCH.
Q_DECLARE_METATYPE(QMRequest::UrlInfo)

class TestUrlInfo : public QObject
{
    Q_OBJECT
private slots:
    void validity();
    void equalityAndCopies();
    void nameFromAddress_data();
    void nameFromAddress();
    void compare_data();
    void compare();
    void lessThanIsStrict();
    void sortManyWithDuplicates();
};

namespace {
// Builds a valid record in which only the name, size and modification time vary; permissions,
// owner, group, the empty last-read time and the flags are the same for every call, so a
// comparison can differ only by the key being tested.
UrlInfo full(const QString& name, qint64 size, const QDateTime& modified)
{
    return UrlInfo(name, 0644, "me", "staff", size, modified, QDateTime(), false, true, false, true, true, false);
}
// A fixed UTC instant keeps the time rows independent of the local time zone and of the clock.
const QDateTime t0(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
} // namespace

void TestUrlInfo::validity()
{
    UrlInfo info;
    QVERIFY(!info.isValid());
    QVERIFY(!info.isFile());
    QVERIFY(!info.isReadable());
    QVERIFY(!info.isWritable());
    QCOMPARE(info.size(), 0);
    QVERIFY(info.name().isEmpty());
    QVERIFY(info.lastModified().isNull());

    // Setting only a name is enough to make the record valid, and it also turns on file, readable
    // and writable while dir and executable stay off.
    info.setName("a.txt");
    QVERIFY(info.isValid());
    QVERIFY(info.isFile());
    QVERIFY(info.isReadable());
    QVERIFY(info.isWritable());
    QVERIFY(!info.isDir());
    QVERIFY(!info.isExecutable());
    QCOMPARE(info.name(), QString("a.txt"));

    const UrlInfo exec = UrlInfo("x", 0755, "o", "g", 1, t0, t0, false, true, true, false, true, true);
    QVERIFY(exec.isExecutable());
    QVERIFY(exec.isSymLink());
    QVERIFY(!exec.isWritable());
    QCOMPARE(exec.permissions(), 0755);
    QCOMPARE(exec.lastRead(), t0);
}

void TestUrlInfo::equalityAndCopies()
{
    UrlInfo a;
    UrlInfo b;
    QVERIFY(a == b);
    // Setting the size, even to the default 0, makes b unequal to the untouched a, and the same
    // call on a makes them equal again. Equality therefore sees something that setSize changes
    // besides the size value.
    b.setSize(0);
    QVERIFY(a != b);
    a.setSize(0);
    QVERIFY(a == b);

    UrlInfo original = full("song.mp3", 5, t0);
    UrlInfo copy(original);
    QVERIFY(copy == original);
    copy.setName("other.mp3");
    QCOMPARE(original.name(), QString("song.mp3"));

    UrlInfo assigned;
    assigned = original;
    QVERIFY(assigned == original);
    original.setSize(6);
    QCOMPARE(assigned.size(), 5);

    assigned = UrlInfo();
    QVERIFY(!assigned.isValid());
    QVERIFY(assigned == UrlInfo());
    // Assigning a record to itself through a reference must keep its state, both for an invalid
    // record and for a valid one.
    const UrlInfo& sameInvalid = assigned;
    assigned = sameInvalid;
    QVERIFY(!assigned.isValid());
    const UrlInfo& sameValid = original;
    original = sameValid;
    QCOMPARE(original.size(), 6);

    // Every field takes part in equality.
    UrlInfo flag = full("song.mp3", 6, t0);
    // original's size was set to 6 above, so this fresh record equals it, and changing only the
    // readable flag is enough to break equality.
    QVERIFY(flag == original);
    flag.setReadable(false);
    QVERIFY(flag != original);
}

void TestUrlInfo::nameFromAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::newRow("percent-encoded blank") << "http://h/docs/read%20me.txt" << "read me.txt";
    QTest::newRow("query is not part of the name") << "http://h/a/b.zip?x=1" << "b.zip";
    QTest::newRow("folder") << "ftp://h/pub/" << "";
    QTest::newRow("no path") << "http://h" << "";
    QTest::newRow("non-Latin") << "http://h/%D0%BF%D0%B5%D1%81%D0%BD%D1%8F.mp3" << QString::fromUtf8("песня.mp3");
}

void TestUrlInfo::nameFromAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    const UrlInfo info(QUrl(address), 0, "", "", 0, QDateTime(), QDateTime(), false, true, false, true, true, false);
    QCOMPARE(info.name(), name);
    // The record counts as valid even when the address yields an empty name, as in the folder and
    // no-path rows.
    QVERIFY(info.isValid());
}

void TestUrlInfo::compare_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<UrlInfo>("left");
    QTest::addColumn<UrlInfo>("right");
    QTest::addColumn<bool>("greater");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("same");

    // 4 GB is exactly 2^32 and 5 GB is 5368709120. Cut to 32 bits they would become 0 and
    // 1073741824, so these rows check that the size key compares full 64-bit values.
    const qint64 gb = 1024LL * 1024 * 1024;
    // As the rows show, key 0 compares names, key 1 modification times and key 2 sizes.
    QTest::newRow("name greater") << 0 << full("b", 1, t0) << full("a", 2, t0) << true << false << false;
    QTest::newRow("name equal") << 0 << full("a", 1, t0) << full("a", 2, t0) << false << false << true;
    // "B" sorts before "a" because the name order puts capitals first: 0x42 is below 0x61.
    QTest::newRow("name case order") << 0 << full("B", 1, t0) << full("a", 1, t0) << false << true << false;
    QTest::newRow("time later") << 1 << full("a", 1, t0.addSecs(1)) << full("b", 1, t0) << true << false << false;
    QTest::newRow("time equal") << 1 << full("a", 1, t0) << full("b", 1, t0) << false << false << true;
    QTest::newRow("5 GB vs 4 GB") << 2 << full("a", 5 * gb, t0) << full("b", 4 * gb, t0) << true << false << false;
    QTest::newRow("4 GB vs 5 GB") << 2 << full("a", 4 * gb, t0) << full("b", 5 * gb, t0) << false << true << false;
    QTest::newRow("size equal") << 2 << full("a", 7, t0) << full("b", 7, t0) << false << false << true;
    // An invalid record compares as if its name were empty, so it sorts before "a".
    QTest::newRow("invalid reads as empty") << 0 << UrlInfo() << full("a", 1, t0) << false << true << false;
    // Under an unknown key, all three comparisons answer false.
    QTest::newRow("unknown key") << 5 << full("b", 9, t0) << full("a", 1, t0) << false << false << false;
}

void TestUrlInfo::compare()
{
    QFETCH(int, key);
    QFETCH(UrlInfo, left);
    QFETCH(UrlInfo, right);
    QFETCH(bool, greater);
    QFETCH(bool, less);
    QFETCH(bool, same);
    QCOMPARE(UrlInfo::greaterThan(left, right, key), greater);
    QCOMPARE(UrlInfo::lessThan(left, right, key), less);
    QCOMPARE(UrlInfo::equal(left, right, key), same);
}

// lessThan must be false for a record against itself and against a copy, for every key including
// an unknown one. std::sort needs this strict ordering.
void TestUrlInfo::lessThanIsStrict()
{
    const UrlInfo a = full("a", 3, t0);
    for (int key : {0, 1, 2, 5}) {
        QVERIFY(!UrlInfo::lessThan(a, a, key));
        QVERIFY(!UrlInfo::lessThan(a, UrlInfo(a), key));
    }
}

void TestUrlInfo::sortManyWithDuplicates()
{
    // The fixed seed makes every run draw the same sequence.
    QRandomGenerator rng(0x7E3F0112u);
    std::vector<UrlInfo> items;
    // The 1000 records come from only 20 values, so most are duplicates. An invalid record is
    // added whenever i % 97 == 0, that is at i = 0, 97, …, 970, which is 11 extra records and 1011
    // in all.
    for (int i = 0; i < 1000; ++i) {
        const int v = int(rng.bounded(20));
        // Padding to two digits makes n02 sort before n10 as text. Size and time also grow with v,
        // so all three keys put the records in the same order.
        items.push_back(full(QString("n%1").arg(v, 2, 10, QChar('0')), v * 1000, t0.addSecs(v)));
        if (i % 97 == 0)
            items.push_back(UrlInfo());
    }
    for (int key : {0, 1, 2}) {
        std::vector<UrlInfo> sorted = items;
        // The sorted copy is checked only for keeping its size and for no element being less than
        // the one before it.
        std::sort(sorted.begin(), sorted.end(),
                  [key](const UrlInfo& l, const UrlInfo& r) { return UrlInfo::lessThan(l, r, key); });
        QCOMPARE(sorted.size(), items.size());
        for (size_t i = 1; i < sorted.size(); ++i)
            QVERIFY(!UrlInfo::lessThan(sorted[i], sorted[i - 1], key));
    }
}

TV_TEST_MAIN_CORE(TestUrlInfo)
#include "tst_url_info.moc"
