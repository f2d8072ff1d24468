#include "music/metronome/Metronome.h"

#include "QMMultiMedia/NativeAudioPlayer.h"
#include "music/metronome/MetronomeBeats.h"
#include "music/metronome/MetronomeControls.h"
#include "music/metronome/MetronomeSettingsDialog.h"
#include "widgets/App.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace QMMusic {

namespace {

const char* const baseName = ":/BaseEyesLeft@2x.jpg";
const char* const eyesRightName = ":/EyesRight@2x.png";
const char* const beatName = ":/Beat@2x.png";
const char* const muteEyesLeftName = ":/MuteEyesLeft@2x.png";
const char* const muteEyesRightName = ":/MuteEyesRight@2x.png";
const char* const muteBeatName = ":/MuteBeat@2x.png";
const char* const eyesClosedName = ":/EyesClosed@2x.png";
const char* const eyesClosedMuteName = ":/EyesClosedMute@2x.png";

} // namespace

Metronome::Metronome(QWidget* parent)
    : QFrame(parent)
    , m_clock(&QMMultiMedia::SoundRequestTime::now)
{
    setObjectName("Metronome");
    if (QMWidgets::App* app = QMWidgets::App::instance())
        m_resourcesPath = app->resourcesPath();
    else
        m_resourcesPath = QCoreApplication::applicationDirPath() + "/Resources/";
    // The first beats must not wait for decoding or for the output to open.
    QMMultiMedia::NativeAudioPlayer::prepare(m_resourcesPath + "tick.wav");
    QMMultiMedia::NativeAudioPlayer::prepare(m_resourcesPath + "bell.wav");

    m_beats = new MetronomeBeats;
    m_controls = new MetronomeControls;
    m_beats->slotSetBeats(m_controls->beats());

    connect(m_controls, SIGNAL(beatsCountChanged(int)), m_beats, SLOT(slotSetBeats(int)));
    connect(m_controls, SIGNAL(visibleTickChanged(bool)), this, SLOT(slotVisibleTickChanged(bool)));
    connect(m_controls, SIGNAL(audibleTickChanged(bool)), this, SLOT(slotAudibleTickChanged(bool)));
    connect(m_controls, SIGNAL(intervalChanged(int)), this, SLOT(slotTickIntervalChanged(int)));
    connect(&m_timer, SIGNAL(timeout()), this, SLOT(slotTick()));

    // A coarse timer may drift by several per cent on every beat, which a
    // musician hears at once.
    m_timer.setTimerType(Qt::PreciseTimer);
    slotTickIntervalChanged(m_controls->tempo());

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addStretch(23);
    inner->addWidget(m_controls);
    inner->addStretch(1);
    auto* controlsBox = new QHBoxLayout;
    controlsBox->setContentsMargins(0, 0, 0, 0);
    controlsBox->setSpacing(0);
    controlsBox->addStretch(1);
    controlsBox->addLayout(inner);
    controlsBox->addStretch(1);
    auto* beatsBox = new QHBoxLayout;
    beatsBox->addStretch(1);
    beatsBox->addWidget(m_beats);
    beatsBox->addStretch(1);
    auto* top = new QVBoxLayout;
    top->addLayout(beatsBox);
    top->addLayout(controlsBox);
    setLayout(top);
}

Metronome::~Metronome() = default;

void Metronome::slotTick()
{
    // Sounds go out at the beat's place on the grid the timer keeps, not at
    // the moment this call comes, so a busy event loop delays nothing that
    // is heard. A call far off the grid means the timer has moved its own
    // grid after a long stall; ours then starts again from here.
    const qint64 now = m_clock();
    const qint64 intervalNs = qint64(m_timer.interval()) * 1000000;
    qint64 due = now;
    if (m_gridStartNs > 0 && intervalNs > 0) {
        const qint64 beats = (now - m_gridStartNs + intervalNs / 2) / intervalNs;
        due = m_gridStartNs + beats * intervalNs;
        if (beats < 1 || std::abs(now - due) > intervalNs / 4) {
            m_gridStartNs = now;
            due = now;
        }
    }
    QMMultiMedia::SoundRequestTime at(due);
    tick(true);
    update();
    ++m_tickCount;
}

void Metronome::slotVisibleTickChanged(bool off)
{
    m_visibleTick = !off;
    m_beats->setVisible(m_visibleTick);
    tick(false);
    update();
}

void Metronome::slotAudibleTickChanged(bool off)
{
    m_audibleTick = !off;
    tick(false);
    update();
}

void Metronome::slotTickIntervalChanged(int tempo)
{
    // Whoever calls, the interval stays within the metronome's range and
    // never divides by zero.
    const int bounded = std::max(38, std::min(tempo, 208));
    m_timer.stop();
    m_timer.setInterval(60000 / bounded);
    m_timer.start();
    m_gridStartNs = m_clock();
}

void Metronome::setOverlay(const QPixmap& picture, const char* name)
{
    m_overlay = picture;
    m_overlayName = QString::fromLatin1(name);
}

