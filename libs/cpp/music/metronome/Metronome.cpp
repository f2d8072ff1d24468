#include "music/metronome/Metronome.h"

#include "QMMultiMedia/NativeAudioPlayer.h"
#include "music/metronome/MetronomeBeats.h"
#include "music/metronome/MetronomeControls.h"
#include "music/metronome/MetronomeSettingsDialog.h"
#include "widgets/App.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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

// Sounds go to the mixer at least this far ahead of their beat.
constexpr qint64 kMinLookAheadNs = 100000000;

} // namespace

Metronome::Metronome(QWidget* parent)
    : QFrame(parent)
    , m_clock(&QMMultiMedia::SoundRequestTime::now)
{
    setObjectName("Metronome");
    // paintEvent covers every pixel, so nothing behind needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (QMWidgets::App* app = QMWidgets::App::instance())
        m_resourcesPath = app->resourcesPath();
    else
        m_resourcesPath = QCoreApplication::applicationDirPath() + "/Resources/";
    // The first beats must not wait for decoding or for the output to open;
    // neither must the window, and the first beat is silent.
    QTimer::singleShot(0, this, [this] {
        QMMultiMedia::NativeAudioPlayer::prepare(m_resourcesPath + "tick.wav");
        QMMultiMedia::NativeAudioPlayer::prepare(m_resourcesPath + "bell.wav");
    });

    m_beats = new MetronomeBeats;
    m_controls = new MetronomeControls;
    m_beats->slotSetBeats(m_controls->beats());

    connect(m_controls, &MetronomeControls::beatsCountChanged, m_beats, &MetronomeBeats::slotSetBeats);
    connect(m_controls, &MetronomeControls::visibleTickChanged, this, &Metronome::slotVisibleTickChanged);
    connect(m_controls, &MetronomeControls::audibleTickChanged, this, &Metronome::slotAudibleTickChanged);
    connect(m_controls, &MetronomeControls::intervalChanged, this, &Metronome::slotTickIntervalChanged);
    connect(&m_timer, &QTimer::timeout, this, &Metronome::slotTick);
    connect(m_controls, &MetronomeControls::beatsCountChanged, this, [this] { planSounds(false); });
    // The refill comes when the next beat enters the look-ahead; a few
    // milliseconds either way do not matter there.
    m_planTimer.setSingleShot(true);
    m_planTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_planTimer, &QTimer::timeout, this, [this] { planSounds(false); });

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

Metronome::~Metronome()
{
    withdrawAll();
}

void Metronome::slotTick()
{
    // The timer keeps its grid through any delay shorter than a beat, and
    // the sounds of those beats went out on that grid already. A call a
    // whole beat late means the timer has started a new grid from now on;
    // ours follows, and what was planned on the old one is withdrawn.
    const qint64 now = m_clock();
    if (now - beatDue(m_nextBeat) >= intervalNs()) {
        while (m_planned.size() > 1) {
            withdraw(m_planned.back());
            m_planned.pop_back();
        }
        m_gridStartNs = now - m_nextBeat * intervalNs();
    }
    // This beat's sound, if a stall kept it from being planned yet, goes
    // now; it then belongs to the past.
    planSounds(true);
    m_planned.pop_front();
    tick(true);
    // Only the overlay changes on the figure; the lamps repaint themselves.
    update(m_changed);
    m_changed = QRect();
    ++m_tickCount;
    ++m_nextBeat;
    planSounds(false);
}

void Metronome::slotVisibleTickChanged(bool off)
{
    m_visibleTick = !off;
    m_beats->setVisible(m_visibleTick);
    tick(false);
    m_preloadPending = false;
    update();
    m_changed = QRect();
    // At the end of a bar the refresh starts the next one: its first beat
    // is silent now.
    planSounds(false);
}

void Metronome::slotAudibleTickChanged(bool off)
{
    m_audibleTick = !off;
    tick(false);
    m_preloadPending = false;
    update();
    m_changed = QRect();
    planSounds(false);
}

void Metronome::slotTickIntervalChanged(int tempo)
{
    // Whoever calls, the interval stays within the metronome's range and
    // never divides by zero.
    const int bounded = std::max(38, std::min(tempo, 208));
    m_timer.stop();
    m_timer.setInterval(60000 / bounded);
    m_timer.start();
    withdrawAll();
    m_gridStartNs = m_clock();
    m_nextBeat = 1;
    planSounds(false);
}

qint64 Metronome::intervalNs() const
{
    return qint64(m_timer.interval()) * 1000000;
}

qint64 Metronome::beatDue(qint64 beat) const
{
    return m_gridStartNs + beat * intervalNs();
}

Metronome::BeatSound Metronome::nextBeatSound(int* barPosition, int beatsPerBar) const
{
    // As tick() goes through a timer beat.
    if (!m_audibleTick && beatsPerBar == 0)
        return BeatSound::None;
    if (beatsPerBar == 0)
        return BeatSound::Tick;
    const int position = *barPosition;
    if (position >= beatsPerBar) {
        *barPosition = 1;
        return m_audibleTick ? BeatSound::Bell : BeatSound::None;
    }
    *barPosition = position + 1;
    return m_audibleTick && position != 0 ? BeatSound::Tick : BeatSound::None;
}

