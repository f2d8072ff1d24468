// The note-finder settings getters: defaults on an empty store, every key
// read again on each call, and a stored volume kept on the 0-100 scale.
#include "AppTestMain.h"
#include "music/notes/TonespySettingsDialog.h"
#include "widgets/App.h"

#include <QSettings>

using namespace QMMusic;

namespace {

using Getter = int (*)();

// Pairs a settings key with the static getter that reads it and the number that getter must give
// while the key is absent, so one table drives both the defaults check and the per-key data rows.
struct RangeGetter
{
    const char* key;
    Getter get;
    int fallback;
};

// Sixteen entries, a minimum and a maximum for each of eight instruments; every minimum falls back
// to 0, and the maximum falls back to 11 except the violin's 6 and the viola's 7.
const RangeGetter rangeGetters[] = {
    {"keyMinGuitarRange", &TonespySettingsDialog::minGuitarRange, 0},
    {"keyMaxGuitarRange", &TonespySettingsDialog::maxGuitarRange, 11},
    {"keyMinUkuleleRange", &TonespySettingsDialog::minUkuleleRange, 0},
    {"keyMaxUkuleleRange", &TonespySettingsDialog::maxUkuleleRange, 11},
    {"keyMinBassRange", &TonespySettingsDialog::minBassRange, 0},
    {"keyMaxBassRange", &TonespySettingsDialog::maxBassRange, 11},
    {"keyMinMandolinRange", &TonespySettingsDialog::minMandolinRange, 0},
    {"keyMaxMandolinRange", &TonespySettingsDialog::maxMandolinRange, 11},
    {"keyMinViolinRange", &TonespySettingsDialog::minViolinRange, 0},
    {"keyMaxViolinRange", &TonespySettingsDialog::maxViolinRange, 6},
    {"keyMinViolaRange", &TonespySettingsDialog::minViolaRange, 0},
    {"keyMaxViolaRange", &TonespySettingsDialog::maxViolaRange, 7},
    {"keyMinBanjoRange", &TonespySettingsDialog::minBanjoRange, 0},
    {"keyMaxBanjoRange", &TonespySettingsDialog::maxBanjoRange, 11},
    {"keyMinBalalaikaRange", &TonespySettingsDialog::minBalalaikaRange, 0},
    {"keyMaxBalalaikaRange", &TonespySettingsDialog::maxBalalaikaRange, 11},
};

// Wipes the default store and syncs it, so a key written by an earlier test cannot reach the
// getters, which read the store on each call.
void clearStore()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

} // namespace

class TestNoteSettings : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, so each one starts with no keys and the defaults hold
    // unless the test writes a value itself.
    void init() { clearStore(); }
    void emptyStoreGivesDefaults();
    void rangesReadOnEveryCall_data();
    void rangesReadOnEveryCall();
    void flagsReadOnEveryCall();
    void keysAreStoredUnderTheApplication();
    void volumeStaysOnItsScale_data();
    void volumeStaysOnItsScale();
};

// On an empty store the volume reads 40, the octave clef flag true and the left-hand flag false;
// QVERIFY2 prints the failing key so a wrong range default names its instrument.
void TestNoteSettings::emptyStoreGivesDefaults()
{
    QCOMPARE(TonespySettingsDialog::volume(), 40);
    QCOMPARE(TonespySettingsDialog::isClef8(), true);
    QCOMPARE(TonespySettingsDialog::isLeftHand(), false);
    for (const RangeGetter& g : rangeGetters)
        QVERIFY2(g.get() == g.fallback, g.key);
}

void TestNoteSettings::rangesReadOnEveryCall_data()
{
    QTest::addColumn<int>("index");
    // The element count comes from sizeof, giving one row per table entry, named after its key.
    for (int i = 0; i < int(sizeof rangeGetters / sizeof rangeGetters[0]); ++i)
        QTest::newRow(rangeGetters[i].key) << i;
}

// For one key, first the fallback, then a stored 17 and a stored -4 read back unchanged, showing
// that the getters do not clamp.
void TestNoteSettings::rangesReadOnEveryCall()
{
    QFETCH(int, index);
    const RangeGetter& g = rangeGetters[index];
    QCOMPARE(g.get(), g.fallback);
    QMWidgets::App::setSettingsValue(g.key, 17);
    QCOMPARE(g.get(), 17);
    // The getters give the stored number as it is; whoever draws from the
    // range keeps it on the instrument.
    QMWidgets::App::setSettingsValue(g.key, -4);
    QCOMPARE(g.get(), -4);
    // The key's spelling matters: the capitalised twin is another key.
    QString other = QString::fromLatin1(g.key);
    // For example "keyMinBassRange" becomes "KeyMinBassRange", which the getter must not read.
    other[0] = 'K';
    QMWidgets::App::setSettingsValue(other, 3);
    QCOMPARE(g.get(), -4);
}

// Each write is followed at once by a read, so a getter that cached its first value would fail on
// the second comparison.
void TestNoteSettings::flagsReadOnEveryCall()
{
    QMWidgets::App::setSettingsValue("KeyClef8", false);
    QCOMPARE(TonespySettingsDialog::isClef8(), false);
    QMWidgets::App::setSettingsValue("KeyClef8", true);
    QCOMPARE(TonespySettingsDialog::isClef8(), true);
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    QCOMPARE(TonespySettingsDialog::isLeftHand(), true);
    QMWidgets::App::setSettingsValue("KeyVolume", 73);
    QCOMPARE(TonespySettingsDialog::volume(), 73);
}

void TestNoteSettings::keysAreStoredUnderTheApplication()
{
    QSettings settings;
    // The raw key carries the "Tempovisor/" group that the getter reads under; sync is called
    // before each read so the getter sees the new value.
    settings.setValue("Tempovisor/keyMaxBassRange", 9);
    settings.sync();
    QCOMPARE(TonespySettingsDialog::maxBassRange(), 9);
    settings.setValue("Tempovisor/keyMaxBassRange", 4);
    settings.sync();
    QCOMPARE(TonespySettingsDialog::maxBassRange(), 4);
}

void TestNoteSettings::volumeStaysOnItsScale_data()
{
    // Above 100 the volume reads 100, below 0 it reads 0, both ends pass unchanged, and a text
    // that is no number gives the default 40.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("999") << QVariant(999) << 100;
    QTest::newRow("-5") << QVariant(-5) << 0;
    QTest::newRow("0") << QVariant(0) << 0;
    QTest::newRow("100") << QVariant(100) << 100;
    QTest::newRow("101") << QVariant(101) << 100;
    QTest::newRow("text") << QVariant("loud") << 40;
}

void TestNoteSettings::volumeStaysOnItsScale()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    // The value is stored as a QVariant, so the text row reaches the store as text rather than as
    // a number.
    QMWidgets::App::setSettingsValue("KeyVolume", stored);
    QCOMPARE(TonespySettingsDialog::volume(), expected);
}

TV_TEST_MAIN_APP(TestNoteSettings)
#include "tst_notesettings.moc"
