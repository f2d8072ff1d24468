#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVector>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace QMMusic {

// The chord chooser of the chord-chart pages: 21 root buttons and 11 chord
// type buttons in two exclusive groups. Every click announces the chord now
// shown, as its chord index (the key of the pages' 132-entry tables, shared
// by enharmonic roots) and its name, the root text followed directly by the
// type text ("E bm7", "F #", "A").
class ChordsButtonsPanel : public QFrame
{
    Q_OBJECT
public:
    explicit ChordsButtonsPanel(QWidget* parent = nullptr);
    ~ChordsButtonsPanel() override;

    // 11 x root group + type position, 0 to 131; -1 for a string that is
    // none of the 231 chord names (matched exactly, case-sensitively).
    int chordIndex(const QString& name) const;
    // Checks the root and type buttons of the name and announces it. A
    // string that is no chord name changes nothing and announces nothing,
    // so that it can never show or play another chord.
    void setChord(const QString& name);
    QString chordName() const;
    QString rootName() const;
    QString typeName() const;

    void initPanelButton(QPushButton* button);

    void hideMajorButton();
    void hideMinorButton();
    void hideAugButton();
    void hideDimButton();
    void hide6Button();
    void hideM6Button();
    void hide7Button();
    void hideM7Button();
    void hideMaj7Button();
    void hide9Button();
    void hideSus4Button();

signals:
    void chordChanged(int index, const QString& name);

private slots:
    void slotButtonClicked();

private:
    // Finds the root and the type button of a chord name (indices into
    // m_rootButtons and m_typeButtons); false for no chord name.
    bool splitName(const QString& name, int* root, int* type) const;
    void hideTypeButton(const QString& text);

    QVector<QPushButton*> m_rootButtons;
    QVector<QPushButton*> m_typeButtons;
    QButtonGroup* m_rootGroup = nullptr;
    QButtonGroup* m_typeGroup = nullptr;
    QStringList m_rootNames;
};

} // namespace QMMusic