void Metronome::planSounds(bool withNext)
{
    const qint64 now = m_clock();
    const qint64 lookAhead = std::max(intervalNs(), kMinLookAheadNs);
    const int beatsPerBar = m_controls->beats();
    const int volume = MetronomeSettingsDialog::volume();
    int barPosition = m_barPosition;
    size_t index = 0;
    for (qint64 beat = m_nextBeat; (withNext && index == 0) || beatDue(beat) <= now + lookAhead; ++beat, ++index) {
        const BeatSound sound = nextBeatSound(&barPosition, beatsPerBar);
        if (index < m_planned.size() && m_planned[index].sound == sound) {
            // The volume is read anew for every sound, up to its beat.
            PlannedBeat& planned = m_planned[index];
            if (planned.player && planned.volume != volume) {
                planned.player->setVolume(volume);
                planned.volume = volume;
            }
            continue;
        }
        if (index < m_planned.size())
            withdraw(m_planned[index]);
        else
            m_planned.push_back({});
        PlannedBeat& planned = m_planned[index];
        planned.sound = sound;
        planned.volume = volume;
        if (sound != BeatSound::None)
            planned.player = playSound(sound == BeatSound::Bell ? "bell.wav" : "tick.wav", beatDue(beat), volume);
    }
    while (m_planned.size() > index) {
        withdraw(m_planned.back());
        m_planned.pop_back();
    }
    // Only a running timer brings more beats.
    if (m_timer.isActive()) {
        const qint64 untilNext = beatDue(m_nextBeat + qint64(m_planned.size())) - lookAhead - now;
        m_planTimer.start(int(std::max<qint64>(1, (untilNext + 999999) / 1000000)));
    } else {
        m_planTimer.stop();
    }
}

void Metronome::withdraw(PlannedBeat& beat)
{
    if (beat.player) {
        beat.player->stop();
        beat.player->deleteLater();
    }
    beat.player = nullptr;
    beat.sound = BeatSound::None;
}

void Metronome::withdrawAll()
{
    for (PlannedBeat& beat : m_planned)
        withdraw(beat);
    m_planned.clear();
}

void Metronome::setOverlay(const Picture& picture, const char* name)
{
    // The figure itself as the overlay looks as no overlay at all.
    for (const Picture* p : {static_cast<const Picture*>(&m_overlay), &picture}) {
        if (!isFigure(*p))
            m_changed |= placeOf(*p);
    }
    m_overlay = picture;
    m_overlayName = QString::fromLatin1(name);
}

void Metronome::plainTick(bool)
{
    // The sound of a timer beat went to the mixer ahead of it.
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

QMMultiMedia::NativeAudioPlayer* Metronome::playSound(const QString& fileName, qint64 dueNs, int volume)
{
    // One player per sound; it deletes itself when the sound has ended, or
    // at once when the sound cannot be played.
    QMMultiMedia::SoundRequestTime at(dueNs);
    auto* player = new QMMultiMedia::NativeAudioPlayer;
    player->setVolume(volume);
    connect(player, &QMMultiMedia::NativeAudioPlayer::finished, player, &QObject::deleteLater);
    player->play(m_resourcesPath + fileName);
    return player;
}

void Metronome::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), Qt::black);
    drawCentered(painter, baseEyesLeftPixmap());
    if (!isFigure(m_overlay))
        drawCentered(painter, m_overlay);
    // The other pictures load once the window shows, while nothing waits.
    if (!m_preloadPending) {
        m_preloadPending = true;
        QTimer::singleShot(0, this, &Metronome::preloadPictures);
    }
}

bool Metronome::isFigure(const Picture& picture) const
{
    return !picture.pixmap.isNull() && picture.pixmap.cacheKey() == m_baseEyesLeft.pixmap.cacheKey()
        && picture.frame == m_baseEyesLeft.frame;
}

QRect Metronome::placeOf(const Picture& picture) const
{
    if (picture.pixmap.isNull())
        return QRect();
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    const qreal r = ratio > 1 ? ratio : 1;
    // Pixel sizes: a picture's own pixel ratio must not enter this sum.
    const qreal pw = picture.frame.width() / r;
    const qreal ph = picture.frame.height() / r;
    const QPoint origin(int(std::abs(width() - pw) / 2), int(std::abs(height() - ph) / 2));
    return QRect(origin + QPoint(int(picture.offset.x() / r), int(picture.offset.y() / r)),
                 QSize(int(picture.pixmap.width() / r), int(picture.pixmap.height() / r)));
}

void Metronome::drawCentered(QPainter& painter, const Picture& picture)
{
    // The whole picture centred at its natural density; only the part it
    // covers is drawn.
    if (picture.pixmap.isNull())
        return;
    painter.drawPixmap(placeOf(picture), picture.pixmap, picture.pixmap.rect());
}

