// The More menu filled from a small catalogue: families by category and by
// application name, the running application left out, condition words,
// the closing block and the links the entries open.
#include "TempovisorTestMain.h"
#include "widgets/Catalogue.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>

using namespace QMWidgets;

class TestCatalogue : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void runningAppHidden_data();
    void runningAppHidden();
    void families_data();
    void families();
    void unknownCategoryAddsOnlyClosingBlock();
    void linkCarriesLinkKey();
    void standardMusicFamily();
};

namespace {

// Builds a group from entry ids plus a group-wide condition: the word to look for in the
// application name, and whether the name is lower-cased first. The photo rows of families_data
// show the effect: "PhotoBox" drops the group whose word is "photo" only because lowering is on.
CatalogueGroup group(const QStringList& ids, const QString& condition = QString(), bool lower = false)
{
    return CatalogueGroup::of(ids, {condition, lower});
}

// Each row reads: id, link key, caption, application name. The violin row is the one whose link
// key differs from its id. The application name is what hides an entry: running as "TobrineTuner"
// removes the "Tuner" caption.
Catalogue fake()
{
    Catalogue c;
    c.rows = {
        {"tempovisor", "tempovisor", "Tempo", "Tempovisor"},
        {"tobrinetuner", "tobrinetuner", "Tuner", "TobrineTuner"},
        {"pianoapp", "pianoapp", "Piano", "PianoChords"},
        {"violinapp", "fiddlelink", "Violin", "FiddleTuner"},
        {"bassapp", "bassapp", "Bass", "BassTuner"},
        {"guitarapp", "guitarapp", "Guitar", "GuitarTuner"},
        {"photoapp", "photoapp", "Photo", "PhotoLab"},
        {"recorder", "recorder", "Recorder", "AudioRecorder"},
        {"cutter", "cutter", "Cutter", "SoundCutter"},
    };
    // With no category, the instrument family is picked from a word in the application name and
    // shown first. The common family follows it, then the closing block.
    c.families["common"] = {group({"tempovisor", "tobrinetuner"})};
    c.families["piano"] = {group({"pianoapp"})};
    c.families["violin"] = {group({"violinapp"})};
    c.families["bass"] = {group({"bassapp"})};
    c.families["guitar"] = {group({"guitarapp"})};
    // The first group carries the lower-cased "photo" condition; the second has none, so Cutter
    // stays whatever the name is.
    c.categories["photo"] = {group({"photoapp"}, "photo", true), group({"cutter"})};
    CatalogueGroup audio = group({"recorder", "cutter"});
    // A condition on a single entry, matched against the name as it is: "Voice Recorder" drops
    // Recorder, but "voice recorder" keeps it.
    audio.entries[0].condition = {"Recorder", false};
    c.categories["audio"] = {audio};
    c.categories["music"] = {group({"guitarapp", "bassapp"})};
    return c;
}

// The More menu as text: captions, "|" for separators.
QString menuText(const PromoMenuBar& bar)
{
    QStringList parts;
    // Separators become "|" so a whole menu compares as one string, e.g. "Tuner | | | More Apps
    // |".
    for (QAction* action : bar.moreMenuActions())
        parts << (action->isSeparator() ? QString("|") : action->text());
    return parts.join(' ');
}

// The block every filled menu ends with: two separators, the "More Apps" entry and a separator, as
// unknownCategoryAddsOnlyClosingBlock checks one action at a time.
const QString closing = "| | More Apps |";

} // namespace

// Tests change the application name; it is put back after each one so the hiding rules of the next
// test start from the same name.
void TestCatalogue::cleanup()
{
    QCoreApplication::setApplicationName("Tempovisor");
}

void TestCatalogue::runningAppHidden_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("tunerHidden");
    // Running as "Tempovisor" hides the Tempo entry of the common family. Tuner remains, followed
    // by the group's separator and the closing block.
    QTest::newRow("own name") << "Tempovisor" << "Tuner | " + closing << false;
    QTest::newRow("another app") << "TobrineTuner" << "Tempo | " + closing << true;
    // The Lite suffix, blanks and letter case do not stop the match: all three TobrineTuner
    // spellings hide Tuner.
    QTest::newRow("name with Lite") << "TobrineTunerLite" << "Tempo | " + closing << true;
    QTest::newRow("name with blank and lite") << "Tobrine Tuner LITE" << "Tempo | " + closing << true;
    QTest::newRow("unrelated name") << "Something" << "Tempo Tuner | " + closing << false;
}

