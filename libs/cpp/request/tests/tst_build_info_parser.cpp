// Reading the maker's build-information text: when a later build is offered
// to this system, and which build text is reported.
#include "TestSupport.h"
#include "request/BuildInfo.h"

using QMRequest::parseBuildInfo;

// Table-driven checks of parseBuildInfo, given a text, a system tag and this build's own date, and
// of the tags that windowsOsTag and osTag produce.
class TestBuildInfoParser : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void windowsTags_data();
    void windowsTags();
    void thisSystemIsAllowedByAnyWindowsMinimum();
};

namespace {
// This build's own date: as the date rows expect, an offered date must be strictly later for newer
// to be true.
const QDate own(2026, 6, 15);
// A build and a date far after own, so rows that append only a windows item test the system rule
// alone.
const QString newer = QStringLiteral("build:2.0;date:2099-01-01;");
} // namespace

void TestBuildInfoParser::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("isNewer");
    QTest::addColumn<QString>("build");

    // The windows value is either "all" or a minimum tag. The rows expect a tag at or above the
    // minimum to be allowed (minimum 00_90 with tag 00_C0) and a tag below it to be refused
    // (00_80).
    QTest::newRow("all") << "build:2.0;date:2099-01-01;windows:all" << "00_90" << true << "2.0";
    QTest::newRow("minimum 00_90, tag 00_90") << newer + "windows:00_90" << "00_90" << true << "2.0";
    QTest::newRow("minimum 00_90, tag 00_C0") << newer + "windows:00_90" << "00_C0" << true << "2.0";
    QTest::newRow("minimum 00_90, tag 00_80") << newer + "windows:00_90" << "00_80" << false << "2.0";
    // A value without the underscore, or "all" in another case, is neither a minimum nor all.
    QTest::newRow("value without _") << newer + "windows:90" << "00_C0" << false << "2.0";
    QTest::newRow("ALL is not all") << newer + "windows:ALL" << "00_C0" << false << "2.0";
    // Among several windows items, one that allows is enough; a later item that does not match
    // cannot take that back.
    QTest::newRow("a later item cannot withdraw") << newer + "windows:00_90;windows:99" << "00_90" << true << "2.0";
    QTest::newRow("a later item can allow") << newer + "windows:99;windows:all" << "00_90" << true << "2.0";
    QTest::newRow("no windows item") << newer << "00_C0" << false << "2.0";
    // The date must be strictly later than own: the same day gives false, one day after gives
    // true.
    QTest::newRow("date equal to own") << "build:2.0;date:2026-06-15;windows:all" << "00_C0" << false << "2.0";
    QTest::newRow("date one day later") << "build:2.0;date:2026-06-16;windows:all" << "00_C0" << true << "2.0";
    QTest::newRow("date earlier") << "build:2.0;date:2020-01-01;windows:all" << "00_C0" << false << "2.0";
    // Without a build item the build is empty. When a build is read but another rule fails, it is
    // still reported, as the rows with no date or a bad date show.
    QTest::newRow("no build:") << "date:2099-01-01;windows:all" << "00_C0" << false << "";
    QTest::newRow("Build: is not build:") << "Build:2.0;date:2099-01-01;windows:all" << "00_C0" << false << "";
    QTest::newRow("no date") << "build:2.0;windows:all" << "00_C0" << false << "2.0";
    QTest::newRow("impossible date") << "build:2.0;date:2099-13-40;windows:all" << "00_C0" << false << "2.0";
    QTest::newRow("date in another form") << "build:2.0;date:01.01.2099;windows:all" << "00_C0" << false << "2.0";
    // Blanks, tabs and line breaks are dropped around items and even inside a value, so
    // "2099-\n01-01" reads as a date and "a l l" as all.
    QTest::newRow("blanks, tabs and line breaks")
        << " build : 2.0 ;\r\n\tdate:2099-\n01-01 ;\n windows : a l l \n" << "00_C0" << true << "2.0";
    // For a repeated key the last item counts: the second build is reported, and of two dates the
    // last decides.
    QTest::newRow("build twice") << "build:1.0;build:3.1;date:2099-01-01;windows:all" << "00_C0" << true << "3.1";
    QTest::newRow("date twice, last counts")
        << "build:2.0;date:2099-01-01;date:2000-01-01;windows:all" << "00_C0" << false << "2.0";
    QTest::newRow("date twice, last valid")
        << "build:2.0;date:2000-01-01;date:2099-01-01;windows:all" << "00_C0" << true << "2.0";
    // When an item has several colons, the text after the last one is the value: "build:x:2.5"
    // gives "2.5".
    QTest::newRow("last piece is the value") << "build:x:2.5;date:2099-01-01;windows:all" << "00_C0" << true << "2.5";
    QTest::newRow("empty items and stray text")
        << ";;build:2.0;junk;:;date:2099-01-01;;windows:all;" << "00_C0" << true << "2.0";
    // An empty build value still offers a build when the date and windows items allow it.
    QTest::newRow("empty build value") << "build:;date:2099-01-01;windows:all" << "00_C0" << true << "";
    // Keys compare case-sensitively: DATE is not date, so no date is read.
    QTest::newRow("keys are case-sensitive") << "build:2.0;DATE:2099-01-01;windows:all" << "00_C0" << false << "2.0";
    QTest::newRow("empty text") << "" << "00_C0" << false << "";
    // Only an item whose key is exactly "build" names a build.
    QTest::newRow("blank inside the build key")
        << "buil d: 99 ;date:7707-05-05;windows:00_A0;" << "00_C0" << false << "";
    // The key must be exactly build, not merely contain it or follow another key in the same item.
    QTest::newRow("build only as part of a key") << "xbuild:1;date:2999-01-01;windows:all" << "00_C0" << false << "";
    QTest::newRow("build only in a value") << "x:build:1;date:2999-01-01;windows:all" << "00_C0" << false << "";
    QTest::newRow("build: inside another item") << "note:build:;date:2999-01-01;windows:all" << "00_C0" << false
                                                << "";
    // A blank inside a key spoils it, unlike a blank inside a value.
    QTest::newRow("blank inside the date key") << "build:2.0;da te:2099-01-01;windows:all" << "00_C0" << false
                                               << "2.0";
    QTest::newRow("line breaks around keys") << "\r\n build\t: 2.0;\n date :2099-01-01;\n windows\n:all"
                                             << "00_C0" << true << "2.0";
}

