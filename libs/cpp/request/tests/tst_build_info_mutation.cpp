// Seeded mutation loop over the build-information reader: whatever the
// server sends, reading it must stay inside its memory (the sanitizer build
// checks that), give the same answer twice, and never offer a build without
// the items that allow one.
#include "Mutation.h"
#include "TestSupport.h"
#include "request/BuildInfo.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QRegularExpression>
#include <cstdio>

class TestBuildInfoMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedTexts();
};

namespace {
// The items' own letters and separators, white space, a lone surrogate and
// a non-character; copied slices repeat items.
const Mutation::Mutator<QString> mutate =
    Mutation::Mutator<QString>(6)
        .pool(QString::fromUtf8("build:date;windows_all0129-AC \t\r\n\xc3\xa9") + QChar(0) + QChar(0xD800)
              + QChar(0xFFFF))
        .replace()
        .insert()
        .remove()
        .copySlice(8);
} // namespace

void TestBuildInfoMutation::mutatedTexts()
{
    QRandomGenerator rng(0x7E3F0108u);
    const QStringList seeds = {
        "build:2.0;date:2099-01-01;windows:all",
        "build: 2.0 ;\n date: 2019-09-12 ;\n windows: 00_90",
        "windows:00_90;windows:99;build:1;date:2099-12-31",
        "build:x:y:z;;date::;windows:_",
        "buil d: 99 ;date:7707-05-05;windows:00_A0;",
        "xbuild:1;date:2999-01-01;windows:all",
        "",
    };
    // The reader writes every item it reads to the debug output.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg)
                fprintf(stderr, "%s\n", qPrintable(message));
        });
    const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    const QDate own(2026, 6, 15);
    int offered = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text = mutate(seeds.at(round % seeds.size()), rng);
        const QString tag = round % 2 ? QMRequest::osTag() : QMRequest::windowsOsTag(int(rng.bounded(256)));
        const QMRequest::BuildInfo info = QMRequest::parseBuildInfo(text, tag, own);
        const QMRequest::BuildInfo again = QMRequest::parseBuildInfo(text, tag, own);
        QCOMPARE(again.newer, info.newer);
        QCOMPARE(again.build, info.build);
        if (info.newer) {
            ++offered;
            const QString compact = QString(text).remove(QRegularExpression("[ \\t\\r\\n]"));
            QVERIFY2(compact.contains("build:"), qPrintable(text));
            QVERIFY2(compact.contains("date:") && compact.contains("windows:"), qPrintable(text));
            // An item whose key, without the blanks around it, is "build".
            bool named = false;
            for (const QString& item : text.split(';')) {
                if (item.contains(':')
                    && item.section(':', 0, 0).remove(QRegularExpression("^[ \\t\\r\\n]+|[ \\t\\r\\n]+$")) == "build")
                    named = true;
            }
            QVERIFY2(named, qPrintable(text));
        }
        for (QChar c : {QChar(' '), QChar('\n'), QChar('\t'), QChar('\r'), QChar(';'), QChar(':')})
            QVERIFY(!info.build.contains(c));
    }
    // The seeds keep enough texts intact that the positive path is exercised.
    QVERIFY(offered > 100);
}

TV_TEST_MAIN_CORE(TestBuildInfoMutation)
#include "tst_build_info_mutation.moc"