void TestCatalogue::runningAppHidden()
{
    QFETCH(QString, appName);
    QFETCH(QString, menu);
    QFETCH(bool, tunerHidden);
    QCoreApplication::setApplicationName(appName);
    PromoMenuBar bar;
    // A category that is given but unknown adds not even the common family, unlike the empty
    // category below.
    bar.addMoreApps("common-free-word-that-is-not-a-category", fake());
    QCOMPARE(menuText(bar), closing);
    PromoMenuBar bar2;
    bar2.addMoreApps("", fake());
    QCOMPARE(menuText(bar2), menu);
    // A single entry obeys the same rule.
    PromoMenuBar bar3;
    // Exactly one action when the entry stays, none when the running application hides it.
    bar3.addCatalogueApp("tobrinetuner", fake());
    QCOMPARE(bar3.moreMenuActions().size(), tunerHidden ? 0 : 1);
}

void TestCatalogue::families_data()
{
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("menu");
    // The violin category yields the piano family, not the violin one.
    QTest::newRow("violin category shows the piano family")
        << "Tempovisor" << "violin" << "Piano | Tuner | " + closing;
    QTest::newRow("piano category") << "Tempovisor" << "piano" << "Piano | Tuner | " + closing;
    QTest::newRow("violin in the name") << "My Violin Helper" << "" << "Violin | Tempo Tuner | " + closing;
    // The name holds both instrument words; the bass family is the one chosen.
    QTest::newRow("bass before guitar") << "Guitar And Bass" << "" << "Bass | Tempo Tuner | " + closing;
    QTest::newRow("no instrument word") << "Helper" << "" << "Tempo Tuner | " + closing;
    // Both entries of the music group, in the order given, then the common family.
    QTest::newRow("music") << "Tempovisor" << "music" << "Guitar Bass | Tuner | " + closing;
    QTest::newRow("category is case-sensitive") << "Tempovisor" << "Music" << closing;
    // Condition words on a group (name in lower case) and on a row (name as it is).
    QTest::newRow("group shown") << "Tempovisor" << "photo" << "Photo | Cutter | " + closing;
    QTest::newRow("group left out, lower-case test") << "PhotoBox" << "photo" << "Cutter | " + closing;
    QTest::newRow("row shown") << "Tempovisor" << "audio" << "Recorder Cutter | " + closing;
    QTest::newRow("row left out") << "Voice Recorder" << "audio" << "Cutter | " + closing;
    QTest::newRow("row test is case-sensitive") << "voice recorder" << "audio" << "Recorder Cutter | " + closing;
}

void TestCatalogue::families()
{
    QFETCH(QString, appName);
    QFETCH(QString, category);
    QFETCH(QString, menu);
    QCoreApplication::setApplicationName(appName);
    PromoMenuBar bar;
    bar.addMoreApps(category, fake());
    QCOMPARE(menuText(bar), menu);
}

void TestCatalogue::unknownCategoryAddsOnlyClosingBlock()
{
    PromoMenuBar bar;
    bar.addMoreApps("kazoo", fake());
    const QList<QAction*> actions = bar.moreMenuActions();
    QCOMPARE(actions.size(), 4);
    QVERIFY(actions.at(0)->isSeparator());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QString("More Apps"));
    QVERIFY(actions.at(3)->isSeparator());
}

void TestCatalogue::linkCarriesLinkKey()
{
    PromoMenuBar bar;
    // Caption from the row's caption field; the link uses the link key "fiddlelink", not the id.
    bar.addCatalogueApp("violinapp", fake());
    QCOMPARE(bar.moreMenuActions().size(), 1);
    QAction* entry = bar.moreMenuActions().first();
    QCOMPARE(entry->text(), QString("Violin"));
    QVERIFY(!entry->icon().isNull());
    TvTest::LinkCatcher catcher;
    entry->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), Catalogue::crossPromotionUrl() + "?appname=fiddlelink");
    // An id missing from the rows adds nothing, so the count stays at one.
    bar.addCatalogueApp("nosuchapp", fake());
    QCOMPARE(bar.moreMenuActions().size(), 1);
}

void TestCatalogue::standardMusicFamily()
{
    // The table the program ships: every entry has a caption, an icon and a
    // link, and the running application is not among them.
    PromoMenuBar bar;
    // Called without a catalogue, so the program's own table is used.
    bar.addMoreApps("music");
    int entries = 0;
    for (QAction* action : bar.moreMenuActions()) {
        // Skips the closing block so that only catalogue entries are counted.
        if (action->isSeparator() || action->text() == "More Apps")
            continue;
        ++entries;
        QVERIFY(!action->text().isEmpty());
        QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
        QVERIFY(!action->text().startsWith("Tempovisor"));
    }
    // At least four real entries must survive the hiding rules.
    QVERIFY(entries >= 4);
}

TV_TEST_MAIN_TEMPOVISOR(TestCatalogue)
#include "tst_catalogue.moc"
