#pragma once

#include <QDialog>

class QPushButton;

namespace QMWidgets {
class VolumeRow;
}

namespace QMMusic {

class FretboardRangeWidget;
class StringsRangeWidget;

// The note-finder settings and their dialog. The settings are read through
// the static getters, on every call and with their defaults; only the dialog
// writes them, the moment the user changes a value, so "Close" only closes.
// The dialog is built for one instrument word ("guitar", "bass", "ukulele",
// "mandolin", "violin", "viola", "balalaika", "banjo"; any other word shows
// no range of its own), which it also carries as the property "instrument"
// for the style sheet.
class TonespySettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TonespySettingsDialog(const QString& instrument, QWidget* parent = nullptr);

    // "KeyVolume", 0 to 100, default 40.
    static int volume();
    // "KeyClef8", default true: guitar and bass notes in the octave clef.
    static bool isClef8();
    // "KeyLeftHand", default false.
    static bool isLeftHand();

    // Training ranges, fret indices as stored (index 0 is the open string).
    // The boards and the range widget keep them on the instrument.
    static int minGuitarRange();
    static int maxGuitarRange();
    static int minUkuleleRange();
    static int maxUkuleleRange();
    static int minBassRange();
    static int maxBassRange();
    static int minMandolinRange();
    static int maxMandolinRange();
    static int minViolinRange();
    static int maxViolinRange();
    static int minViolaRange();
    static int maxViolaRange();
    static int minBanjoRange();
    static int maxBanjoRange();
    static int minBalalaikaRange();
    static int maxBalalaikaRange();

signals:
    void volumeChanged();
    void handChanged();
    void clefChanged();

public slots:
    void slotSaveSettings();
    void slotLoadSettings();
    void slotLeftHandClicked(bool checked);
    void slotRightHandClicked(bool checked);
    void slotTreble8ClefClicked(bool checked);
    void slotTrebleClefClicked(bool checked);
    void slotSliderReleased();
    void slotSetVolumeLabel(int value);
    void slotGuitarRangeChanged(int left, int right);
    void slotUkuleleRangeChanged(int left, int right);
    void slotBassRangeChanged(int left, int right);
    void slotMandolinRangeChanged(int left, int right);
    void slotViolinRangeChanged(int left, int right);
    void slotViolaRangeChanged(int left, int right);
    void slotBanjoRangeChanged(int left, int right);
    void slotBalalaikaRangeChanged(int left, int right);
    // Closes the dialog and shows two help pictures for users who hear
    // nothing.
    void slotShowNoSoundSolution();
    void slotOrientationChanged(Qt::ScreenOrientation orientation);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QMWidgets::VolumeRow* m_pVolumeRow;
    QPushButton* m_pLeftHandButton;
    QPushButton* m_pRightHandButton;
    QPushButton* m_pTreble8ClefButton;
    QPushButton* m_pTrebleClefButton;
    FretboardRangeWidget* m_pFretRange;
    StringsRangeWidget* m_pStringsRange;
    QWidget* m_pOrientationWidget = nullptr;
    QPushButton* m_pCloseButton;
    QString m_strInstrument;
};

} // namespace QMMusic
