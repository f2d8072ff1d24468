#pragma once

#include "music/pages/BaseMainPage.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QVBoxLayout;

namespace QMMusic {

class BaseChordsAdviser;
class ChordsExpert;
class ChordsModel;
class HarmolithFretboardBase;
class HarmolithListView;

// The main page of a chord map: root, family and extension combos pick a
// chord, the strip under the list a position. Every fingering of the chord
// at that position in the adviser's tuning is listed as a diagram and
// counted in a caption; a click plays it from per-note samples. An
// instrument page supplies the word, the adviser and the tuning table.
class BaseHarmolithMainPage : public BaseMainPage
{
    Q_OBJECT
public:
    BaseHarmolithMainPage(const QString& instrument, QWidget* parent = nullptr);

    void installShop() override {}
    // The instrument's tunings: name to open-string notes joined by "-".
    virtual QMap<QString, QString> tunings() const = 0;

    // The chord address of the combos' data: family * 8 + the knowledge's
    // extension, 0 for data out of range.
    static int chordTypeCode(int family, int extension);
    // "<H2><CENTER>5 chords (3rd position)</CENTER></H2>".
    static QString caption(int count, int position);

    int rootIndex() const;
    int familyIndex() const;
    int extensionIndex() const;
    void setRootIndex(const int& index);
    void setFamilyIndex(const int& index);
    void setExtensionIndex(const int& index);
    void setFret(const int& position);
    int fingeringsCount() const { return m_fingerings.size(); }
    QList<QVector<int>> fingerings() const { return m_fingerings; }
    QString chordName() const { return m_chordName; }
    QString instrument() const { return m_instrument; }
    BaseChordsAdviser* adviser() const { return m_adviser; }
    HarmolithFretboardBase* fretStrip() const { return m_fretStrip; }
    HarmolithListView* listView() const { return m_listView; }
    ChordsModel* model() const { return m_model; }
    QLabel* infoLabel() const { return m_infoLabel; }

public slots:
    void slotSetTuning(const QString& name);
    virtual void slotChordChanged();
    void slotShowSettings();
    void slotVolumeChanged();
    void slotHandChanged();
    // The volume preview: open strings on a string page.
    virtual void slotPlay();
    void slotPlayChord(const QVector<int>& fingering);
    void slotChordClicked(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Stores the adviser (a child of the page) and hands it with the word
    // to the list view for the MIDI export.
    void setAdviser(BaseChordsAdviser* adviser);

    QVBoxLayout* extraLayout() const { return m_extraLayout; }

private:
    HarmolithListView* m_listView;
    ChordsModel* m_model;
    BaseChordsAdviser* m_adviser = nullptr;
    QString m_instrument;
    QComboBox* m_rootCombo;
    QComboBox* m_familyCombo;
    QComboBox* m_extensionCombo;
    ChordsExpert* m_chordsExpert;
    HarmolithFretboardBase* m_fretStrip;
    QPushButton* m_settingsButton;
    QString m_resourcesPath;
    QLabel* m_infoLabel;
    QVBoxLayout* m_extraLayout;
    QList<QVector<int>> m_fingerings;
    QString m_chordName;
};

} // namespace QMMusic
