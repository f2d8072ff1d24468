// The tuners' bars: the A4 reference and its menu, the repeat toggle and
// their settings, the application menu by edition, and the tuner page's bar
// with its Back button and link menu.
#include "AppTestMain.h"
#include "music/tuners/ModesPanel.h"
#include "music/tuners/TunersCommonPanel.h"
#include "widgets/App.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using namespace QMMusic;

namespace {

// Removes the two stored keys these tests change, so each test starts from the panel's defaults;
// init runs it before every test.
void forget()
{
    QSettings settings;
    settings.remove(QMWidgets::App::composedSettingsKey("Pitch"));
    settings.remove(QMWidgets::App::composedSettingsKey("Repeat"));
}

bool storedRepeat()
{
    // Reads the stored repeat flag, which is false when the key is absent.
    return QMWidgets::App::settingsValue("Repeat", false).toBool();
}

QStringList texts(const QMenu* menu)
{
    QStringList list;
    // A separator becomes "-", so a whole menu, separators included, can be compared as one list
    // of strings.
    for (QAction* a : menu->actions())
        list << (a->isSeparator() ? QString("-") : a->text());
    return list;
}

} // namespace

class TestTunerPanels : public QObject
{
    Q_OBJECT
private slots:
    void init() { forget(); }
    void freshPanel();
    void pitchEntries_data();
    void pitchEntries();
    void repeatEmitsBeforeStoring();
    void storedRepeatShowsChecked();
    void appMenuByEdition();
    void modesPanel();
    void linkActions();
};

void TestTunerPanels::freshPanel()
{
    TunersCommonPanel panel;
    QCOMPARE(panel.pitchButton()->text(), QString("A4:440Hz"));
    QVERIFY(panel.repeatButton()->isCheckable());
    QVERIFY(!panel.repeatButton()->isChecked());
    // Building the panel stores the default: init removed "Pitch", yet 440 is read back rather
    // than the fallback 0.
    QCOMPARE(QMWidgets::App::settingsValue("Pitch", 0).toInt(), 440);
    // A stored pitch shows in the next panel built.
    QMWidgets::App::setSettingsValue("Pitch", 452);
    TunersCommonPanel next;
    QCOMPARE(next.pitchButton()->text(), QString("A4:452Hz"));
}

void TestTunerPanels::pitchEntries_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("hz");
    const QList<QPair<QString, int>> rows = {
        {"A4:415Hz (Baroque)", 415},
        {"A4:430Hz (Scientific)", 430},
        {"A4:435Hz (France1859)", 435},
        {"A4:439Hz (New Philharmonic)", 439},
        {"A4:440Hz (Concert)", 440},
        {"A4:442Hz (Boston Symphony Orchestra)", 442},
        {"A4:443Hz (New Berliner Philharmonic)", 443},
        {"A4:444Hz (Moscow Theater)", 444},
        {"A4:445Hz (Old Berliner Philharmonic)", 445},
        {"A4:452Hz (Old Philharmonic)", 452},
        {"A4:460Hz (Renaissance)", 460},
    };
    // Each row is named by its frequency and carries the menu index i. Row 5, for example, expects
    // "A4:442Hz (Boston Symphony Orchestra)" at actions().at(5), and 442 in the signal, in the
    // button text and in the setting.
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(QString::number(rows[i].second))) << i << rows[i].first << rows[i].second;
}

void TestTunerPanels::pitchEntries()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(int, hz);
    TunersCommonPanel panel;
    QMenu* menu = panel.pitchButton()->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("PitchesMenu"));
    // The menu holds exactly the eleven pitches and no separators, so a row's index is also its
    // action's position.
    QCOMPARE(menu->actions().size(), 11);
    QAction* action = menu->actions().at(row);
    QCOMPARE(action->text(), text);
    // The spy is attached after construction, so the one expected emission can only come from the
    // trigger.
    QSignalSpy spy(&panel, &TunersCommonPanel::a4pitchChanged);
    action->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), hz);
    // One trigger updates three things: the signal's argument, the button text (the short
    // "A4:%1Hz" form without the name in brackets) and the stored "Pitch".
    QCOMPARE(panel.pitchButton()->text(), QString("A4:%1Hz").arg(hz));
    QCOMPARE(QMWidgets::App::settingsValue("Pitch", 0).toInt(), hz);
}

void TestTunerPanels::repeatEmitsBeforeStoring()
{
    TunersCommonPanel panel;
    QList<bool> storedAtSignal;
    QList<bool> announced;
    // The slot records the announced value and also what the setting holds at that moment, which
    // pins the order: the signal comes first and the store after it.
    connect(&panel, &TunersCommonPanel::repeatModeChangedTo, this, [&](bool on) {
        announced << on;
        storedAtSignal << storedRepeat();
    });
    panel.repeatButton()->click();
    QCOMPARE(announced, QList<bool>{true});
    // At the first click the setting still reads false while the signal already says true. Once
    // the click returns, the setting is true. The second click mirrors this, with true stored at
    // the signal and false afterwards.
    QCOMPARE(storedAtSignal, QList<bool>{false});
    QVERIFY(storedRepeat());
    panel.repeatButton()->click();
    QCOMPARE(announced, (QList<bool>{true, false}));
    QCOMPARE(storedAtSignal, (QList<bool>{false, true}));
    QVERIFY(!storedRepeat());
}

