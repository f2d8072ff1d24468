#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QTimer>

#include <functional>

class QPainter;

namespace QMMusic {

class MetronomeBeats;
class MetronomeControls;
class MetronomeTestAccess;

// The heart of the application: the beat timer, the bar counter, the tick
// and bell sounds, the beat lamps and the figure whose eyes swing with the
// beat. The timer starts in the constructor and runs for the object's life.
class Metronome : public QFrame
{
    Q_OBJECT
public:
    explicit Metronome(QWidget* parent = nullptr);
    ~Metronome() override;

    MetronomeControls* controls() const { return m_controls; }
    MetronomeBeats* beats() const { return m_beats; }

private slots:
    void slotTick();
    void slotVisibleTickChanged(bool off);
    void slotAudibleTickChanged(bool off);
    void slotTickIntervalChanged(int tempo);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class MetronomeTestAccess;

    void tick(bool fromTimer);
    void plainTick(bool fromTimer);
    void playSound(const QString& fileName);
    void drawCentered(QPainter& painter, const QPixmap& picture);
    void clearPixmapCache();
    void setOverlay(const QPixmap& picture, const char* name);

    const QPixmap& baseEyesLeftPixmap();
    const QPixmap& eyesRightPixmap();
    const QPixmap& beatPixmap();
    const QPixmap& muteEyesLeftPixmap();
    const QPixmap& muteEyesRightPixmap();
    const QPixmap& muteBeatPixmap();
    const QPixmap& eyesClosedPixmap();
    const QPixmap& eyesClosedMutePixmap();
    const QPixmap& cached(QPixmap& slot, const char* name);

    MetronomeControls* m_controls;
    MetronomeBeats* m_beats;
    QPixmap m_baseEyesLeft;
    QPixmap m_eyesRight;
    QPixmap m_beat;
    QPixmap m_muteEyesLeft;
    QPixmap m_muteEyesRight;
    QPixmap m_muteBeat;
    QPixmap m_eyesClosed;
    QPixmap m_eyesClosedMute;
    QPixmap m_overlay;
    QString m_overlayName;
    QTimer m_timer;
    // The beat grid: when the timer was started, and its interval.
    qint64 m_gridStartNs = 0;
    int m_tickCount = 0;
    bool m_visibleTick = true;
    bool m_audibleTick = true;
    int m_barPosition = 0;
    QString m_resourcesPath;
    // The clock of the beat grid, in nanoseconds; tests put in their own.
    std::function<qint64()> m_clock;
};

} // namespace QMMusic
