#pragma once

#include "music/pages/BaseMainPage.h"

namespace QMMusic {

class TunersMainPage;

// The window page of a single-instrument tuner application: the frame's
// bar with a settings button above a tuners main page. The settings dialog
// plays the current page's volume test note whenever the volume changes.
class BaseTunerMainPage : public BaseMainPage
{
    Q_OBJECT
public:
    explicit BaseTunerMainPage(QWidget* parent = nullptr);

    TunersMainPage* tunersPage() const { return tunersMainPage; }

public slots:
    void slotShowSettings();
    void slotVolumeChanged();

protected:
    // Builds the tuners main page for one instrument and lays out the window.
    void buildTuner(const QString& instrument);

    TunersMainPage* tunersMainPage = nullptr;
};

#define TV_DECLARE_TUNER_MAIN_PAGE(Name)                                      \
    class Name : public BaseTunerMainPage                                     \
    {                                                                         \
        Q_OBJECT                                                              \
    public:                                                                   \
        explicit Name(QWidget* parent = nullptr);                             \
        void installShop() override;                                          \
    };

TV_DECLARE_TUNER_MAIN_PAGE(ViolinTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(ViolaTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(CelloTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(DoubleBassTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(GuitarTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(BassTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(UkuleleTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(BanjoTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(BalalaikaTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(MandolinTunerMainPage)
TV_DECLARE_TUNER_MAIN_PAGE(DombraTunerMainPage)

#undef TV_DECLARE_TUNER_MAIN_PAGE

// The window page of the application that offers all eleven instruments:
// the pitch and repeat are chosen only in the chooser's bar.
class OctavoroMainPage : public BaseMainPage
{
    Q_OBJECT
public:
    explicit OctavoroMainPage(QWidget* parent = nullptr);

    void installShop() override;
    TunersMainPage* tunersPage() const { return tunersMainPage; }

public slots:
    void slotShowSettings();
    void slotVolumeChanged();

private:
    TunersMainPage* tunersMainPage = nullptr;
};

} // namespace QMMusic
