#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace QMMusic {

// The panel under the metronome figure: tempo field with minus and plus,
// the named tempos, the eyes and ears toggles and the beats-per-bar menu.
// The tempo lives in the tempo label's text.
class MetronomeControls : public QFrame
{
    Q_OBJECT
public:
    explicit MetronomeControls(QWidget* parent = nullptr);

    // The label's number; 1000 when the label holds no number.
    int tempo() const;
    // Writes the label and announces the tempo; applies no bounds.
    void setTempo(int tempo);
    // Makes the row whose range holds the tempo current.
    void selectTempoName(int tempo);
    int beats() const { return m_beats; }

signals:
    void beatsCountChanged(int count);
    void visibleTickChanged(bool off);
    void audibleTickChanged(bool off);
    // Carries the tempo in beats per minute.
    void intervalChanged(int tempo);

private slots:
    void slotBeatsCountChanged();
    void slotTempoInc();
    void slotTempoDec();
    void slotCurrentItemChanged();

private:
    QPushButton* m_eyesButton;
    QPushButton* m_earsButton;
    QTreeWidget* m_list;
    QPushButton* m_beatsButton;
    QPushButton* m_beatIconButton;
    QLabel* m_tempoLabel;
    QPushButton* m_plusButton;
    QPushButton* m_minusButton;
    int m_beats = 4;
    QTreeWidgetItem* m_rows[6];
};

} // namespace QMMusic