// Each row parses once and checks both the offered flag and the reported build text.
void TestBuildInfoParser::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(bool, isNewer);
    QFETCH(QString, build);
    const QMRequest::BuildInfo info = parseBuildInfo(text, tag, own);
    QCOMPARE(info.newer, isNewer);
    QCOMPARE(info.build, build);
}

// windowsOsTag is expected to write "00_" and then the version as two upper-case hex digits, so
// 0xA0 gives "00_A0"; an unlisted version is formatted the same way.
void TestBuildInfoParser::windowsTags_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("tag");
    QTest::newRow("2000") << 0x20 << "00_20";
    QTest::newRow("XP") << 0x30 << "00_30";
    QTest::newRow("2003") << 0x40 << "00_40";
    QTest::newRow("Vista") << 0x80 << "00_80";
    QTest::newRow("7") << 0x90 << "00_90";
    QTest::newRow("8") << 0xA0 << "00_A0";
    QTest::newRow("8.1") << 0xB0 << "00_B0";
    QTest::newRow("10") << 0xC0 << "00_C0";
    QTest::newRow("unknown") << 0x10 << "00_10";
}

void TestBuildInfoParser::windowsTags()
{
    QFETCH(int, version);
    QFETCH(QString, tag);
    QCOMPARE(QMRequest::windowsOsTag(version), tag);
}

// Whatever system runs the test, osTag must pass every minimum that windowsOsTag produces for the
// listed versions, and all.
void TestBuildInfoParser::thisSystemIsAllowedByAnyWindowsMinimum()
{
    for (int version : {0x20, 0x30, 0x40, 0x80, 0x90, 0xA0, 0xB0, 0xC0}) {
        const QString text = newer + "windows:" + QMRequest::windowsOsTag(version);
        QVERIFY2(parseBuildInfo(text, QMRequest::osTag(), own).newer, qPrintable(text));
    }
    QVERIFY(parseBuildInfo(newer + "windows:all", QMRequest::osTag(), own).newer);
    // A value that is not a tag refuses every system.
    QVERIFY(!parseBuildInfo(newer + "windows:linux", QMRequest::osTag(), own).newer);
}

TV_TEST_MAIN_CORE(TestBuildInfoParser)
#include "tst_build_info_parser.moc"
