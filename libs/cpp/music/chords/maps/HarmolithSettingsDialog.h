#pragma once

#include <QDialog>
#include <QMap>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace QMWidgets {
class VolumeRow;
}

namespace QMMusic {

// The settings of the chord map pages: the tuning of the page's instrument,
// the hand the diagrams are drawn for, the playback volume and what a
// dragged chord carries. Every control stores its setting the moment it
// changes; closing writes and reverts nothing, and every show reloads the
// controls from the store. The static getters are the one place the pages
// read these settings, each with its default and checked against what a
// damaged store may hold.
class HarmolithSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HarmolithSettingsDialog(const QString& instrument, QWidget* parent = nullptr);

    // The stored tuning name of each instrument; the adviser's default when
    // nothing or no name of its table is stored.
    static QString guitarTuning();
    static QString ukuleleTuning();
    static QString mandolinTuning();
    static QString bassTuning();
    static QString balalaikaTuning();
    static QString banjoTuning();
    // "KeyVolume", 0 to 100: 60 when what is stored is no whole number,
    // clamped to the range otherwise.
    static int volume();
    static bool isLeftHand();
    // "KeyDragAndDropContent": 0 drags a picture, any other value a MIDI
    // file; 0 when what is stored is no whole number.
    static int dragAndDropContent();

    // Fills the notes label of the dialog's instrument with the notes of
    // the named tuning (an empty heading for an unknown name).
    void showTuningNotes(const QString& name);

signals:
    void guitarTuningChanged(const QString& name);
    void ukuleleTuningChanged(const QString& name);
    void mandolinTuningChanged(const QString& name);
    void banjoTuningChanged(const QString& name);
    void bassTuningChanged(const QString& name);
    void balalaikaTuningChanged(const QString& name);
    // A new volume is stored and should be heard: when a dragged handle is
    // let go, or once other changes (keys, a click on the groove, the
    // wheel) have paused; also on a click of a tuning's sound button.
    void volumeChanged();
    void handChanged();
    void notesSystemChanged();

public slots:
    void slotSaveSettings();
    void slotLoadSettings();
    void slotLeftHandClicked(bool checked);
    void slotRightHandClicked(bool checked);
    void slotSliderReleased();
    void slotSetVolumeLabel(int volume);
    void slotSetNotesSystem(int system);
    void slotSetGuitarTuning();
    void slotSetUkuleleTuning();
    void slotSetMandolinTuning();
    void slotSetBanjoTuning();
    void slotSetBassTuning();
    void slotSetBalalaikaTuning();
    // Closes the dialog and shows two help pictures for users who hear
    // nothing.
    void slotShowNoSoundSolution();
    void slotDragAndDropContentChanged(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The instruments in the order the dialog lists their groups.
    enum Instrument { Guitar, Ukulele, Mandolin, Bass, Balalaika, Banjo, InstrumentCount };
    struct TuningGroup
    {
        QGroupBox* box = nullptr;
        QComboBox* chooser = nullptr;
        QLabel* notes = nullptr;
    };
    static int instrumentOf(const QString& word);
    static QString storedTuning(int instrument);
    static QMap<QString, QString> tuningsOf(int instrument);
    void tuningChosen(int instrument);

    QMWidgets::VolumeRow* m_volumeRow;
    QPushButton* m_leftHandButton;
    QPushButton* m_rightHandButton;
    QComboBox* m_notesSystemBox;
    TuningGroup m_groups[InstrumentCount];
    QComboBox* m_dragContentBox;
    QString m_instrument;
    int m_instrumentIndex;
};

} // namespace QMMusic
