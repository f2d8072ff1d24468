#pragma once

#include "music/pages/BaseMainPage.h"

#include <QString>
#include <QStringList>
#include <QVector>

class QPushButton;

namespace QMMusic {

class ChordView;
class ChordsButtonsPanel;
class Transposer;

// The shell of a chord-chart page: under the page bar the chord chooser,
// the chord view and the transposer. It keeps the page's two per-chord
// tables (132 entries each, by chord index: the sample files that sound the
// chord, one per string or key, empty where none sounds; and the fingering
// the view draws), shows the chosen chord silently and plays the chord on
// show through the process-wide sound pool.
//
// A deriving page, after this constructor: setInstrument,
// setInstrumentParameter, its fillChordsTable, then shows chord 0 ("A").
class ChordsMainPage : public BaseMainPage
{
    Q_OBJECT
public:
    static constexpr int chordCount = 132;

    explicit ChordsMainPage(QWidget* parent = nullptr);

    void setInstrument(const QString& word);
    void setInstrumentParameter(int value);
    int instrumentParameter() const { return m_instrumentParameter; }
    // Fills the two tables, one chord at a time.
    virtual void fillChordsTable() = 0;

    int currentChord() const { return m_currentChord; }
    QString resourcesPath() const { return m_resourcesPath; }
    const QVector<QStringList>& chordSampleFiles() const { return m_chordSampleFiles; }
    const QVector<QVector<int>>& chordFingerings() const { return m_chordFingerings; }
    ChordView* chordView() const { return m_chordView; }
    ChordsButtonsPanel* buttonsPanel() const { return m_buttonsPanel; }
    Transposer* transposer() const { return m_transposer; }

    int transposerCurrentIndex() const;
    void setTransposerCurrentIndex(int index);
    QStringList transposerChords() const;
    void loadTransposerSoundState();
    void setTransposerChords(const QStringList& chords);
    void rebuildFavoritesMenu();
    void setChord(const QString& name);
    QString chordName() const;

public slots:
    // Starts every non-empty file at once, at the stored volume.
    void slotPlayChord(const QStringList& files);
    void slotPlay();
    // Shows the chord of that index under the name; plays nothing. An index
    // outside the tables is ignored.
    void slotSetChordAndName(int index, const QString& name);
    void slotShowSettings();
    void slotVolumeChanged();
    void slotHandChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

    QVector<QStringList> m_chordSampleFiles;
    QVector<QVector<int>> m_chordFingerings;

private:
    int m_instrumentParameter = 30;
    ChordsButtonsPanel* m_buttonsPanel = nullptr;
    ChordView* m_chordView = nullptr;
    int m_currentChord = 0;
    QPushButton* m_settingsButton = nullptr;
    Transposer* m_transposer = nullptr;
    QString m_resourcesPath;
};

} // namespace QMMusic
