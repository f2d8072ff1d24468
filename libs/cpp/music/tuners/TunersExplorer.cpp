/*
 * Builds the instrument chooser: the common bar above a grid of flat picture buttons, each with a
 * name label under it. Each button emits a signal for its instrument, and the bar's repeat and
 * pitch signals are re-emitted as the chooser's own. Mandolin, balalaika and dombra each have a
 * second button-and-label pair in other grid cells; those copies are hidden at build time, and
 * slotUpdateVisability is empty, so nothing in this file shows them. A further promotion button is
 * kept outside the layout.
 */
#include "music/tuners/TunersExplorer.h"

#include "music/tuners/TunersCommonPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace QMMusic {

TunersExplorer::TunersExplorer(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("TunersExplorer");
    // Width is fixed at the size hint, while height may grow.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);

    m_commonPanel = new TunersCommonPanel;
    // Signal-to-signal connections, so the owner only needs to listen to the chooser.
    connect(m_commonPanel, &TunersCommonPanel::repeatModeChangedTo, this, &TunersExplorer::repeatModeChangedTo);
    connect(m_commonPanel, &TunersCommonPanel::a4pitchChanged, this, &TunersExplorer::a4pitchChanged);

    // Buttons get no text or icon here, only an object name; the copies share their name with the
    // main buttons.
    auto button = [this](const char* name, void (TunersExplorer::*signal)()) {
        auto* b = new QPushButton;
        b->setFlat(true);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, signal);
        return b;
    };
    QPushButton* violin = button("ViolinButton", &TunersExplorer::showViolin);
    QPushButton* viola = button("ViolaButton", &TunersExplorer::showViola);
    QPushButton* cello = button("CelloButton", &TunersExplorer::showCello);
    QPushButton* doubleBass = button("DoubleBassButton", &TunersExplorer::showDoubleBass);
    QPushButton* guitar = button("GuitarButton", &TunersExplorer::showGuitar);
    QPushButton* bassGuitar = button("BassGuitarButton", &TunersExplorer::showBassGuitar);
    QPushButton* ukulele = button("UkuleleButton", &TunersExplorer::showUkulele);
    QPushButton* banjo = button("BanjoButton", &TunersExplorer::showBanjo);
    m_mandolinButton = button("MandolinButton", &TunersExplorer::showMandolin);
    m_balalaikaButton = button("BalalaikaButton", &TunersExplorer::showBalalaika);
    m_dombraButton = button("DombraButton", &TunersExplorer::showDombra);
    // The alternate copies emit the same signals as the main ones, so either copy opens the same
    // instrument.
    m_altMandolinButton = button("MandolinButton", &TunersExplorer::showMandolin);
    m_altBalalaikaButton = button("BalalaikaButton", &TunersExplorer::showBalalaika);
    m_altDombraButton = button("DombraButton", &TunersExplorer::showDombra);
    // Promotes another application of the publisher; no layout places it
    // and nothing shows it, so it stays a hidden child of the chooser.
    m_promotionButton = button("QuintaroButton", &TunersExplorer::showMore);
    // Since no layout adopts this button, it is given the chooser as parent by hand; otherwise it
    // would have no owner.
    m_promotionButton->setParent(this);
    m_promotionButton->hide();

    auto label = [](const QString& text) {
        auto* l = new QLabel(text);
        l->setObjectName("InstLabel");
        return l;
    };
    QLabel* violinLabel = label(tr("<center>Violin</center>"));
    QLabel* violaLabel = label(tr("<center>Viola</center>"));
    QLabel* celloLabel = label(tr("<center>Cello</center>"));
    QLabel* doubleBassLabel = label(tr("<center>Double Bass</center>"));
    QLabel* guitarLabel = label(tr("<center>Guitar</center>"));
    QLabel* bassGuitarLabel = label(tr("<center>BassGuitar</center>"));
    QLabel* ukuleleLabel = label(tr("<center>Ukulele</center>"));
    QLabel* banjoLabel = label(tr("<center>Banjo</center>"));
    m_mandolinLabel = label(tr("<center>Mandolin</center>"));
    m_balalaikaLabel = label(tr("<center>Balalaika</center>"));
    m_dombraLabel = label(tr("<center>Dombra</center>"));
    m_altMandolinLabel = label(tr("<center>Mandolin</center>"));
    m_altBalalaikaLabel = label(tr("<center>Balalaika</center>"));
    m_altDombraLabel = label(tr("<center>Dombra</center>"));

    auto* grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(2);
    // The label goes in the row below its button, so the pairs start on even rows: three columns
    // on rows 0 to 4, two on row 6, and the copies on rows 8 and 10.
    auto place = [grid](QPushButton* b, QLabel* l, int row, int column) {
        grid->addWidget(b, row, column);
        grid->addWidget(l, row + 1, column);
    };
    place(guitar, guitarLabel, 0, 0);
    place(violin, violinLabel, 0, 1);
    place(m_mandolinButton, m_mandolinLabel, 0, 2);
    place(bassGuitar, bassGuitarLabel, 2, 0);
    place(viola, violaLabel, 2, 1);
    place(m_balalaikaButton, m_balalaikaLabel, 2, 2);
    place(ukulele, ukuleleLabel, 4, 0);
    place(cello, celloLabel, 4, 1);
    place(m_dombraButton, m_dombraLabel, 4, 2);
    place(banjo, banjoLabel, 6, 0);
    place(doubleBass, doubleBassLabel, 6, 1);
    place(m_altMandolinButton, m_altMandolinLabel, 8, 0);
    place(m_altDombraButton, m_altDombraLabel, 8, 1);
    place(m_altBalalaikaButton, m_altBalalaikaLabel, 10, 0);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_commonPanel);
    layout->addStretch(1);
    layout->addLayout(grid);
    layout->addStretch(1);
    setLayout(layout);

    // Hidden widgets take no space in the grid, so the copies' rows collapse while they stay
    // hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{m_altMandolinButton, m_altBalalaikaButton, m_altDombraButton,
                                                      m_altMandolinLabel, m_altBalalaikaLabel, m_altDombraLabel})
        w->setVisible(false);
}

// Does nothing, so the visibility set in the constructor stays as it is.
void TunersExplorer::slotUpdateVisability()
{
}

void TunersExplorer::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
}

void TunersExplorer::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}

} // namespace QMMusic
