// The chord pages' settings as the views and the page read them.
#include "AppTestMain.h"

#include "music/chords/views/ChordsSettingsDialog.h"

// Each data row writes one raw value, or none, into the application settings and expects the
// matching static getter of ChordsSettingsDialog to turn it into the value in the read column.
class TestChordsSettingsGetters : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void getters_data();
    void getters();
    void readOnEveryCall();
};

void TestChordsSettingsGetters::init()
{
    // QtTest runs init before every data row as well as every test function, so clearing here
    // keeps a value from one row out of the next; the default rows depend on the key being truly
    // absent.
    QMWidgets::App::instance()->settings()->clear();
}

void TestChordsSettingsGetters::getters_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<QVariant>("read");
    // With nothing stored the volume getter is expected to fall back to 60.
    QTest::newRow("volume default") << "KeyVolume" << QVariant() << QVariant(60);
    QTest::newRow("volume") << "KeyVolume" << QVariant(75) << QVariant(75);
    QTest::newRow("volume 0") << "KeyVolume" << QVariant(0) << QVariant(0);
    // Text that parses as a whole number is accepted, so "35" reads 35, but "loud" and "12.5" both
    // give the default 60 instead of a partial parse.
    QTest::newRow("volume as text") << "KeyVolume" << QVariant("35") << QVariant(35);
    QTest::newRow("volume not a number") << "KeyVolume" << QVariant("loud") << QVariant(60);
    QTest::newRow("volume not whole") << "KeyVolume" << QVariant("12.5") << QVariant(60);
    // Numbers outside 0 to 100 are clamped rather than rejected: 150 reads 100 and -5 reads 0.
    QTest::newRow("volume above 100") << "KeyVolume" << QVariant(150) << QVariant(100);
    QTest::newRow("volume below 0") << "KeyVolume" << QVariant(-5) << QVariant(0);
    QTest::newRow("hand default") << "KeyLeftHand" << QVariant() << QVariant(false);
    QTest::newRow("left hand") << "KeyLeftHand" << QVariant(true) << QVariant(true);
    QTest::newRow("right hand") << "KeyLeftHand" << QVariant(false) << QVariant(false);
    // The text "true" counts as left-handed, and the number 0 counts as right-handed.
    QTest::newRow("left hand as text") << "KeyLeftHand" << QVariant("true") << QVariant(true);
    QTest::newRow("hand as 0") << "KeyLeftHand" << QVariant(0) << QVariant(false);
    QTest::newRow("drag default") << "KeyDragAndDropContent" << QVariant() << QVariant(0);
    QTest::newRow("drag MIDI") << "KeyDragAndDropContent" << QVariant(1) << QVariant(1);
    // The drag-and-drop content is not range-checked, so 7 comes back as 7; only text that is not
    // a number falls back to 0.
    QTest::newRow("drag other number") << "KeyDragAndDropContent" << QVariant(7) << QVariant(7);
    QTest::newRow("drag not a number") << "KeyDragAndDropContent" << QVariant("MIDI") << QVariant(0);
}

void TestChordsSettingsGetters::getters()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, read);
    // An invalid variant means the row writes nothing, so the getter sees a missing key and its
    // default is what gets compared.
    if (stored.isValid())
        QMWidgets::App::setSettingsValue(key, stored);
    // The key picks the getter; any key other than the volume and hand keys is read through
    // dragAndDropContent.
    if (key == "KeyVolume")
        QCOMPARE(ChordsSettingsDialog::volume(), read.toInt());
    else if (key == "KeyLeftHand")
        QCOMPARE(ChordsSettingsDialog::isLeftHand(), read.toBool());
    else
        QCOMPARE(ChordsSettingsDialog::dragAndDropContent(), read.toInt());
}

// Each value is read, then overwritten, then read again, so the second set of comparisons fails if
// any getter caches its first result.
void TestChordsSettingsGetters::readOnEveryCall()
{
    QMWidgets::App::setSettingsValue("KeyVolume", 20);
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
    QCOMPARE(ChordsSettingsDialog::volume(), 20);
    QVERIFY(ChordsSettingsDialog::isLeftHand());
    QCOMPARE(ChordsSettingsDialog::dragAndDropContent(), 1);
    QMWidgets::App::setSettingsValue("KeyVolume", 90);
    QMWidgets::App::setSettingsValue("KeyLeftHand", false);
    QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 0);
    QCOMPARE(ChordsSettingsDialog::volume(), 90);
    QVERIFY(!ChordsSettingsDialog::isLeftHand());
    QCOMPARE(ChordsSettingsDialog::dragAndDropContent(), 0);
}

TV_TEST_MAIN_APP(TestChordsSettingsGetters)
#include "tst_chordssettings_getters.moc"
