#pragma once

#include <QElapsedTimer>
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace QMMusic {

class NotesLernStatistic;

// The answer pad of a note-finder training run: twelve keys, one per pitch
// class, a Start/Stop button and a clock. Every answer is judged against the
// note last given with setNote, counted in the statistics panel and followed
// at once by a request for the next note.
class NotesTrainerWidget : public QFrame
{
    Q_OBJECT
public:
    explicit NotesTrainerWidget(QWidget* parent = nullptr);

    // The note to be named: its name, letter first ("C4"), and its sign
    // (-1 flat, 0 natural, +1 sharp).
    void setNote(const QString& name, int sign);
    // Whether a run is going on.
    bool isStarted() const;
    void setKeysDisabled(bool disabled);
    static void setupKeyButton(QPushButton* key);

signals:
    void needNextNote();
    void trainingStarted(bool started);

public slots:
    void slotStartClicked(bool checked);
    void slotTimeOut();
    void slotCClicked();
    void slotCDClicked();
    void slotDClicked();
    void slotDDClicked();
    void slotEClicked();
    void slotFClicked();
    void slotFDClicked();
    void slotGClicked();
    void slotGDClicked();
    void slotAClicked();
    void slotADClicked();
    void slotBClicked();

private:
    friend struct NotesTrainerClock;

    void answer(int key);
    qint64 elapsedMsecs() const;

    QTimer* m_pTimer;
    QLabel* m_pTimeLabel;
    QPushButton* m_pStartButton;
    // Started at Start: the run's length does not depend on the time of day,
    // so a run across midnight keeps counting.
    QElapsedTimer m_clock;
    std::function<qint64()> m_elapsedSource; // replaces m_clock when set
    QString m_strNote;
    int m_nSig = 0;
    NotesLernStatistic* m_pStatistic;
    QPushButton* m_pKeys[12];
};

} // namespace QMMusic
