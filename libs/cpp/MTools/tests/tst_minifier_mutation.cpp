// Seeded mutation loop over the minifier: mutated scripts (bit flips,
// truncation, inserted quotes, slashes and line breaks) must minify without
// touching memory the minifier does not own (the sanitizer build checks
// that), end, stay bounded in size and give the same text every time.
#include "MTools/Minifier.h"
#include "Mutation.h"
#include "TestSupport.h"

#include <QRandomGenerator>

class TestMinifierMutation : public QObject
{
    Q_OBJECT
private slots:
    void mutatedScripts();
};

namespace {
// Quotes, slashes, stars, brackets and line breaks: where strings, comments
// and expressions begin and end.
const Mutation::Mutator<QString> mutate = Mutation::Mutator<QString>(4)
                                              .pool(QString::fromUtf16(u"\"'`//**[]\\\n\n\r +-\x00EF\xFEFF\x20AC"))
                                              .flipBit()
                                              .truncate()
                                              .insert()
                                              .insert();
} // namespace

void TestMinifierMutation::mutatedScripts()
{
    QRandomGenerator rng(0x15A10001u);
    const QStringList seeds = {
        "var a = 1; // one\nb = 2;\n/* block */ c = a + ++b - -d;",
        "x = /a\\/b[/]/g.test(s) ? 'it\\'s' : \"q\";\nif (x)\n{\n  f(`t ${x}`)\n}\n",
        QString::fromUtf8("\xEF\xBB\xBF s = \"€ é 😀\"; r = a / b / c;"),
        "",
    };
    for (int round = 0; round < 10000; ++round) {
        const QString source = mutate(seeds.at(round % seeds.size()), rng);
        const QString once = MTools::minifyJavaScript(source);
        QVERIFY2(once.size() < 2 * source.size() + 1,
                 qPrintable(QString("%1 -> %2 characters").arg(source.size()).arg(once.size())));
        QCOMPARE(MTools::minifyJavaScript(source), once);
    }
}

TV_TEST_MAIN_CORE(TestMinifierMutation)
#include "tst_minifier_mutation.moc"