void Metronome::resizeEvent(QResizeEvent* event)
{
    clearPixmapCache();
    QFrame::resizeEvent(event);
}

void Metronome::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // The pictures the next beats show load right after the first paint,
    // so the window is not kept waiting for them.
    m_preloadPending = false;
}

void Metronome::preloadPictures()
{
    // The pictures the beats show with the toggles as they stand; those of
    // the other toggle states load when a toggle changes, which the click
    // itself shows with the first of them.
    std::vector<std::pair<Picture*, const char*>> pictures;
    if (m_visibleTick && m_audibleTick)
        pictures = {{&m_eyesRight, eyesRightName}, {&m_beat, beatName}};
    else if (m_visibleTick)
        pictures = {{&m_muteEyesLeft, muteEyesLeftName}, {&m_muteEyesRight, muteEyesRightName},
                    {&m_muteBeat, muteBeatName}};
    else if (m_audibleTick)
        pictures = {{&m_eyesClosed, eyesClosedName}};
    else
        pictures = {{&m_eyesClosedMute, eyesClosedMuteName}};
    for (const auto& picture : pictures) {
        if (picture.first->pixmap.isNull() && !cached(*picture.first, picture.second).pixmap.isNull()) {
            // One at a time: events go on between them.
            QTimer::singleShot(0, this, &Metronome::preloadPictures);
            return;
        }
    }
}

void Metronome::clearPixmapCache()
{
    for (Picture* slot : {&m_baseEyesLeft, &m_eyesRight, &m_beat, &m_muteEyesLeft, &m_muteEyesRight, &m_muteBeat,
                          &m_eyesClosed, &m_eyesClosedMute})
        *slot = Picture();
    m_preloadPending = false;
}

const Metronome::Picture& Metronome::cached(Picture& slot, const char* name)
{
    if (!slot.pixmap.isNull())
        return slot;
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    const QSize size(qRound(width() * ratio), qRound(height() * ratio));
    if (size.isEmpty())
        return slot;
    QImageReader reader(QString::fromLatin1(name));
    const QSize whole = reader.size();
    if (!whole.isValid())
        return slot;
    const QSize scaled = whole.scaled(size, Qt::KeepAspectRatio);
    if (scaled.isEmpty())
        return slot;
    QImage image;
    if (reader.format() == "png" && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // Decoded straight at the size it is shown, a few rows at a time,
        // instead of whole first: the overlays are many and see-through.
        reader.setScaledSize(scaled);
        image = reader.read();
    } else {
        // A JPEG can be decoded at a half, a quarter or an eighth of its
        // size as cheaply as at full size, without the whole picture in
        // memory first; the largest such size that is still at least the
        // shown one is smoothed down to it as before.
        int reduction = 1;
        while (reduction < 8 && whole.width() % (reduction * 2) == 0 && whole.height() % (reduction * 2) == 0
               && whole.width() / (reduction * 2) >= scaled.width()
               && whole.height() / (reduction * 2) >= scaled.height())
            reduction *= 2;
        if (reduction > 1 && reader.format() == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize))
            reader.setScaledSize(whole / reduction);
        image = reader.read();
        if (image.hasAlphaChannel())
            image.convertTo(QImage::Format_ARGB32_Premultiplied);
        image = image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (image.isNull())
        return slot;
    // An overlay keeps only what it covers: the rest is see-through.
    QRect covered = image.rect();
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        int left = image.width(), top = image.height(), right = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(line[x]) != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = y;
                }
            }
        }
        covered = right < 0 ? QRect(0, 0, 1, 1) : QRect(QPoint(left, top), QPoint(right, bottom));
    }
    // Drawn by pixel size; the file's own ratio plays no part.
    slot.pixmap = QPixmap::fromImage(covered == image.rect() ? image : image.copy(covered));
    slot.pixmap.setDevicePixelRatio(1);
    slot.offset = covered.topLeft();
    slot.frame = scaled;
    return slot;
}

const Metronome::Picture& Metronome::baseEyesLeftPixmap() { return cached(m_baseEyesLeft, baseName); }
const Metronome::Picture& Metronome::eyesRightPixmap() { return cached(m_eyesRight, eyesRightName); }
const Metronome::Picture& Metronome::beatPixmap() { return cached(m_beat, beatName); }
const Metronome::Picture& Metronome::muteEyesLeftPixmap() { return cached(m_muteEyesLeft, muteEyesLeftName); }
const Metronome::Picture& Metronome::muteEyesRightPixmap() { return cached(m_muteEyesRight, muteEyesRightName); }
const Metronome::Picture& Metronome::muteBeatPixmap() { return cached(m_muteBeat, muteBeatName); }
const Metronome::Picture& Metronome::eyesClosedPixmap() { return cached(m_eyesClosed, eyesClosedName); }
const Metronome::Picture& Metronome::eyesClosedMutePixmap() { return cached(m_eyesClosedMute, eyesClosedMuteName); }

} // namespace QMMusic
