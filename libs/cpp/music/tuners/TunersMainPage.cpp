/*
 * Builds the tuner page's chooser and its stack of instrument pages, and passes the chooser's
 * signals on to the pages. The constructor builds the pages, wires each chooser signal to the slot
 * that raises its page, and lays out the chooser, an optional separator and the stack. The repeat
 * and A4 slots send their value to every built page, not just the visible one. On small screens
 * the goBack signal and the chooser's choices switch between the chooser and the stack. The page
 * size is read from the settings at build time and written back on every resize.
 */
#include "music/tuners/TunersMainPage.h"

#include "music/tuners/InstrumentTuners.h"
#include "music/tuners/TunersExplorer.h"
#include "widgets/App.h"
#include "widgets/PromoMenuBar.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QUrl>

namespace QMMusic {

namespace {
// The application the chooser's promotion button leads to.
const char* const promotedAppName = "tobrinechords";
const char* const promotedAppId = "100000002";
} // namespace

TunersMainPage::TunersMainPage(QWidget* parent, bool single, const QString& instrument)
    : QFrame(parent)
{
    // The object name matches the QFrame#MainPage rules in the style sheet; the sheet is only set
    // when the instance is a QApplication.
    setObjectName("MainPage");
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        app->setStyleSheet(styleSheet());

    // The A4 connection is made before the single check, so single mode still forwards pitch
    // changes.
    m_explorer = new TunersExplorer;
    connect(m_explorer, &TunersExplorer::a4pitchChanged, this, &TunersMainPage::slotA4PitchChanged);
    if (single)
        m_explorer->hide();

    m_stack = new QStackedWidget;
    // Lower-casing makes the match case-blind: "Bass" becomes "bass" and builds only a
    // BassGuitarTuner, while "piano" matches nothing, resets built, and falls through to all
    // eleven pages.
    const QString name = instrument.toLower();
    bool built = false;
    if (single) {
        built = true;
        if (name == QLatin1String("violin"))
            m_violin = new ViolinTuner;
        else if (name == QLatin1String("viola"))
            m_viola = new ViolaTuner;
        else if (name == QLatin1String("cello"))
            m_cello = new CelloTuner;
        else if (name == QLatin1String("doublebass"))
            m_doubleBass = new DoubleBassTuner;
        else if (name == QLatin1String("guitar"))
            m_guitar = new GuitarTuner;
        else if (name == QLatin1String("bass"))
            m_bassGuitar = new BassGuitarTuner;
        else if (name == QLatin1String("ukulele"))
            m_ukulele = new UkuleleTuner;
        else if (name == QLatin1String("banjo"))
            m_banjo = new BanjoTuner;
        else if (name == QLatin1String("balalaika"))
            m_balalaika = new BalalaikaTuner;
        else if (name == QLatin1String("mandolin"))
            m_mandolin = new MandolinTuner;
        else if (name == QLatin1String("dombra"))
            m_dombra = new DombraTuner;
        else
            built = false;
    }
    // all is true both without single mode and in single mode with an unknown name, so in the
    // second case the chooser stays hidden over a full stack.
    const bool all = !built;
    if (all) {
        m_violin = new ViolinTuner;
        m_viola = new ViolaTuner;
        m_cello = new CelloTuner;
        m_doubleBass = new DoubleBassTuner;
        m_guitar = new GuitarTuner;
        m_bassGuitar = new BassGuitarTuner;
        m_ukulele = new UkuleleTuner;
        m_banjo = new BanjoTuner;
        m_balalaika = new BalalaikaTuner;
        m_mandolin = new MandolinTuner;
        m_dombra = new DombraTuner;
    }
    const bool small = QMWidgets::App::isSmallScreen();
    // Because these connections come before the ones made by add, Qt runs slotShowTuner first on
    // each choice and then the slot that raises the page.
    if (all && small) {
        // The chooser and the stack take turns: a choice shows the stack,
        // Back shows the chooser again.
        const QList<TunerBasePage*> allPages = pages();
        for (int i = allPages.size() - 1; i >= 0; --i)
            connect(allPages.at(i), &TunerBasePage::goBack, this, &TunersMainPage::slotGoHome);
        for (auto signal : {&TunersExplorer::showViolin, &TunersExplorer::showViola, &TunersExplorer::showCello,
                            &TunersExplorer::showDoubleBass, &TunersExplorer::showGuitar,
                            &TunersExplorer::showBassGuitar, &TunersExplorer::showUkulele, &TunersExplorer::showBanjo,
                            &TunersExplorer::showMandolin, &TunersExplorer::showBalalaika,
                            &TunersExplorer::showDombra})
            connect(m_explorer, signal, this, &TunersMainPage::slotShowTuner);
        for (TunerBasePage* page : allPages)
            page->showBackButton();
    }

    // Pages that were not built are skipped, so in single mode the stack holds one page and only
    // its chooser signal is wired.
    auto add = [this](TunerBasePage* page, void (TunersExplorer::*signal)(), void (TunersMainPage::*slot)()) {
        if (!page)
            return;
        m_stack->addWidget(page);
        connect(m_explorer, signal, this, slot);
    };
    // Guitar is added first, so it is index 0 whenever it was built.
    add(m_guitar, &TunersExplorer::showGuitar, &TunersMainPage::slotShowGuitar);
    add(m_bassGuitar, &TunersExplorer::showBassGuitar, &TunersMainPage::slotShowBassGuitar);
    add(m_ukulele, &TunersExplorer::showUkulele, &TunersMainPage::slotShowUkulele);
    add(m_banjo, &TunersExplorer::showBanjo, &TunersMainPage::slotShowBanjo);
    add(m_violin, &TunersExplorer::showViolin, &TunersMainPage::slotShowViolin);
    add(m_viola, &TunersExplorer::showViola, &TunersMainPage::slotShowViola);
    add(m_cello, &TunersExplorer::showCello, &TunersMainPage::slotShowCello);
    add(m_doubleBass, &TunersExplorer::showDoubleBass, &TunersMainPage::slotShowDoubleBass);
    add(m_balalaika, &TunersExplorer::showBalalaika, &TunersMainPage::slotShowBalalaika);
    add(m_mandolin, &TunersExplorer::showMandolin, &TunersMainPage::slotShowMandolin);
    add(m_dombra, &TunersExplorer::showDombra, &TunersMainPage::slotShowDombra);

    // These two connections are made in every mode, whatever pages exist.
    connect(m_explorer, &TunersExplorer::showMore, this, &TunersMainPage::slotGotoPromotedApp);
    connect(m_explorer, &TunersExplorer::repeatModeChangedTo, this, &TunersMainPage::slotSetRepeatMode);

    // Left to right: the chooser, then a separator on large screens outside single mode, then the
    // stack.
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_explorer);
    if (single) {
        m_explorer->hide();
    } else if (!small) {
        auto* separator = new QFrame;
        separator->setFrameStyle(QFrame::VLine | QFrame::Raised);
        separator->setLineWidth(2);
        separator->setObjectName("MainSeparator");
        m_layout->addWidget(separator);
    }
    m_layout->addWidget(m_stack);
    setLayout(m_layout);

