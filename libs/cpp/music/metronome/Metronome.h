#pragma once

#include <QFrame>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>

class QPainter;

namespace QMMultiMedia {
class NativeAudioPlayer;
}

namespace QMMusic {

class MetronomeBeats;
class MetronomeControls;
class MetronomeTestAccess;

// The heart of the application: the beat timer, the bar counter, the tick
// and bell sounds, the beat lamps and the figure whose eyes swing with the
// beat. The timer starts in the constructor and runs for the object's life.
//
// The pictures follow the timer; the sounds do not wait for it. Each beat's
// sound is handed to the mixer ahead of its time, one beat interval (at
// least 100 ms) ahead, placed by the beat's due time on the grid the timer
// keeps, so a stall of this thread shorter than that changes nothing that
// is heard. A change of tempo, beats per bar or sound, and the metronome's
// end, take effect from the next beat not yet handed over, and a sound
// handed over that must no longer sound is withdrawn.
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

    // A picture at the widget's size, cut to the part it covers: offset is
    // that part's place in the whole picture, frame the whole picture's
    // pixel size.
    struct Picture
    {
        QPixmap pixmap;
        QPoint offset;
        QSize frame;
    };
    enum class BeatSound { None, Tick, Bell };
    struct PlannedBeat
    {
        BeatSound sound;
        QPointer<QMMultiMedia::NativeAudioPlayer> player;
        int volume;
    };

    void tick(bool fromTimer);
    void plainTick(bool fromTimer);
    // What the next timer beat plays, from the bar position before it and
    // the beats per bar; moves the position on as that beat will.
    BeatSound nextBeatSound(int* barPosition, int beatsPerBar) const;
    // Hands the sounds of the beats that come within the look-ahead (and of
    // the next beat when withNext) to the mixer, withdraws planned ones
    // that no longer fit, and sets the refill timer.
    void planSounds(bool withNext);
    void withdraw(PlannedBeat& beat);
    void withdrawAll();
    qint64 intervalNs() const;
    qint64 beatDue(qint64 beat) const;
    QMMultiMedia::NativeAudioPlayer* playSound(const QString& fileName, qint64 dueNs, int volume);
    void drawCentered(QPainter& painter, const Picture& picture);
    QRect placeOf(const Picture& picture) const;
    // True for the figure itself, which the pictures are drawn over.
    bool isFigure(const Picture& picture) const;
    // Loads the pictures not yet needed, one per turn of the event loop.
    void preloadPictures();
    void clearPixmapCache();
    void setOverlay(const Picture& picture, const char* name);

    const Picture& baseEyesLeftPixmap();
    const Picture& eyesRightPixmap();
    const Picture& beatPixmap();
    const Picture& muteEyesLeftPixmap();
    const Picture& muteEyesRightPixmap();
    const Picture& muteBeatPixmap();
    const Picture& eyesClosedPixmap();
    const Picture& eyesClosedMutePixmap();
    const Picture& cached(Picture& slot, const char* name);

    MetronomeControls* m_controls;
    MetronomeBeats* m_beats;
    Picture m_baseEyesLeft;
    Picture m_eyesRight;
    Picture m_beat;
    Picture m_muteEyesLeft;
    Picture m_muteEyesRight;
    Picture m_muteBeat;
    Picture m_eyesClosed;
    Picture m_eyesClosedMute;
    Picture m_overlay;
    // What changed since the last paint.
    QRect m_changed;
    bool m_preloadPending = false;
    QString m_overlayName;
    QTimer m_timer;
    // The beat grid: beat n is due at m_gridStartNs + n intervals; the
    // timer shows beat m_nextBeat next.
    qint64 m_gridStartNs = 0;
    qint64 m_nextBeat = 1;
    // The sounds handed over for the beats from m_nextBeat on.
    std::deque<PlannedBeat> m_planned;
    QTimer m_planTimer;
    int m_tickCount = 0;
    bool m_visibleTick = true;
    bool m_audibleTick = true;
    int m_barPosition = 0;
    QString m_resourcesPath;
    // The clock of the beat grid, in nanoseconds; tests put in their own.
    std::function<qint64()> m_clock;
};

} // namespace QMMusic
