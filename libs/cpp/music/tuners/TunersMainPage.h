#pragma once

#include <QFrame>

class QBoxLayout;
class QStackedWidget;

namespace QMMusic {

class BalalaikaTuner;
class BanjoTuner;
class BassGuitarTuner;
class CelloTuner;
class DombraTuner;
class DoubleBassTuner;
class GuitarTuner;
class MandolinTuner;
class TunerBasePage;
class TunersExplorer;
class UkuleleTuner;
class ViolaTuner;
class ViolinTuner;

// The tuner content of a tuner window: the instrument chooser beside (or,
// on small screens, instead of) a stack of instrument tuner pages. In
// single mode only the named instrument's page is built and the chooser
// stays hidden. It remembers its size and sets the tuners' style sheet on
// the whole application.
class TunersMainPage : public QFrame
{
    Q_OBJECT
public:
    // instrument: "violin", "viola", "cello", "doublebass", "guitar",
    // "bass", "ukulele", "banjo", "balalaika", "mandolin" or "dombra", in any
    // letter case; any other name builds all eleven pages.
    TunersMainPage(QWidget* parent, bool single, const QString& instrument);

    // The current page of the stack; null when it is not a tuner page.
    TunerBasePage* currentTuner() const;
    void hidePanelButtons();
    QBoxLayout* mainLayout() const { return m_layout; }
    QStackedWidget* stack() const { return m_stack; }
    TunersExplorer* explorer() const { return m_explorer; }

    static QString styleSheet();
    static int screenShortSidePart(int parts);

public slots:
    void slotShowViolin();
    void slotShowViola();
    void slotShowCello();
    void slotShowDoubleBass();
    void slotShowGuitar();
    void slotShowBassGuitar();
    void slotShowUkulele();
    void slotShowBanjo();
    void slotShowBalalaika();
    void slotShowMandolin();
    void slotShowDombra();
    void slotSetRepeatMode(bool on);
    void slotGotoPromotedApp();
    void slotA4PitchChanged(int hz);
    void slotGoHome();
    void slotShowTuner();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The built pages, violin to dombra.
    QList<TunerBasePage*> pages() const;
    void showPage(QWidget* page);

    ViolinTuner* m_violin = nullptr;
    ViolaTuner* m_viola = nullptr;
    CelloTuner* m_cello = nullptr;
    DoubleBassTuner* m_doubleBass = nullptr;
    GuitarTuner* m_guitar = nullptr;
    BassGuitarTuner* m_bassGuitar = nullptr;
    UkuleleTuner* m_ukulele = nullptr;
    BanjoTuner* m_banjo = nullptr;
    BalalaikaTuner* m_balalaika = nullptr;
    MandolinTuner* m_mandolin = nullptr;
    DombraTuner* m_dombra = nullptr;
    QStackedWidget* m_stack;
    TunersExplorer* m_explorer;
    QBoxLayout* m_layout;
};

} // namespace QMMusic
