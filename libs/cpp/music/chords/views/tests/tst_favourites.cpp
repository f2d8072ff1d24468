// The transposer's favourites: what the store holds and what the menu, the
// tabs and the delete list make of it; saving, refusing and deleting
// through the dialogs, driven as a user would answer them.
#include "AppTestMain.h"
#include "music/chords/views/ChordsButtonsPanel.h"
#include "music/chords/views/FavoritesDeleteDlg.h"
#include "music/chords/views/Transposer.h"
#include "widgets/InputDialog.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>

using QMMusic::Transposer;

namespace {

// The chords that the example entry loads. Each tab text holds its root, then a line feed, then
// the rest of the chord, so "F #\n7" is root "F #" with suffix "7".
const QStringList example = {"B\nm", "E\nm", "F #\n7", "A\n7", "D\n", "D\nm", "G\nm", "A\n7", "C\n7", "F\n"};

// Looks up the favourites menu by object name and dereferences it without a check, so every helper
// below needs the transposer to have built that menu.
QList<QAction*> menuActions(const Transposer& t)
{
    return t.findChild<QMenu*>("FavoritesMenu")->actions();
}

// The favourite entries: the menu's actions after its separator.
QStringList listed(const Transposer& t)
{
    QStringList names;
    bool after = false;
    for (QAction* action : menuActions(t)) {
        if (after)
            names << action->text();
        // The flag is set only after the check, so the separator itself is never collected. For
        // example, New, Save..., Delete..., separator, Intro gives just Intro.
        after = after || action->isSeparator();
    }
    return names;
}

// Matches the exact action text, mnemonic ampersand included, and returns the first match or null.
// Callers dereference the result at once.
QAction* entry(const Transposer& t, const QString& text)
{
    for (QAction* action : menuActions(t))
        if (action->text() == text)
            return action;
    return nullptr;
}

QStringList deleteList()
{
    // The delete dialog is a window of its own, and only the transposer under
    // test has one.
    QStringList names;
    // Every top-level widget is scanned, and each list in each delete dialog is read from top to
    // bottom.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QMMusic::FavoritesDeleteDlg*>(w))
            for (QListWidget* list : dialog->findChildren<QListWidget*>())
                for (int row = 0; row < list->count(); ++row)
                    names << list->item(row)->text();
    return names;
}

// Both helpers go through the application's settings calls. An absent key reads back as an invalid
// QVariant, which the tests use to show that nothing was written.
void store(const QString& key, const QVariant& value)
{
    QMWidgets::App::setSettingsValue(key, value);
}

QVariant stored(const QString& key)
{
    return QMWidgets::App::settingsValue(key);
}

// Answers the name dialog with text, accepting it or not.
void answerName(const QString& text, bool accept)
{
    // The handler must be registered before the call that opens the name dialog, since that call
    // returns only once the dialog has closed.
    TvTest::whenModal([=](QWidget* w) {
        auto* dialog = qobject_cast<QMWidgets::InputDialog*>(w);
        QVERIFY(dialog);
        dialog->lineEdit()->setText(text);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

void saveAs(Transposer& t, const QString& name)
{
    // The answer is armed first and the slot is called second; the reverse order would leave the
    // dialog unanswered.
    answerName(name, true);
    t.slotSaveFavorite();
}

} // namespace

// Before each test function, init clears the settings, so every test starts from an empty store.
class TestFavourites : public QObject
{
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }
    void emptyStore();
    void countsInStore_data();
    void countsInStore();
    void valueWithoutColon();
    void saveAndReload_data();
    void saveAndReload();
    void saveReplaces();
    void cancelAndEmptyName();
    void deleteSecondOfThree();
    void deleteAnswers();
    void iniStoreKeepsValue();
};

void TestFavourites::emptyStore()
{
    Transposer t;
    QStringList texts;
    for (QAction* action : menuActions(t))
        texts << (action->isSeparator() ? QString("|") : action->text());
    // "|" marks the separator. The example is the only favourite when nothing is stored.
    QCOMPARE(texts, QStringList({"&New", "&Save...", "&Delete...", "|", "Tempovisor Example"}));
    QVERIFY(!entry(t, "&Save...")->isEnabled());
    QVERIFY(!entry(t, "&New")->icon().isNull());
    QVERIFY(!entry(t, "&Save...")->icon().isNull());
    QVERIFY(!entry(t, "&Delete...")->icon().isNull());

    // The panel is attached so that any chord choice would reach the spy. Loading an entry must
    // cause none.
    QMMusic::ChordsButtonsPanel panel;
    t.setButtonsPanel(&panel);
    QSignalSpy changed(&panel, &QMMusic::ChordsButtonsPanel::chordChanged);
    QSignalSpy play(&t, &Transposer::play);
    entry(t, "Tempovisor Example")->trigger();
    QCOMPARE(t.chords(), example);
    // Loading chooses and sounds nothing, and enables saving.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(play.count(), 0);
    QVERIFY(entry(t, "&Save...")->isEnabled());
    // Reading the example writes nothing.
    QVERIFY(!stored("FavoritesCount").isValid());
}

void TestFavourites::countsInStore_data()
{
    // The count is a QVariant so that zero, negative, non-numeric and huge counts can all be
    // stored. withKey0 decides whether Favorite0 exists at all.
    QTest::addColumn<QVariant>("count");
    QTest::addColumn<bool>("withKey0");
    QTest::addColumn<QStringList>("names");
    const QString ex = "Tempovisor Example";
    QTest::newRow("0") << QVariant(0) << true << QStringList();
    // Favorite0 gives Intro, and keys 1 and 2 are missing. Those gaps yield the example once, not
    // twice.
    QTest::newRow("3, only key 0") << QVariant(3) << true << QStringList({"Intro", ex});
    QTest::newRow("-5") << QVariant(-5) << true << QStringList();
    // Without key 0, "abc" behaves like an absent count and lists only the example. With key 0,
    // the same count lists Intro and no example.
    QTest::newRow("abc, as absent") << QVariant("abc") << false << QStringList({ex});
    QTest::newRow("abc, one key") << QVariant("abc") << true << QStringList({"Intro"});
    QTest::newRow("1000000000") << QVariant(1000000000) << true << QStringList({"Intro", ex, "k999"});
}

void TestFavourites::countsInStore()
{
    QFETCH(QVariant, count);
    QFETCH(bool, withKey0);
    QFETCH(QStringList, names);
    store("FavoritesCount", count);
    if (withKey0)
        store("Favorite0", "Intro:C\n,A\nm");
    // toInt gives 0 for "abc", so only the billion row stores the extra keys.
    if (count.toInt() == 1000000000) {
        // Keys up to 999 are read, so the example fills every gap but 999;
        // key 1000 lies beyond the bound.
        store("Favorite999", "k999:G\n");
        store("Favorite1000", "k1000:G\n");
    }
    Transposer t;
    QCOMPARE(listed(t), names);
    // Only rows that list Intro load it. Its value splits at the first colon into name and chords,
    // and the chords split at commas.
    if (names.contains("Intro")) {
        entry(t, "Intro")->trigger();
        QCOMPARE(t.chords(), QStringList({"C\n", "A\nm"}));
    }
}

// A value with no colon is listed under its whole text. It still loads as chords split at commas.
void TestFavourites::valueWithoutColon()
{
    store("FavoritesCount", 1);
    store("Favorite0", "C\n,G\n,H\nm");
    Transposer t;
    QCOMPARE(listed(t), QStringList{"C\n,G\n,H\nm"});
    QMMusic::ChordsButtonsPanel panel;
    t.setButtonsPanel(&panel);
    entry(t, "C\n,G\n,H\nm")->trigger();
    QCOMPARE(t.chords(), QStringList({"C\n", "G\n", "H\nm"}));
}

void TestFavourites::saveAndReload_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("menu");
    const QString ex = "Tempovisor Example";
    // None of these names is refused. The menu lists names in sorted order, so "Verse: 2" falls
    // after the example while "A,B", blanks and "Bridge:" fall before it.
    QTest::newRow("colon") << "Verse: 2" << QStringList({ex, "Verse: 2"});
    QTest::newRow("comma") << "A,B" << QStringList({"A,B", ex});
    QTest::newRow("blanks") << "   " << QStringList({"   ", ex});
    QTest::newRow("colon at the end") << "Bridge:" << QStringList({"Bridge:", ex});
}

void TestFavourites::saveAndReload()
{
    QFETCH(QString, name);
    QFETCH(QStringList, menu);
    const QStringList chords = {"F #\n7", "A\n", "E b\nm7"};
    {
        Transposer t;
        t.setChords(chords);
        saveAs(t, name);
        // The menu shows the name as reading the store gives it back.
        QCOMPARE(listed(t), menu);
    }
    // The count is 2 after one save into an empty store, so the example is written as well as the
    // new name.
    QCOMPARE(stored("FavoritesCount").toInt(), 2);
    Transposer again;
    QCOMPARE(listed(again), menu);
    entry(again, name)->trigger();
    QCOMPARE(again.chords(), chords);
}

// Saving under a name that already exists overwrites that key in place. The value is the name, a
// colon, then the chords joined with commas.
void TestFavourites::saveReplaces()
{
    store("FavoritesCount", 1);
    store("Favorite0", "Intro:C\n");
    Transposer t;
    t.setChords({"D\n", "G\n"});
    saveAs(t, "Intro");
    QCOMPARE(stored("FavoritesCount").toInt(), 1);
    QCOMPARE(stored("Favorite0").toString(), QString("Intro:D\n,G\n"));
    QCOMPARE(listed(t), QStringList{"Intro"});
}

void TestFavourites::cancelAndEmptyName()
{
    Transposer t;
    t.setChords({"C\n"});
    // A cancelled name dialog writes nothing, not even the count.
    answerName("Kept out", false);
    t.slotSaveFavorite();
    QVERIFY(!stored("FavoritesCount").isValid());

    QString warning;
    answerName("", true);
    // The warning follows the closed name dialog.
    QTimer::singleShot(0, [&] {
        TvTest::whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMWidgets::MMessageBox*>(w);
            QVERIFY(box);
            warning = box->windowTitle() + "|" + box->textLabel()->text();
            box->slotOk();
        });
    });
    t.slotSaveFavorite();
    QCOMPARE(warning, QString("Warning|Can not create the favorite without name"));
    QVERIFY(!stored("FavoritesCount").isValid());
    QVERIFY(!stored("Favorite0").isValid());
    // The refused save leaves the menu as an empty store shows it.
    QCOMPARE(listed(t), QStringList{"Tempovisor Example"});
}

