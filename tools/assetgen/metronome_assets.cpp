// The metronome's figure, its volume icons, its tick and bell sounds and the
// no-sound help slides.

#include "Assets.h"

#include <QBuffer>
#include <QDataStream>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace AssetGen;

namespace {

// ---- the figure -----------------------------------------------------------
// All drawn on a 1080 x 1440 canvas: head top at 8 % of the height, feet at
// 70 %, the eyes in the upper half of the pear-shaped body.

const int figureW = 1080;
// With figureH 1440, headTop is 115.2 and feetY 1008; eyeY, eyeDx and eyeR are plain canvas
// pixels, so the eye centres sit at x 422 and 658, y 390.
const int figureH = 1440;
const qreal centreX = 540;
const qreal headTop = figureH * 0.08;
const qreal feetY = figureH * 0.70;
const qreal eyeY = 390;
const qreal eyeDx = 118;
const qreal eyeR = 92;

QPainterPath bodyPath()
{
    // A closed pear outline, mirror-symmetric about centreX: the right half runs down from the
    // head top to the bottom point at feetY - 40, and the left half retraces the same control
    // points with x negated, back up to the start.
    QPainterPath p;
    p.moveTo(centreX, headTop);
    p.cubicTo(centreX + 190, headTop, centreX + 250, headTop + 170, centreX + 235, headTop + 330);
    p.cubicTo(centreX + 225, headTop + 430, centreX + 370, headTop + 520, centreX + 365, headTop + 680);
    p.cubicTo(centreX + 360, feetY - 90, centreX + 230, feetY - 40, centreX, feetY - 40);
    p.cubicTo(centreX - 230, feetY - 40, centreX - 360, feetY - 90, centreX - 365, headTop + 680);
    p.cubicTo(centreX - 370, headTop + 520, centreX - 225, headTop + 430, centreX - 235, headTop + 330);
    p.cubicTo(centreX - 250, headTop + 170, centreX - 190, headTop, centreX, headTop);
    p.closeSubpath();
    return p;
}

void drawBody(QPainter& p)
{
    // The floor: a dark band with a soft shadow under the feet.
    QLinearGradient floor(0, feetY, 0, figureH);
    floor.setColorAt(0, QColor(34, 30, 26));
    floor.setColorAt(1, QColor(12, 11, 10));
    // The band starts 8 px above feetY, so its top edge lies behind the feet, which are drawn
    // later and reach down to feetY.
    p.fillRect(QRectF(0, feetY - 8, figureW, figureH - feetY + 8), floor);
    QRadialGradient shadow(QPointF(centreX, feetY), 330);
    shadow.setColorAt(0, QColor(0, 0, 0, 200));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // A flat ellipse 660 wide and 92 high; the 330 radius of the gradient fades it to transparent
    // at its side ends.
    p.drawEllipse(QPointF(centreX, feetY), 330, 46);

    // Feet.
    QLinearGradient footFill(0, feetY - 70, 0, feetY);
    footFill.setColorAt(0, QColor(196, 112, 20));
    footFill.setColorAt(1, QColor(140, 72, 10));
    p.setBrush(footFill);
    // Both feet are 150 x 72, starting 55 px either side of centreX with their bottoms on feetY;
    // they are drawn before the body, whose lowest point at feetY - 40 covers their upper part.
    p.drawRoundedRect(QRectF(centreX - 205, feetY - 72, 150, 72), 36, 36);
    p.drawRoundedRect(QRectF(centreX + 55, feetY - 72, 150, 72), 36, 36);

    // Body with a warm light from the upper left.
    QRadialGradient fill(QPointF(centreX - 120, headTop + 260), 760);
    fill.setColorAt(0, QColor(255, 214, 110));
    fill.setColorAt(0.45, QColor(246, 168, 40));
    fill.setColorAt(1, QColor(178, 92, 8));
    p.setBrush(fill);
    p.setPen(QPen(QColor(120, 60, 6), 6));
    p.drawPath(bodyPath());

    // A soft highlight and a belly patch.
    p.save();
    // Clipped to the body outline so the highlight and belly patch cannot spill past it; save and
    // restore drop the clip again before the face is drawn.
    p.setClipPath(bodyPath());
    QRadialGradient shine(QPointF(centreX - 130, headTop + 140), 120);
    shine.setColorAt(0, QColor(255, 250, 225, 170));
    shine.setColorAt(1, QColor(255, 250, 225, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawEllipse(QPointF(centreX - 130, headTop + 140), 120, 80);
    QRadialGradient belly(QPointF(centreX, headTop + 700), 230);
    belly.setColorAt(0, QColor(255, 226, 150, 200));
    belly.setColorAt(1, QColor(255, 226, 150, 0));
    p.setBrush(belly);
    p.drawEllipse(QPointF(centreX, headTop + 700), 230, 190);
    p.restore();

    // Cheeks and smile.
    p.setBrush(QColor(236, 96, 60, 120));
    p.drawEllipse(QPointF(centreX - 200, eyeY + 150), 48, 30);
    p.drawEllipse(QPointF(centreX + 200, eyeY + 150), 48, 30);
    QPainterPath smile;
    smile.moveTo(centreX - 110, eyeY + 150);
    smile.cubicTo(centreX - 70, eyeY + 240, centreX + 70, eyeY + 240, centreX + 110, eyeY + 150);
    p.setPen(QPen(QColor(92, 40, 4), 16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);

    // Little arms.
    p.setPen(QPen(QColor(150, 78, 8), 26, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centreX - 330, headTop + 650), QPointF(centreX - 400, headTop + 760));
    p.drawLine(QPointF(centreX + 330, headTop + 650), QPointF(centreX + 400, headTop + 760));
}

// One eye, whole: white, iris and pupil looking along (dx, dy) (-1..1).
void drawEye(QPainter& p, qreal cx, qreal dx, qreal dy, qreal radius)
{
    p.setPen(QPen(QColor(80, 40, 4), 7));
    QRadialGradient white(QPointF(cx - radius * 0.3, eyeY - radius * 0.3), radius * 1.4);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(214, 220, 228));
    p.setBrush(white);
    p.drawEllipse(QPointF(cx, eyeY), radius, radius);
    const qreal irisR = radius * 0.52;
    // The iris centre moves at most radius - irisR - 8 from the eye centre, which keeps it 8 px
    // inside the white: with radius 92, irisR is 47.84 and dx = -1 puts the iris 36.16 px to the
    // left.
    const QPointF iris(cx + dx * (radius - irisR - 8), eyeY + dy * (radius - irisR - 8));
    QRadialGradient irisFill(iris, irisR);
    irisFill.setColorAt(0, QColor(90, 170, 120));
    irisFill.setColorAt(1, QColor(24, 86, 54));
    p.setPen(Qt::NoPen);
    p.setBrush(irisFill);
    p.drawEllipse(iris, irisR, irisR);
    p.setBrush(QColor(16, 16, 20));
    p.drawEllipse(iris, irisR * 0.55, irisR * 0.55);
    p.setBrush(Qt::white);
    // The white glint sits up and to the left of the iris centre, on the same side as the light
    // source of the white's gradient.
    p.drawEllipse(iris + QPointF(-irisR * 0.3, -irisR * 0.35), irisR * 0.2, irisR * 0.2);
}

void drawEyes(QPainter& p, qreal dx, qreal dy, qreal radius = eyeR)
{
    // Both eyes share one gaze direction and radius, placed eyeDx either side of centreX.
    drawEye(p, centreX - eyeDx, dx, dy, radius);
    drawEye(p, centreX + eyeDx, dx, dy, radius);
}

void drawClosedEyes(QPainter& p)
{
    for (qreal cx : {centreX - eyeDx, centreX + eyeDx}) {
        // The lid covers the whole eye, in the body's colour.
        QRadialGradient lid(QPointF(cx, eyeY - 40), eyeR * 1.3);
        lid.setColorAt(0, QColor(252, 196, 86));
        lid.setColorAt(1, QColor(218, 130, 24));
        p.setPen(QPen(QColor(120, 60, 6), 7));
        p.setBrush(lid);
        // The lid is 4 px larger than eyeR, so it covers an open eye of radius eyeR at the same
        // centre, outline included.
        p.drawEllipse(QPointF(cx, eyeY), eyeR + 4, eyeR + 4);
        QPainterPath lash;
        lash.moveTo(cx - eyeR * 0.75, eyeY + 8);
        lash.quadTo(cx, eyeY + eyeR * 0.65, cx + eyeR * 0.75, eyeY + 8);
        p.setPen(QPen(QColor(70, 32, 4), 12, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lash);
        // Three lashes below the lid line: i = 0 hangs straight down from the middle, i = ±1 sit
        // 0.4 eyeR to either side, 10 px higher, and slant outward by 14 px.
        for (int i = -1; i <= 1; ++i) {
            const qreal x = cx + i * eyeR * 0.4;
            const qreal y = eyeY + eyeR * 0.34 - std::abs(i) * 10;
            p.drawLine(QPointF(x, y), QPointF(x + i * 14, y + 26));
        }
    }
}

void drawRays(QPainter& p)
{
    const QPointF head(centreX, eyeY - 20);
    for (int i = 0; i < 13; ++i) {
        // Thirteen angles spaced evenly from 1.08π to 1.92π; with y growing downward their sines
        // are all negative, so the rays fan out over the head.
        const qreal a = M_PI * (1.08 + i * 0.84 / 12);
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF from = head + dir * 300;
        // Every ray starts 300 px from the head point; even rays end at 420 px and odd ones at
        // 380, alternating long and short.
        const QPointF to = head + dir * (i % 2 ? 380 : 420);
        p.setPen(QPen(QColor(255, 236, 120), 22, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
        // A thin pale stroke over the wide yellow one gives each ray a lighter core.
        p.setPen(QPen(QColor(255, 255, 220), 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(from, to);
    }
}

// A round badge with a speaker struck through, at the figure's lower right.
void drawMuteBadge(QPainter& p)
{
    // With the figure constants this centre is (840, 858); the red slash runs from lower left to
    // upper right across the speaker.
    const QPointF c(centreX + 300, feetY - 150);
    const qreal r = 88;
    p.setPen(QPen(Qt::white, 8));
    p.setBrush(QColor(40, 40, 46, 235));
    p.drawEllipse(c, r, r);
    QPainterPath speaker;
    speaker.moveTo(c + QPointF(-50, -18));
    speaker.lineTo(c + QPointF(-24, -18));
    speaker.lineTo(c + QPointF(10, -48));
    speaker.lineTo(c + QPointF(10, 48));
    speaker.lineTo(c + QPointF(-24, 18));
    speaker.lineTo(c + QPointF(-50, 18));
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(speaker);
    p.setPen(QPen(QColor(230, 40, 40), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-58, 58), c + QPointF(58, -58));
}

QByteArray figureOverlay(std::function<void(QPainter&)> draw)
{
    QImage image = canvas(figureW, figureH);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // The painter is ended before encoding, so the image holds all the drawing; the canvas starts
    // transparent, so only what draw paints is opaque.
    p.end();
    return png(image);
}

void registerFigure()
{
    // Only the base is a JPEG, on an opaque black canvas with the body and eyes looking left;
    // every other figure picture is a transparent PNG of the same 1080 x 1440 size holding just
    // the parts that change. All go straight into the registry under @2x names, so no 1x twins
    // exist.
    registry().push_back({"metronome", "BaseEyesLeft@2x.jpg", [] {
                              QImage image(figureW, figureH, QImage::Format_RGB32);
                              image.fill(Qt::black);
                              QPainter p(&image);
                              p.setRenderHint(QPainter::Antialiasing);
                              drawBody(p);
                              drawEyes(p, -1, 0);
                              p.end();
                              return jpeg(image, 90);
                          }});
    const struct
    {
        const char* name;
        int look; // -1 left, 1 right, 0 up and wide
        bool closed;
        bool mute;
    } overlays[] = {
        {"EyesRight@2x.png", 1, false, false},       {"Beat@2x.png", 0, false, false},
        {"MuteEyesLeft@2x.png", -1, false, true},    {"MuteEyesRight@2x.png", 1, false, true},
        {"MuteBeat@2x.png", 0, false, true},         {"EyesClosed@2x.png", 0, true, false},
        {"EyesClosedMute@2x.png", 0, true, true},
    };
    for (const auto& o : overlays) {
        // Copied into locals so the closures hold plain values and do not refer to the overlays
        // array, which ends with this function while the closures run later from main.
        const int look = o.look;
        const bool closed = o.closed;
        const bool mute = o.mute;
        registry().push_back({"metronome", o.name, [=] {
                                  return figureOverlay([=](QPainter& p) {
                                      // closed takes precedence over look, so the closed entries
                                      // ignore it; look 0 adds rays and eyes turned up with radius
                                      // eyeR + 8, that is 100.
                                      if (closed) {
                                          drawClosedEyes(p);
                                      } else if (look == 0) {
                                          drawRays(p);
                                          drawEyes(p, 0, -1, eyeR + 8);
                                      } else {
                                          drawEyes(p, look, 0);
                                      }
                                      if (mute)
                                          drawMuteBadge(p);
                                  });
                              }});
    }
}

// ---- volume icons -----------------------------------------------------------

void drawSpeaker(QPainter& p, qreal s, int arcs)
{
    // Coordinates are for a 160 x 160 icon and are multiplied by s, so s is the pixel scale: 1 for
    // the plain picture, 2 for the @2x one.
    QPainterPath speaker;
    speaker.moveTo(22 * s, 60 * s);
    speaker.lineTo(50 * s, 60 * s);
    speaker.lineTo(86 * s, 28 * s);
    speaker.lineTo(86 * s, 132 * s);
    speaker.lineTo(50 * s, 100 * s);
    speaker.lineTo(22 * s, 100 * s);
    speaker.closeSubpath();
    p.setPen(QPen(QColor(200, 200, 200), 3 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 9 * s, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < arcs; ++i) {
        // Radii 22, 42 and 62 times s, centred on the cone's mouth at (88, 80); drawArc counts in
        // sixteenths of a degree, so each arc spans 100° centred on the rightward direction.
        const qreal r = (22 + i * 20) * s;
        p.drawArc(QRectF(QPointF(88 * s - r, 80 * s - r), QSizeF(2 * r, 2 * r)), -50 * 16, 100 * 16);
    }
    // With no arcs the speaker is struck through in red, which makes the muted icon.
    if (arcs == 0) {
        p.setPen(QPen(QColor(226, 36, 36), 12 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18 * s, 142 * s), QPointF(142 * s, 18 * s));
    }
}

// The volume pictures serve every settings dialog with a volume slider, so
// they live in the widget kit's bundle.
void registerVolumeIcons()
{
    const char* names[] = {"Button_Volume.png", "Button_Volume_1.png", "Button_Volume_2.png", "Button_Volume_3.png"};
    // The index is the arc count: Button_Volume.png is the muted icon and Button_Volume_3.png the
    // one with three arcs; registerPicture adds the @2x twins.
    for (int arcs = 0; arcs < 4; ++arcs) {
        registerPicture("widgets", names[arcs], 160, 160, [arcs](QImage& image, qreal s) {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            drawSpeaker(p, s, arcs);
        });
    }
}

// ---- sounds -------------------------------------------------------------------

const int sampleRate = 44100;

QByteArray wav(const std::vector<double>& samples)
{
    // Scaled so that the loudest sample sits at -1.5 dBFS.
    double peak = 0;
    for (double v : samples)
        peak = std::max(peak, std::abs(v));
    // 10^(-1.5/20) is about 0.841, so the peak maps to about 27571; empty or all-zero input gives
    // gain 0 and writes silence instead of dividing by zero.
    const double gain = peak > 0 ? 32767.0 * std::pow(10.0, -1.5 / 20.0) / peak : 0;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Two bytes per sample, since the data is 16-bit mono.
    const quint32 dataSize = quint32(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after it: 4 bytes for WAVE, 24 for the fmt chunk and 8 for
    // the data chunk header, plus the samples.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    // A 16-byte fmt chunk: PCM format 1, one channel, the sample rate, byte rate 88200, block
    // align 2 and 16 bits per sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    for (double v : samples)
        out << qint16(std::lround(v * gain));
    return bytes;
}

QByteArray tickSound()
{
    // 0.025 s is 1102.5 samples, and lround rounds halves away from zero, giving 1103; burst is 44
    // samples (1 ms) and fade 88 (2 ms).
    const int n = int(std::lround(0.025 * sampleRate));
    const int burst = sampleRate / 1000;
    const int fade = 2 * sampleRate / 1000;
    std::vector<double> s(size_t(n), 0.0);
    uint32_t seed = 0x2545F491u;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        const double env = std::exp(-t / 0.004);
        // A 2200 Hz tone plus its octave at 4400 Hz, decaying with a 4 ms time constant, so little
        // is left by the end.
        double v = env * (0.7 * std::sin(2 * M_PI * 2200 * t) + 0.45 * std::sin(2 * M_PI * 4400 * t));
        if (i < burst) {
            // A linear congruential step from a fixed seed, so the noise, and with it the written
            // file, is the same on every run.
            seed = seed * 1664525u + 1013904223u;
            // The top 24 of the 32 bits give a value in [0, 1), mapped to [-1, 1); the noise then
            // shrinks linearly from 0.8 to 0 across the burst.
            const double noise = (double(seed >> 8) / double(1 << 24)) * 2 - 1;
            v += noise * 0.8 * (1.0 - double(i) / burst);
        }
        if (i >= n - fade)
            v *= double(n - 1 - i) / fade;
        s[size_t(i)] = v;
    }
    return wav(s);
}

QByteArray bellSound()
{
    // 0.6 s is 26460 samples; four partials at the given ratios above 880 Hz, each with its own
    // level and decay time.
    const int n = int(std::lround(0.6 * sampleRate));
    const double ratios[] = {1.0, 2.76, 5.40, 8.93};
    const double levels[] = {1.0, 0.6, 0.35, 0.2};
    // Short enough that a tick 288 ms after the bell stands well above its tail.
    const double decays[] = {0.15, 0.09, 0.05, 0.03};
    // 44100 / 2000 rounds down to 22 samples; the end fade is 441 samples, 10 ms.
    const int attack = sampleRate / 2000; // half a millisecond
    const int fade = 10 * sampleRate / 1000;
    std::vector<double> s(size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / sampleRate;
        double v = 0;
        for (int k = 0; k < 4; ++k)
            v += levels[k] * std::exp(-t / decays[k]) * std::sin(2 * M_PI * 880 * ratios[k] * t);
        if (i < attack)
            v *= double(i) / attack;
        if (i >= n - fade)
            v *= double(n - 1 - i) / fade;
        s[size_t(i)] = v;
    }
    return wav(s);
}

// ---- no-sound help slides -----------------------------------------------------

struct Captions
{
    // language is the file-name suffix; first and second are the captions for the two slides,
    // stored as UTF-8 text.
    const char* language;
    const char* first;
    const char* second;
};

// Each row yields two slides, SoundSettings1_<language>.jpg and SoundSettings2_<language>.jpg.
const Captions captions[] = {
    {"en", "No sound? Check that your computer's sound is on and the right output device is chosen.",
     "Open Settings with the gear button at the top and move the volume slider to the right."},
    {"de",
     "Kein Ton? Prüfen Sie, ob der Ton Ihres Computers eingeschaltet und das richtige Ausgabegerät gewählt ist.",
     "Öffnen Sie die Einstellungen mit dem Zahnrad oben und schieben Sie den Lautstärkeregler nach rechts."},
    {"ru", "Нет звука? Проверьте, что звук компьютера включён и выбрано правильное устройство вывода.",
     "Откройте настройки кнопкой с шестерёнкой вверху и передвиньте ползунок громкости вправо."},
    {"fr",
     "Pas de son ? Vérifiez que le son de votre ordinateur est activé et que la bonne sortie audio est choisie.",
     "Ouvrez les réglages avec la roue dentée en haut et poussez le curseur du volume vers la droite."},
};

void slideBackground(QPainter& p)
{
    QLinearGradient bg(0, 0, 0, 600);
    bg.setColorAt(0, QColor(38, 62, 40));
    bg.setColorAt(1, QColor(10, 24, 12));
    // Both slides are 800 x 600; the caption area from y 410 down stays on this gradient.
    p.fillRect(QRect(0, 0, 800, 600), bg);
}

void slideCaption(QPainter& p, const QString& text)
{
    QFont font("DejaVu Sans");
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(Qt::white);
    // Word-wrapped and centred in a 700 x 170 box across the bottom of the slide, the same for
    // every language.
    p.drawText(QRectF(50, 410, 700, 170), Qt::AlignCenter | Qt::TextWordWrap, text);
}

QByteArray firstSlide(const QString& text)
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    slideBackground(p);
    p.save();
    p.translate(180, 80);
    p.scale(1.6, 1.6);
    // Scaled 1.6 from (180, 80), the 160-unit speaker icon with three arcs covers about 256 px.
    drawSpeaker(p, 1, 3);
    p.restore();
    // A volume bar beside the speaker, half full.
    for (int i = 0; i < 10; ++i) {
        // Each bar sits 28 px right of the one before, its top 20 px higher and its height 20 px
        // greater, so every bottom stays on y 370 and the bars rise like a staircase.
        const QRectF bar(470 + i * 28, 330 - i * 20, 20, 40 + i * 20);
        p.setPen(Qt::NoPen);
        p.setBrush(i < 6 ? QColor(90, 210, 120) : QColor(70, 80, 70));
        p.drawRoundedRect(bar, 4, 4);
    }
    slideCaption(p, text);
    p.end();
    return jpeg(image, 90);
}

QByteArray secondSlide(const QString& text)
{
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    slideBackground(p);
    // Our settings dialog: title bar, speaker icon, slider, Close button.
    const QRectF dialog(170, 70, 460, 290);
    p.setPen(QPen(QColor(150, 150, 150), 3));
    QLinearGradient fill(dialog.topLeft(), dialog.bottomRight());
    fill.setColorAt(0, QColor(50, 80, 50));
    fill.setColorAt(1, QColor(0, 30, 0));
    p.setBrush(fill);
    p.drawRoundedRect(dialog, 6, 6);
    // The title bar is inset 2 px inside the dialog's frame so the grey outline stays visible.
    p.fillRect(QRectF(172, 72, 456, 40), QColor(30, 44, 30));
    p.save();
    p.translate(200, 150);
    p.scale(0.6, 0.6);
    // The speaker with two arcs at 0.6 scale, left of the slider.
    drawSpeaker(p, 1, 2);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120));
    // The grey track spans x 320 to 590; the green part and the white handle both end at x 440, on
    // the track's vertical centre, y 198.
    p.drawRoundedRect(QRectF(320, 193, 270, 10), 5, 5);
    p.setBrush(QColor(90, 210, 120));
    p.drawRoundedRect(QRectF(320, 193, 120, 10), 5, 5);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(440, 198), 16, 16);
    p.setPen(QPen(Qt::lightGray, 2));
    p.setBrush(QColor(40, 60, 40));
    p.drawRoundedRect(QRectF(500, 300, 110, 40), 5, 5);
    // The arrow to the slider's handle, pointing right.
    p.setPen(QPen(QColor(255, 200, 40), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The arrow rises from y 300 below the handle to y 240, then runs right; the last two strokes
    // form its head at x 560.
    p.drawLine(QPointF(440, 300), QPointF(440, 240));
    p.drawLine(QPointF(440, 240), QPointF(560, 240));
    p.drawLine(QPointF(560, 240), QPointF(535, 222));
    p.drawLine(QPointF(560, 240), QPointF(535, 258));
    slideCaption(p, text);
    p.end();
    return jpeg(image, 90);
}

void registerSoundsAndSlides()
{
    // The sounds and slides go into the "resources" group, for which main writes files but no
    // .qrc.
    registry().push_back({"resources", "tick.wav", tickSound});
    registry().push_back({"resources", "bell.wav", bellSound});
    for (const Captions& c : captions) {
        // language is ASCII and read as Latin-1; the captions hold non-ASCII text and are read as
        // UTF-8.
        const QString language = QString::fromLatin1(c.language);
        const QString first = QString::fromUtf8(c.first);
        const QString second = QString::fromUtf8(c.second);
        // Each closure keeps its own copy of one caption and renders the slide only when main
        // calls it.
        registry().push_back(
            {"resources", "SoundSettings1_" + language + ".jpg", [first] { return firstSlide(first); }});
        registry().push_back(
            {"resources", "SoundSettings2_" + language + ".jpg", [second] { return secondSlide(second); }});
    }
}

// Runs during static initialisation, before main, so every entry is in the registry when main
// reads it; registry() is a function-local static, so it exists whichever file initialises first.
const bool registered = [] {
    registerFigure();
    registerVolumeIcons();
    registerSoundsAndSlides();
    return true;
}();

} // namespace