    // Uses the stored size, or 736 by 636 when none is stored; resizeEvent keeps the stored values
    // current.
    resize(QMWidgets::App::settingsValue("Width", 736).toInt(), QMWidgets::App::settingsValue("Height", 636).toInt());

    // Guitar is the starting page whenever it exists; otherwise the stack keeps its own first
    // page.
    if (m_guitar)
        m_stack->setCurrentWidget(m_guitar);
}

// Yields the built pages in the fixed order violin to dombra, leaving out null ones; the broadcast
// slots and hidePanelButtons reach only these pages.
QList<TunerBasePage*> TunersMainPage::pages() const
{
    QList<TunerBasePage*> list;
    for (TunerBasePage* page : std::initializer_list<TunerBasePage*>{
             m_violin, m_viola, m_cello, m_doubleBass, m_guitar, m_bassGuitar, m_ukulele, m_banjo, m_balalaika,
             m_mandolin, m_dombra})
        if (page)
            list << page;
    return list;
}

TunerBasePage* TunersMainPage::currentTuner() const
{
    // qobject_cast gives null both for an empty stack and for a page that is not a TunerBasePage.
    return qobject_cast<TunerBasePage*>(m_stack->currentWidget());
}

void TunersMainPage::hidePanelButtons()
{
    for (TunerBasePage* page : pages())
        page->hidePanelButtons();
}

// Integer division, so a short side of 720 with parts 4 gives 180; parts must not be zero.
int TunersMainPage::screenShortSidePart(int parts)
{
    return QMWidgets::App::screenShortSide() / parts;
}

void TunersMainPage::showPage(QWidget* page)
{
    // A null page, meaning an instrument that was not built, leaves the current page unchanged.
    if (page)
        m_stack->setCurrentWidget(page);
}

void TunersMainPage::slotShowViolin() { showPage(m_violin); }
void TunersMainPage::slotShowViola() { showPage(m_viola); }
void TunersMainPage::slotShowCello() { showPage(m_cello); }
void TunersMainPage::slotShowDoubleBass() { showPage(m_doubleBass); }
void TunersMainPage::slotShowGuitar() { showPage(m_guitar); }
void TunersMainPage::slotShowBassGuitar() { showPage(m_bassGuitar); }
void TunersMainPage::slotShowUkulele() { showPage(m_ukulele); }
void TunersMainPage::slotShowBanjo() { showPage(m_banjo); }
void TunersMainPage::slotShowBalalaika() { showPage(m_balalaika); }
void TunersMainPage::slotShowMandolin() { showPage(m_mandolin); }
void TunersMainPage::slotShowDombra() { showPage(m_dombra); }

void TunersMainPage::slotSetRepeatMode(bool on)
{
    // Every built page gets the mode, so switching pages later shows the same setting.
    for (TunerBasePage* page : pages())
        page->slotSetRepeatMode(on);
}

void TunersMainPage::slotA4PitchChanged(int hz)
{
    // Every built page gets the new A4 pitch, not just the current one.
    for (TunerBasePage* page : pages())
        page->slotA4PitchChanged(hz);
}

void TunersMainPage::slotGoHome()
{
    // On small screens the chooser and the stack replace each other instead of sharing the row.
    m_stack->hide();
    m_explorer->show();
}

void TunersMainPage::slotShowTuner()
{
    m_stack->show();
    m_explorer->hide();
}

void TunersMainPage::slotGotoPromotedApp()
{
    // The store link is built from the promoted name and id, and TolerantMode parses it leniently.
    QDesktopServices::openUrl(
        QUrl(QMWidgets::PromoMenuBar::storeAppLink(promotedAppName, promotedAppId), QUrl::TolerantMode));
}

void TunersMainPage::resizeEvent(QResizeEvent* event)
{
    // Each new size is saved at once, so the next page built starts at this size.
    QMWidgets::App::setSettingsValue("Width", event->size().width());
    QMWidgets::App::setSettingsValue("Height", event->size().height());
    QWidget::resizeEvent(event);
}

} // namespace QMMusic
