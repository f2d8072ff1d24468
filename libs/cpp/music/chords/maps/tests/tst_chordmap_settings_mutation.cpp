// Seeded damaged stores: anything under the nine keys of the chord map
// settings. Each store is read by the getters, shown in the settings dialog
// of every instrument word and by every string instrument's page: nothing
// may go wrong, and what is read keeps its rules.
#include "AppTestMain.h"
#include "Mutation.h"
#include "music/chords/knowledge/BaseChordsAdviser.h"
#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"
#include "music/chords/maps/HarmolithMainPages.h"
#include "music/chords/maps/HarmolithSettingsDialog.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <QSettings>
#include <QSlider>
#include <QtTest>

using QMMusic::HarmolithSettingsDialog;

namespace {

// Each round fills a new random store.
constexpr int rounds = 1000;

// The nine keys filled each round: the six tuning keys, the volume, the hand and the drag-and-drop
// content.
const char* const keys[] = {"KeyGuitarTuning", "KeyUkuleleTuning", "KeyMandolinTuning",
                            "KeyBassTuning",   "KeyBalalaikaTuning", "KeyBanjoTuning",
                            "KeyVolume",       "KeyLeftHand",        "KeyDragAndDropContent"};

// Every tuning name of every table, so that a good name turns up often.
QStringList allTuningNames()
{
    // Names from all six tables, so that a tuning name from the wrong instrument also turns up.
    QStringList names;
    for (const auto& table :
         {QMMusic::GuitarChordsAdviser::tunings(), QMMusic::UkuleleChordsAdviser::tunings(),
          QMMusic::MandolinChordsAdviser::tunings(), QMMusic::BassChordsAdviser::tunings(),
          QMMusic::BalalaikaChordsAdviser::tunings(), QMMusic::BanjoChordsAdviser::tunings()})
        names << table.keys();
    return names;
}

QSettings* store()
{
    return QMWidgets::App::instance()->settings();
}

} // namespace

class TestChordmapSettingsMutation : public QObject
{
    Q_OBJECT
private slots:
    void damagedStores();
};

// Every round first checks what the getters return, then the dialogs for every instrument word,
// then the six string pages, all against the same store.
void TestChordmapSettingsMutation::damagedStores()
{
    // A fixed seed makes every run draw the same stores, so a failing round can be replayed.
    QRandomGenerator rng(38021);
    const QStringList names = allTuningNames();
    // Piano and the empty word are shown too, though they have no string page below.
    const QStringList words{"guitar", "ukulele", "mandolin", "bass", "balalaika", "banjo", "piano", ""};
    for (int round = 0; round < rounds; ++round) {
        // Clearing first means a key left unset in this round is truly absent rather than left
        // over from the last one.
        store()->clear();
        for (const char* key : keys) {
            // An invalid value stands for a missing key, so that key is left out of the store.
            const QVariant value = Mutation::anySettingValue(rng, names);
            if (value.isValid())
                QMWidgets::App::setSettingsValue(key, value);
        }
        const int volume = HarmolithSettingsDialog::volume();
        // Whatever is stored, the volume read back stays within 0 to 100 and the guitar and banjo
        // tunings are names from their own tables.
        QVERIFY(volume >= 0 && volume <= 100);
        QVERIFY(QMMusic::GuitarChordsAdviser::tunings().contains(HarmolithSettingsDialog::guitarTuning()));
        QVERIFY(QMMusic::BanjoChordsAdviser::tunings().contains(HarmolithSettingsDialog::banjoTuning()));
        // Any nonzero drop content counts as MIDI, which the drop combo shows as index 1.
        const bool midi = HarmolithSettingsDialog::dragAndDropContent() != 0;

        for (const QString& word : words) {
            HarmolithSettingsDialog dialog(word);
            // Each dialog shows the same volume and drop choice that the getters returned.
            QCOMPARE(dialog.findChild<QSlider*>()->value(), volume);
            QCOMPARE(dialog.findChild<QComboBox*>("DropComboBox")->currentIndex(), midi ? 1 : 0);
        }

        // Each page reads the damaged store when it is made.
        std::unique_ptr<QMMusic::BaseHarmolithMainPage> pages[] = {
            std::make_unique<QMMusic::GuitarHarmolithMainPage>(),
            std::make_unique<QMMusic::UkuleleHarmolithMainPage>(),
            std::make_unique<QMMusic::MandolinHarmolithMainPage>(),
            std::make_unique<QMMusic::BassHarmolithMainPage>(),
            std::make_unique<QMMusic::BalalaikaHarmolithMainPage>(),
            std::make_unique<QMMusic::BanjoHarmolithMainPage>()};
        for (const auto& page : pages) {
            const int strings = page->adviser()->stringsCount();
            // Whatever tuning a page settles on, every fingering has one value for each of its
            // strings.
            for (const QVector<int>& fingering : page->fingerings())
                QCOMPARE(fingering.size(), strings);
        }
    }
}

TV_TEST_MAIN_APP(TestChordmapSettingsMutation)
#include "tst_chordmap_settings_mutation.moc"