void TestTunerPanels::storedRepeatShowsChecked()
{
    QMWidgets::App::setSettingsValue("Repeat", true);
    int announced = 0;
    // The signal could only be seen if emitted after construction; count
    // any that comes from the construction's event processing too.
    TunersCommonPanel panel;
    connect(&panel, &TunersCommonPanel::repeatModeChangedTo, this, [&] { ++announced; });
    // Flushes any queued emission left from construction, so announced would count it. Zero is
    // expected: a stored true only checks the button and is left stored as it was.
    QCoreApplication::processEvents();
    QVERIFY(panel.repeatButton()->isChecked());
    QCOMPARE(announced, 0);
    QVERIFY(storedRepeat());
}

void TestTunerPanels::appMenuByEdition()
{
    QMWidgets::App* app = QMWidgets::App::instance();
    const QString marker = app->resourcesPath() + "independent";
    // The marker file must be absent, so that the edition comes from setIndependentBuild alone.
    QVERIFY(!QFile::exists(marker));

    app->setIndependentBuild(true);
    {
        TunersCommonPanel panel;
        // In this edition the app button is hidden, but its menu is still built and is checked
        // below.
        QVERIFY(panel.appButton()->isHidden());
        const QStringList entries = texts(panel.appButton()->menu());
        QCOMPARE(entries, (QStringList{"Share", "Join", "More Apps", "Contacts Us", "Support Page", "About", "-",
                                       "Quit"}));
        // Seven entries besides the separator.
        QCOMPARE(entries.size() - entries.count("-"), 7);
    }
    app->setIndependentBuild(false);
    {
        TunersCommonPanel panel;
        const QStringList entries = texts(panel.appButton()->menu());
        // The other edition has one more entry, and "Rate this App" leads it.
        QCOMPARE(entries.size() - entries.count("-"), 8);
        QCOMPARE(entries.first(), QString("Rate this App"));
        // Every entry but Quit carries its picture.
        for (QAction* a : panel.appButton()->menu()->actions())
            if (!a->isSeparator() && a->text() != "Quit")
                QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
    }
}

void TestTunerPanels::modesPanel()
{
    ModesPanel panel;
    panel.resize(600, 60);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QStringList shown;
    for (QPushButton* b : panel.findChildren<QPushButton*>())
        if (b->isVisible())
            shown << b->text();
    shown.sort();
    // Before showBackButton, only two buttons are visible, with these texts. Sorting removes any
    // dependence on the order of the children.
    QCOMPARE(shown, (QStringList{"A4:440Hz", "Repeat"}));

    QSignalSpy back(&panel, &ModesPanel::goBack);
    panel.showBackButton();
    QVERIFY(panel.backButton()->isVisible());
    QCOMPARE(panel.backButton()->objectName(), QString("BackButton"));
    auto* row = qobject_cast<QBoxLayout*>(panel.layout());
    // In a right-to-left row the loop below expects Back to have a smaller x than every other
    // visible button.
    QCOMPARE(row->direction(), QBoxLayout::RightToLeft);
    // Lets the layout place the newly shown Back button before positions are compared.
    QCoreApplication::processEvents();
    // Back now stands left of every other shown button.
    for (QPushButton* b : panel.findChildren<QPushButton*>())
        if (b->isVisible() && b != panel.backButton())
            QVERIFY(panel.backButton()->x() < b->x());
    QTest::mouseClick(panel.backButton(), Qt::LeftButton);
    QCOMPARE(back.count(), 1);

    // Hides the pitch, repeat and app buttons; Back is not checked here.
    panel.hidePanelButtons();
    QVERIFY(panel.pitchButton()->isHidden());
    QVERIFY(panel.repeatButton()->isHidden());
    QVERIFY(panel.appButton()->isHidden());
}

void TestTunerPanels::linkActions()
{
    // The catcher records each URL opened while it lives; clear() empties it before each trigger.
    TvTest::LinkCatcher catcher;
    ModesPanel panel;
    const QStringList urls = {"https://a.example/one", "https://b.example/two?x=1", "https://c.example/three"};
    for (int i = 0; i < urls.size(); ++i)
        panel.addLinkAction(QPixmap(), QString("Link %1").arg(i), urls[i]);
    const QList<QAction*> actions = panel.moreMenu()->actions();
    QCOMPARE(actions.size(), 3);
    // Triggering out of insertion order shows that each action opens its own URL, not the last one
    // added or one picked by position.
    for (int i : {2, 0, 1}) {
        catcher.clear();
        actions[i]->trigger();
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(urls[i])});
    }
    // A store link: the store's page of the application in lower case.
    catcher.clear();
    panel.addAppStoreLink(QPixmap(), "Chords", "TobrineChords", "100000002");
    panel.moreMenu()->actions().last()->trigger();
    QCOMPARE(catcher.urls.size(), 1);
    // Only the tail of the URL is compared: the lowercased name, the third argument as given, then
    // fixed query parameters.
    QVERIFY(catcher.urls.first().toString().endsWith("/app/tobrinechords/100000002?ls=1&mt=12"));
}

TV_TEST_MAIN_APP(TestTunerPanels)
#include "tst_tunerpanels.moc"