void TestFavourites::deleteSecondOfThree()
{
    // The names are stored out of sorted order on purpose, so that the listing's sorting can be
    // seen.
    store("FavoritesCount", 3);
    store("Favorite0", "Bravo:D\n");
    store("Favorite1", "Alpha:C\n");
    store("Favorite2", "Charlie:E\n");
    Transposer t;
    QCOMPARE(listed(t), QStringList({"Alpha", "Bravo", "Charlie"}));
    // The delete list runs the other way.
    QCOMPARE(deleteList(), QStringList({"Charlie", "Bravo", "Alpha"}));

    QString question;
    // The confirmation handler is armed inside the delete dialog's handler, so it is ready when
    // accept opens the question. The dialog starts on the first row, Charlie. Row 1 of the
    // reversed list is Bravo.
    TvTest::whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QMMusic::FavoritesDeleteDlg*>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->selectedName(), QString("Charlie"));
        dialog->findChild<QListWidget*>()->setCurrentRow(1);
        TvTest::whenModal([&](QWidget* box) {
            auto* warning = qobject_cast<QMWidgets::MMessageBox*>(box);
            QVERIFY(warning);
            question = warning->textLabel()->text();
            warning->slotYes();
        });
        dialog->accept();
    });
    t.slotDeleteFavorite();
    QCOMPARE(question, QString("Remove the favorite:\n \"Bravo\"?"));
    // Deleting compacts the keys: Charlie moves from Favorite2 to Favorite1, and the count drops
    // from 3 to 2.
    QCOMPARE(stored("FavoritesCount").toInt(), 2);
    QCOMPARE(stored("Favorite0").toString(), QString("Alpha:C\n"));
    QCOMPARE(stored("Favorite1").toString(), QString("Charlie:E\n"));
    // The key beyond the count stays, unread.
    QCOMPARE(stored("Favorite2").toString(), QString("Charlie:E\n"));
    QCOMPARE(listed(t), QStringList({"Alpha", "Charlie"}));
    QCOMPARE(deleteList(), QStringList({"Charlie", "Alpha"}));
}

