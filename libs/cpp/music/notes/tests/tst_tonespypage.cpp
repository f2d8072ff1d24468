/*
 * Tests the tonespy main page through PlainPage, a page with no instrument whose finder frame, a
 * CountingFrame, counts calls to its clef and test-note hooks. Each test builds a PlainPage, then
 * drives the settings button, the settings dialog or the page's slots directly. It checks the hook
 * counters, the page's clefChanged signal, or the page's widgets. Dialog tests register a
 * TvTest::whenModal callback before opening the dialog; the callback emits one dialog signal and
 * closes the dialog, and the counters are read after slotShowSettings returns.
 */
#include "AppTestMain.h"

#include "music/notes/TonespyBase.h"
#include "music/notes/TonespyMainPage.h"
#include "music/notes/TonespyMainPage_p.h"
#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/UkuleleTonespyMainPage.h"
#include "widgets/App.h"
#include "widgets/PromoMenuBar.h"

#include <QSettings>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A finder frame that counts its hooks.
class CountingFrame : public QMMusic::TonespyBase
{
    Q_OBJECT
public:
    using TonespyBase::TonespyBase;
    void applyNormalClef() override { ++normal; }
    void applyOctaveClef() override { ++octave; }
    void playTestNote() override { ++testNotes; }
    // Tests compare exact counts, so a hook called twice, or the wrong hook called, fails them.
    int normal = 0;
    int octave = 0;
    int testNotes = 0;
};

// A page of no known instrument, with or without a finder frame.
class PlainPage : public QMMusic::TonespyMainPage
{
    Q_OBJECT
public:
    // With withFrame false, m_pFinder is left as the base constructor set it, which is how
    // noFrameIgnoresChanges gets a page without a frame.
    explicit PlainPage(bool withFrame)
    {
        if (withFrame)
            m_pFinder = frame = new CountingFrame(this);
    }
    // Empty, so the page gets no shop links.
    void installShop() override {}
    CountingFrame* frame = nullptr;
};

} // namespace

using namespace QMMusic;

class TestTonespyPage : public QObject
{
    Q_OBJECT
private slots:
    void settingsButton();
    void dialogInstrument();
    void volumeChangePlaysTestNote();
    void clefSettingPicksHook_data();
    void clefSettingPicksHook();
    void clefSignalOnlyWhileVisible();
    void noFrameIgnoresChanges();
    void pageCarriesItsStyleSheet();
};

void TestTonespyPage::settingsButton()
{
    PlainPage page(true);
    auto* button = page.promoMenuBar()->findChild<QPushButton*>("SettingsButton");
    QVERIFY(button);
    QVERIFY(button->isFlat());
    QVERIFY(button->text().isEmpty());
    // Equal minimum and maximum fix the button at 32 by 32 pixels, which suits a flat button with
    // no text.
    QCOMPARE(button->minimumSize(), QSize(32, 32));
    QCOMPARE(button->maximumSize(), QSize(32, 32));
}

void TestTonespyPage::dialogInstrument()
{
    PlainPage plain(true);
    UkuleleTonespyMainPage ukulele;
    // A page of no known instrument maps to "piano"; the ukulele page maps to its own instrument.
    QCOMPARE(Detail::settingsInstrumentFor(&plain), QString("piano"));
    QCOMPARE(Detail::settingsInstrumentFor(&ukulele), QString("ukulele"));

    // Pressing the button opens the dialog for the page's instrument.
    for (TonespyMainPage* page : {static_cast<TonespyMainPage*>(&plain), static_cast<TonespyMainPage*>(&ukulele)}) {
        QString opened;
        TvTest::whenModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<TonespySettingsDialog*>(modal))
                opened = dialog->property("instrument").toString();
            modal->close();
        });
        page->promoMenuBar()->findChild<QPushButton*>("SettingsButton")->click();
        // Comparing against settingsInstrumentFor, rather than a literal, shows that the button
        // passes the page's own instrument to the dialog's "instrument" property.
        QCOMPARE(opened, Detail::settingsInstrumentFor(page));
    }
}

void TestTonespyPage::volumeChangePlaysTestNote()
{
    PlainPage page(true);
    TvTest::whenModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<TonespySettingsDialog*>(modal))
            emit dialog->volumeChanged();
        modal->close();
    });
    page.slotShowSettings();
    QCOMPARE(page.frame->testNotes, 1);
    // A volume change plays one test note and applies neither clef.
    QCOMPARE(page.frame->octave + page.frame->normal, 0);
}

void TestTonespyPage::clefSettingPicksHook_data()
{
    // An invalid QVariant in this column means the KeyClef8 setting is removed before the page is
    // built.
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<bool>("octave");
    // With nothing stored, the octave clef is chosen.
    QTest::newRow("nothing stored") << QVariant() << true;
    QTest::newRow("octave clef stored") << QVariant(true) << true;
    QTest::newRow("normal clef stored") << QVariant(false) << false;
}

void TestTonespyPage::clefSettingPicksHook()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, octave);
    if (stored.isValid())
        QMWidgets::App::setSettingsValue("KeyClef8", stored);
    else
        QMWidgets::App::instance()->settings()->remove(QMWidgets::App::composedSettingsKey("KeyClef8"));
    // The page is built after the setting is written or removed.
    PlainPage page(true);
    // The dialog's clef signal reaches the page's clef slot.
    TvTest::whenModal([](QWidget* modal) {
        if (auto* dialog = qobject_cast<TonespySettingsDialog*>(modal))
            emit dialog->clefChanged();
        modal->close();
    });
    page.slotShowSettings();
    QCOMPARE(page.frame->octave, octave ? 1 : 0);
    QCOMPARE(page.frame->normal, octave ? 0 : 1);
    QCOMPARE(page.frame->testNotes, 0);
}

void TestTonespyPage::clefSignalOnlyWhileVisible()
{
    PlainPage page(true);
    QSignalSpy clef(&page, &TonespyMainPage::clefChanged);
    // While the page is hidden, the clef is still applied to the frame (sum 1), but no clefChanged
    // signal is emitted.
    page.slotClefChanged();
    QCOMPARE(clef.count(), 0);
    QCOMPARE(page.frame->octave + page.frame->normal, 1);

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Once the window is exposed, the same slot applies the clef again and also emits clefChanged.
    page.slotClefChanged();
    QCOMPARE(clef.count(), 1);
    QCOMPARE(page.frame->octave + page.frame->normal, 2);
}

void TestTonespyPage::noFrameIgnoresChanges()
{
    PlainPage page(false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy clef(&page, &TonespyMainPage::clefChanged);
    page.slotVolumeChanged();
    page.slotClefChanged();
    // Without a frame both slots still run, and the visible page still emits clefChanged once.
    QCOMPARE(clef.count(), 1);
}

void TestTonespyPage::pageCarriesItsStyleSheet()
{
    PlainPage page(true);
    // The page's own style sheet carries rules for these object names.
    QVERIFY(page.styleSheet().contains("QPushButton#DualButtonLeft"));
    QVERIFY(page.styleSheet().contains("QLabel#NoteLabel"));
}

TV_TEST_MAIN_APP(TestTonespyPage)
#include "tst_tonespypage.moc"
