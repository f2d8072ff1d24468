// Each library writes its diagnostics under a category of its own, so that
// a logging rule switches one library's messages off (or on) without
// touching the others'.
#include "MCrypt/Blowfish.h"
#include "MTools/FrameCount.h"
#include "QMMultiMedia/MetaTagsBase.h"
#include "QMMultiMedia/_KelAudio/Common/ProductionParameters.h"
#include "TestSupport.h"
#include "request/BuildInfo.h"
#include "widgets/VirtualResolution.h"

#include <QDate>
#include <QLoggingCategory>

#include <functional>

namespace {

struct Message
{
    QtMsgType type;
    QString category;
    QString text;
};

// A function-local static lets collect, a plain function as a message handler must be, reach the
// list.
QList<Message>& collected()
{
    static QList<Message> messages;
    return messages;
}

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // context.category is a C string, read as Latin-1.
    collected().append({type, QString::fromLatin1(context.category), text});
}

// Collects what is logged while it exists.
class Capture
{
public:
    Capture()
    {
        // Drops what earlier captures kept, so each block sees only its own action's messages.
        collected().clear();
        // Messages are only collected while this is installed; the destructor restores the
        // previous handler so later output goes where it went before.
        m_previous = qInstallMessageHandler(collect);
    }
    ~Capture() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

// The tag base with nothing to read, for its print-out.
class EmptyTags : public QMMultiMedia::MetaTagsBase
{
    Q_OBJECT
public:
    // Both overrides only report failure; the row needs just print from the base.
    bool readTags(const QString&) override { return false; }
    bool isSupported(const QString&) override { return false; }
};

} // namespace

using Action = std::function<void()>;
// Registered so a std::function can travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(Action)

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    void categoryPerLibrary_data();
    void categoryPerLibrary();
    void cleanup();
};

void TestLogging::cleanup()
{
    // Runs after every row and clears its rules, so a category switched off in one row is not
    // still off in the next.
    QLoggingCategory::setFilterRules(QString());
}

void TestLogging::categoryPerLibrary_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    // Each row gives the expected category, the level as an int, the exact text and the call that
    // should log it.
    QTest::addColumn<Action>("action");

    // The crypt row expects a warning, so the filter rules below switch off the warning level for
    // it rather than debug.
    QTest::newRow("crypt") << "tempovisor.crypt" << int(QtWarningMsg)
                           << "MCrypt::Blowfish: a key needs at least one byte; the key is unchanged"
                           << Action([] { MCrypt::Blowfish().setKey(nullptr, 0); });
    QTest::newRow("tools") << "tempovisor.tools" << int(QtDebugMsg)
                           << "FrameCount::smpteTimecode() wille framecount is unkonwn"
                           << Action([] {
                                  // Cleared first, so smpteTimecode meets a frame count it reports
                                  // as unknown.
                                  FrameCount unknown;
                                  unknown.clear();
                                  unknown.smpteTimecode();
                              });
    QTest::newRow("audio files") << "tempovisor.audiofiles" << int(QtDebugMsg)
                                 << "---Production Parameters Begin ---"
                                 << Action([] { QMMultiMedia::ProductionParameters::instance()->print(); });
    QTest::newRow("media") << "tempovisor.media" << int(QtDebugMsg) << "m_strInputFile: "
                           << Action([] { EmptyTags().print(); });
    QTest::newRow("request") << "tempovisor.request" << int(QtDebugMsg) << "\"build\" \"7\""
                             << Action([] { QMRequest::parseBuildInfo("build:7", QString(), QDate(2026, 1, 1)); });
    QTest::newRow("widgets") << "tempovisor.widgets" << int(QtDebugMsg) << "Size1: QSize(320, -1)"
                             << Action([] { QMWidgets::VirtualResolutionWidget().slotSetWidth(320); });
}

void TestLogging::categoryPerLibrary()
{
    QFETCH(QString, category);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(Action, action);

    {
        Capture capture;
        action();
        const QList<Message>& messages = collected();
        // Searched by text, not position, since an action may log other messages first.
        const auto found = std::find_if(messages.begin(), messages.end(),
                                        [&](const Message& m) { return m.text == text; });
        QVERIFY2(found != messages.end(), qPrintable(text));
        QCOMPARE(found->category, category);
        QCOMPARE(int(found->type), type);
    }

    // Switched off by its name, the library says nothing at that level ...
    const QString level = type == QtDebugMsg ? "debug" : "warning";
    // For the crypt row this sets the rule tempovisor.crypt.warning=false.
    QLoggingCategory::setFilterRules(category + "." + level + "=false");
    {
        Capture capture;
        action();
        // Any message still collected under the category fails the row, not only the expected
        // text.
        for (const Message& m : collected())
            QVERIFY2(m.category != category, qPrintable(m.text));
    }

    // ... and a rule for another library leaves it alone.
    QLoggingCategory::setFilterRules("tempovisor.other." + level + "=false");
    {
        Capture capture;
        action();
        // tempovisor.other is none of the rows' categories, so the expected message must come back
        // unchanged.
        QVERIFY(std::any_of(collected().begin(), collected().end(),
                            [&](const Message& m) { return m.category == category && m.text == text; }));
    }
}

QTEST_MAIN(TestLogging)
#include "tst_logging.moc"