void TestFavourites::deleteAnswers()
{
    store("FavoritesCount", 1);
    store("Favorite0", "Solo:D\n");
    Transposer t;
    // No: nothing changes.
    TvTest::whenModal([&](QWidget* w) {
        // The inner handler answers the confirmation box, and the outer one accepts the delete
        // dialog.
        TvTest::whenModal([](QWidget* box) { static_cast<QMWidgets::MMessageBox*>(box)->slotNo(); });
        static_cast<QDialog*>(w)->accept();
    });
    t.slotDeleteFavorite();
    QCOMPARE(listed(t), QStringList{"Solo"});
    // Cancel: nothing is asked.
    TvTest::whenModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    t.slotDeleteFavorite();
    QCOMPARE(listed(t), QStringList{"Solo"});
    // The last one deleted: the count is 0 and the example stays away.
    TvTest::whenModal([&](QWidget* w) {
        TvTest::whenModal([](QWidget* box) { static_cast<QMWidgets::MMessageBox*>(box)->slotYes(); });
        static_cast<QDialog*>(w)->accept();
    });
    t.slotDeleteFavorite();
    // The count is written as 0 rather than removed. Unlike an absent store, this keeps the
    // example out of the menu.
    QCOMPARE(stored("FavoritesCount").toInt(), 0);
    QCOMPARE(listed(t), QStringList());
    // With the list empty, Delete closes the dialog and nothing happens.
    TvTest::whenModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    t.slotDeleteFavorite();
    QCOMPARE(stored("FavoritesCount").toInt(), 0);
}

void TestFavourites::iniStoreKeepsValue()
{
    // The value mixes commas, colons, quotes, a blank and line feeds, so every separator the
    // favourites use sits inside one stored value.
    const QString value = QString("Verse, one: \"x\"\n:C\n,A b\nm7,F #\n,\n");
    store("Favorite7", value);
    // The sync writes the value to the file before a second reader opens that file directly in INI
    // format.
    QSettings().sync();
    // A second reader goes to the file itself.
    QSettings reader(QSettings().fileName(), QSettings::IniFormat);
    QCOMPARE(reader.format(), QSettings::IniFormat);
    QCOMPARE(reader.value(QMWidgets::App::composedSettingsKey("Favorite7")).toString(), value);
}

TV_TEST_MAIN_APP(TestFavourites)
#include "tst_favourites.moc"
