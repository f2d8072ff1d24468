// Seeded damaged stores: counts of any kind, favourite values with ":",
// "," and line feeds anywhere, texts that name no chord, long values, and
// anything under the chord pages' other keys. Each store is read into the
// favourites menu, every entry loaded, tabs clicked and transposed, and the
// settings dialog shown: nothing may go wrong, and what is read keeps its
// rules.
#include "AppTestMain.h"
#include "Mutation.h"
#include "music/chords/views/ChordsButtonsPanel.h"
#include "music/chords/views/ChordsSettingsDialog.h"
#include "music/chords/views/Transposer.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QRandomGenerator>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>

using QMMusic::ChordsButtonsPanel;
using QMMusic::Transposer;

namespace {

constexpr int rounds = 10000;

const QStringList chordTexts = {"A\n", "B\nm", "E b\nm7", "F #\n7", "C b\nmaj7", "G\nsus4", "D #\ndim", "H\nm", "A",
                                "", "E b m7", "C ##\n7"};

QString anyChordText(QRandomGenerator& rng)
{
    return chordTexts.at(int(rng.bounded(chordTexts.size())));
}

// A favourite value: mostly the stored form with some damage, sometimes a
// long one.
QString favoriteValue(QRandomGenerator& rng)
{
    QStringList chords;
    const int n = int(rng.bounded(rng.bounded(20) ? 8 : 200));
    for (int i = 0; i < n; ++i)
        chords << anyChordText(rng);
    const QString seed = QStringLiteral("Song %1:").arg(rng.bounded(10)) + chords.join(',');
    static const auto mutator = Mutation::Mutator<QString>(4)
                                    .pool(QStringLiteral(":,\n Ab#m7"), true)
                                    .replace()
                                    .insert()
                                    .insertPiece({":", ",", "\n", "::", ",,", "\n\n"})
                                    .remove(3)
                                    .truncate();
    return rng.bounded(4) ? mutator(seed, rng) : seed;
}

QVariant anyCount(QRandomGenerator& rng)
{
    const quint32 kind = rng.bounded(60);
    if (kind == 0)
        return int(rng.generate()); // now and then a huge or negative one
    if (kind == 1)
        return QStringLiteral("many");
    if (kind == 2)
        return QVariant();
    return int(rng.bounded(-3, 12));
}

void put(const QString& key, const QVariant& value)
{
    if (value.isValid())
        QMWidgets::App::setSettingsValue(key, value);
}

// The application's own store object: no file is written between rounds.
QSettings* store()
{
    return QMWidgets::App::instance()->settings();
}

QMap<QString, QVariant> everything()
{
    QMap<QString, QVariant> all;
    for (const QString& key : store()->allKeys())
        all.insert(key, store()->value(key));
    return all;
}

} // namespace

class TestFavouritesMutation : public QObject
{
    Q_OBJECT
private slots:
    void damagedStores();
};

void TestFavouritesMutation::damagedStores()
{
    QRandomGenerator rng(31307);
    ChordsButtonsPanel panel;
    Transposer t;
    t.setButtonsPanel(&panel);
    ChordsSettingsDialog dialog;
    QSignalSpy plays(&t, &Transposer::play);
    QSignalSpy chosen(&panel, &ChordsButtonsPanel::chordChanged);
    auto* menu = t.findChild<QMenu*>("FavoritesMenu");
    auto* transposeMenu = t.findChild<QMenu*>("TransposerMenu");

    for (int round = 0; round < rounds; ++round) {
        store()->clear();
        put("FavoritesCount", anyCount(rng));
        QStringList values;
        const int keys = int(rng.bounded(6));
        for (int k = 0; k < keys; ++k) {
            const QString value = favoriteValue(rng);
            values << value;
            QMWidgets::App::setSettingsValue(QStringLiteral("Favorite%1").arg(rng.bounded(8)), value);
        }
        for (const char* key : {"KeyVolume", "KeyLeftHand", "KeyDragAndDropContent", "TransposerSoundOn"})
            put(key, Mutation::anySettingValue(rng));

        t.rebuildFavoritesMenu();
        t.loadSoundState();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // New, Save..., Delete..., the separator, then at most the bounded
        // number of names.
        const QList<QAction*> actions = menu->actions();
        QVERIFY(actions.size() >= 4);
        QVERIFY(actions.at(3)->isSeparator());
        QVERIFY(actions.size() - 4 <= 1000);

        const QString entry = actions.size() > 4 ? actions.at(4 + int(rng.bounded(actions.size() - 4)))->text()
                                                 : QString();
        if (!entry.isEmpty()) {
            for (QAction* action : actions)
                if (action->text() == entry && !action->isSeparator()) {
                    action->trigger();
                    break;
                }
            // The name and the loaded chords give back what was stored (or
            // the example), whichever form it had.
            const QString whole = entry + ':' + t.chords().join(',');
            const QString bare = t.chords().join(',');
            const bool fromStore = values.contains(whole) || (bare == entry && values.contains(entry)) ||
                                   whole == Transposer::defaultFavorite();
            QVERIFY2(fromStore, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(whole)));
        }

        // Click a tab: only a chord name is chosen and heard.
        plays.clear();
        chosen.clear();
        const int tabs = t.chords().size();
        if (tabs > 0) {
            const int index = int(rng.bounded(tabs));
            t.setCurrentIndex(index);
            QString name = t.chords().at(index);
            name.remove('\n');
            t.slotTabClicked();
            const bool isChord = panel.chordIndex(name) >= 0;
            QCOMPARE(chosen.count(), isChord ? 1 : 0);
            QVERIFY(plays.count() <= (isChord ? 1 : 0));
            const QList<QAction*> moves = transposeMenu->actions();
            moves.at(int(rng.bounded(moves.size())))->trigger();
            QCOMPARE(t.chords().size(), tabs);
        }

        // Showing the dialog shows values in range and stores nothing.
        const QMap<QString, QVariant> before = everything();
        dialog.show();
        QVERIFY(dialog.findChild<QSlider*>()->value() >= 0 && dialog.findChild<QSlider*>()->value() <= 100);
        const int content = dialog.findChild<QComboBox*>()->currentIndex();
        QVERIFY(content == 0 || content == 1);
        dialog.hide();
        QCOMPARE(everything(), before);
    }
}

TV_TEST_MAIN_APP(TestFavouritesMutation)
#include "tst_favourites_mutation.moc"