void Metronome::plainTick(bool fromTimer)
{
    // The sound is asked for before the picture changes: the first use of a
    // picture decodes it, and a sound asked for after that might come late.
    if (m_audibleTick && fromTimer)
        playSound("tick.wav");
    const bool odd = m_tickCount % 2 != 0;
    if (m_visibleTick && m_audibleTick) {
        if (odd)
            setOverlay(baseEyesLeftPixmap(), baseName);
        else
            setOverlay(eyesRightPixmap(), eyesRightName);
    } else if (m_visibleTick) {
        if (odd)
            setOverlay(muteEyesLeftPixmap(), muteEyesLeftName);
        else
            setOverlay(muteEyesRightPixmap(), muteEyesRightName);
    } else if (m_audibleTick) {
        setOverlay(eyesClosedPixmap(), eyesClosedName);
    } else {
        setOverlay(eyesClosedMutePixmap(), eyesClosedMuteName);
    }
}

void Metronome::tick(bool fromTimer)
{
    const int beatsPerBar = m_controls->beats();
    if (beatsPerBar == 0) {
        plainTick(fromTimer);
        return;
    }
    if (m_barPosition >= beatsPerBar) {
        m_barPosition = 0;
        if (m_audibleTick && fromTimer)
            playSound("bell.wav");
        if (m_visibleTick && m_audibleTick)
            setOverlay(beatPixmap(), beatName);
        else if (m_visibleTick)
            setOverlay(muteBeatPixmap(), muteBeatName);
        else if (m_audibleTick)
            setOverlay(eyesClosedPixmap(), eyesClosedName);
        else
            setOverlay(eyesClosedMutePixmap(), eyesClosedMuteName);
    }
    m_beats->setCurrentBeat(m_barPosition);
    if (m_barPosition != 0)
        plainTick(fromTimer);
    if (fromTimer)
        ++m_barPosition;
}

void Metronome::playSound(const QString& fileName)
{
    // One player per sound; it deletes itself when the sound has ended, or
    // at once when the sound cannot be played.
    auto* player = new QMMultiMedia::NativeAudioPlayer;
    player->setVolume(MetronomeSettingsDialog::volume());
    connect(player, SIGNAL(finished()), player, SLOT(deleteLater()));
    player->play(m_resourcesPath + fileName);
}

void Metronome::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), Qt::black);
    drawCentered(painter, baseEyesLeftPixmap());
    drawCentered(painter, m_overlay);
}

void Metronome::drawCentered(QPainter& painter, const QPixmap& picture)
{
    if (picture.isNull())
        return;
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    const qreal r = ratio > 1 ? ratio : 1;
    // Pixel sizes: a picture's own pixel ratio must not enter this sum.
    const qreal pw = picture.width() / r;
    const qreal ph = picture.height() / r;
    const QRect target(int(std::abs(width() - pw) / 2), int(std::abs(height() - ph) / 2), int(pw), int(ph));
    painter.drawPixmap(target, picture, QRect(0, 0, picture.width(), picture.height()));
}

void Metronome::resizeEvent(QResizeEvent* event)
{
    clearPixmapCache();
    QFrame::resizeEvent(event);
}

void Metronome::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    muteEyesLeftPixmap();
    muteEyesRightPixmap();
    muteBeatPixmap();
    eyesClosedPixmap();
    eyesClosedMutePixmap();
}

void Metronome::clearPixmapCache()
{
    for (QPixmap* slot : {&m_baseEyesLeft, &m_eyesRight, &m_beat, &m_muteEyesLeft, &m_muteEyesRight, &m_muteBeat,
                          &m_eyesClosed, &m_eyesClosedMute})
        *slot = QPixmap();
}

const QPixmap& Metronome::cached(QPixmap& slot, const char* name)
{
    if (!slot.isNull())
        return slot;
    QPixmap loaded(QString::fromLatin1(name));
    if (loaded.isNull())
        return slot;
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    const QSize size(qRound(width() * ratio), qRound(height() * ratio));
    if (size.isEmpty())
        return slot;
    slot = loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Drawn by pixel size; the file's own ratio plays no part.
    slot.setDevicePixelRatio(1);
    return slot;
}

const QPixmap& Metronome::baseEyesLeftPixmap() { return cached(m_baseEyesLeft, baseName); }
const QPixmap& Metronome::eyesRightPixmap() { return cached(m_eyesRight, eyesRightName); }
const QPixmap& Metronome::beatPixmap() { return cached(m_beat, beatName); }
const QPixmap& Metronome::muteEyesLeftPixmap() { return cached(m_muteEyesLeft, muteEyesLeftName); }
const QPixmap& Metronome::muteEyesRightPixmap() { return cached(m_muteEyesRight, muteEyesRightName); }
const QPixmap& Metronome::muteBeatPixmap() { return cached(m_muteBeat, muteBeatName); }
const QPixmap& Metronome::eyesClosedPixmap() { return cached(m_eyesClosed, eyesClosedName); }
const QPixmap& Metronome::eyesClosedMutePixmap() { return cached(m_eyesClosedMute, eyesClosedMuteName); }

} // namespace QMMusic
