/*
 * Lets the user drag a rectangle over a still picture of the desktop. ScreenCropper grabs the
 * desktop in grabScreen, shows it stretched over its frame and tracks the press and drag corners
 * in m_x1 to m_y2. On release it maps them to grab pixels with cropRectangle, closes and emits
 * done with the cut-out, and slotSave can then write that picture as a PNG. ScreenMeasurer reuses
 * the grab, selection and cursor handling but labels the selection with its size. Both take the
 * application override cursor through overrideCursor and give it back through restoreCursor,
 * guarded by one ownership flag.
 */
#include "widgets/ScreenCropper.h"

#include "MTools/Os.h"
#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>

namespace QMWidgets {

namespace {

const QColor selectionPenColor(210, 210, 210, 255);
const QColor selectionBrushColor(10, 10, 80, 100);

QPen selectionPen()
{
    return QPen(selectionPenColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The grab pixels that the frame pixels lo..hi (both included) cover, for a
// frame of frameLength pixels over a grab of grabLength: from
// floor(lo * s) to floor((hi + 1) * s) - 1 with s = grab / frame, computed
// in integers. The marks are kept inside the frame, and the span never
// shrinks below one pixel, so a click always yields a picture.
QPair<int, int> grabSpan(int from, int to, int frameLength, int grabLength)
{
    // Example: a 1000-pixel frame over a 500-pixel grab, with a click at 3, gives lo = hi = 3.
    // Then first = 1500/1000 = 1 and last = max(1, 2000/1000 - 1) = 1, which is one grab pixel. A
    // mark at -5 is clamped to 0.
    const int lo = std::clamp(std::min(from, to), 0, frameLength - 1);
    const int hi = std::clamp(std::max(from, to), 0, frameLength - 1);
    // Widened to 64 bits so that a mark times a large grab length cannot overflow int.
    const qint64 grab = grabLength;
    const int first = int(lo * grab / frameLength);
    const int last = std::max(first, int((hi + 1) * grab / frameLength) - 1);
    return {std::min(first, grabLength - 1), std::min(last, grabLength - 1)};
}

QRect cropRectangle(const QPoint& from, const QPoint& to, const QSize& frame, const QSize& grab)
{
    // An empty frame or grab gives an empty rectangle, which the release turns into a null
    // picture.
    if (frame.isEmpty() || grab.isEmpty())
        return QRect();
    const QPair<int, int> x = grabSpan(from.x(), to.x(), frame.width(), grab.width());
    const QPair<int, int> y = grabSpan(from.y(), to.y(), frame.height(), grab.height());
    return QRect(QPoint(x.first, y.first), QPoint(x.second, y.second));
}

} // namespace

// ---- ScreenCropper ----------------------------------------------------------

ScreenCropper::ScreenCropper(QWidget* parent)
    : QFrame(parent)
{
    auto* close = new QAction(QStringLiteral("Close"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(close);
    // In this order: the frame hides (closed) before escaped is reported.
    connect(close, &QAction::triggered, this, &ScreenCropper::slotClose);
    connect(close, &QAction::triggered, this, &ScreenCropper::escaped);
    // Chosen now, so that the help text names the place from the start and
    // a shot never lands in an unnamed folder.
    chooseSaveLocation();
}

ScreenCropper::~ScreenCropper()
{
    restoreCursor();
}

QString ScreenCropper::helpText() const
{
    return tr("Select the area you want to crop.\nThe image file will be saved %1\n"
              "Hold [ALT] to go, after screenshot is done, to its location\nPress [A] to see about dialog\n"
              "Press [ESC] to cancel this operation")
        .arg(m_locationPhrase);
}

QString ScreenCropper::shortHelpText() const
{
    return tr("Select the area you want to crop. \n(to cancel this operation press ESC button)");
}

void ScreenCropper::chooseSaveLocation()
{
    // value(0) gives an empty string when no desktop path exists. The desktop is used only if it
    // is a readable folder, then the first home location, then QDir::homePath.
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    const QFileInfo info(desktop);
    if (!desktop.isEmpty() && info.isDir() && info.isReadable()) {
        m_saveFolder = desktop;
        m_locationPhrase = tr("on Desktop");
        return;
    }
    m_saveFolder = QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0);
    if (m_saveFolder.isEmpty())
        m_saveFolder = QDir::homePath();
    m_locationPhrase = tr("in Home Location");
}

void ScreenCropper::showPerMode()
{
    // 0 shows full screen, 1 maximized, and any other value a normal window.
    if (m_showMode == 0)
        showFullScreen();
    else if (m_showMode == 1)
        showMaximized();
    else
        show();
}

void ScreenCropper::grabScreen()
{
    m_selecting = false;
    m_grab = grabDesktop();
    showPerMode();
    raise();
    activateWindow();
    m_displayed = m_grab;
    repaint();
    setFocus(Qt::OtherFocusReason);
    setCursor(Qt::CrossCursor);
    overrideCursor(Qt::CrossCursor);
}

void ScreenCropper::slotClose()
{
    restoreCursor();
    m_selecting = false;
    showPerMode();
    hide();
    emit closed();
}

void ScreenCropper::slotSave()
{
    if (m_saveFolder.isEmpty())
        chooseSaveLocation();
    const QString stem = m_saveFolder + QStringLiteral("/ScreenShot_")
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    // Several shots within one second get numbered names; none replaces
    // another.
    QString path = stem + QStringLiteral(".png");
    // Example: if ScreenShot_<time>.png exists, the next names tried are _2.png, _3.png and so on.
    // The symlink test also catches broken links, which exists() reports as missing.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".png");

    // QSaveFile writes to a temporary file that only commit() puts in place, so a failed write
    // leaves no partial image. Every failure returns without emitting saved().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    if (!m_cropped.save(&file, "PNG", -1)) {
        file.cancelWriting();
        return;
    }
    if (!file.commit())
        return;
    if (m_showInFileManager)
        Os::showInFileManager(path);
    emit saved();
}

void ScreenCropper::overrideCursor(Qt::CursorShape shape)
{
    // At most one override is pushed while the flag is set, so restoreCursor pops exactly the one
    // this object added.
    if (m_ownsOverrideCursor) {
        QGuiApplication::changeOverrideCursor(QCursor(shape));
        return;
    }
    QGuiApplication::setOverrideCursor(QCursor(shape));
    m_ownsOverrideCursor = true;
}

void ScreenCropper::restoreCursor()
{
    if (!m_ownsOverrideCursor)
        return;
    // The flag is cleared first, so repeated calls from hideEvent, slotClose and the destructor
    // restore only once.
    m_ownsOverrideCursor = false;
    QGuiApplication::restoreOverrideCursor();
}

void ScreenCropper::mousePressEvent(QMouseEvent* event)
{
    // A press starts a selection of a single point at the press position.
    m_x1 = m_x2 = event->pos().x();
    m_y1 = m_y2 = event->pos().y();
    m_selecting = true;
    QWidget::mousePressEvent(event);
    repaint();
}

void ScreenCropper::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    m_x2 = event->pos().x();
    m_y2 = event->pos().y();
    repaint();
}

void ScreenCropper::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->modifiers() & Qt::AltModifier)
        m_showInFileManager = true;
    QWidget::mouseReleaseEvent(event);
    // Example: a 1920x1080 frame over a 3840x2160 grab, with a drag from (100,50) to (199,149),
    // gives grab pixels 200 to 399 by 100 to 299. That is a 200x200 picture.
    const QRect area = cropRectangle(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2), size(), m_grab.size());
    m_cropped = area.isEmpty() ? QPixmap() : m_grab.copy(area);
    // The frame closes before done is emitted, so listeners find it hidden and the cursor
    // restored. done carries a null picture when the area is empty.
    slotClose();
    emit done(m_cropped);
    emit done();
}

void ScreenCropper::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    // The key is only noted here, and it takes effect at the next release.
    if (event->key() == Qt::Key_Return) {
        m_showInFileManager = true;
    } else if (event->key() == Qt::Key_A) {
        if (App* app = App::instance())
            app->slotAbout();
    }
}

void ScreenCropper::paintHelpBox(QPainter& painter, int pixelSize, int marginX, int marginY) const
{
    QFont boxFont = font();
    boxFont.setPixelSize(pixelSize);
    painter.setFont(boxFont);
    painter.setPen(QPen(QColor(200, 200, 200, 255), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(QColor(0, 0, 0, 180));
    const QRect box = rect().adjusted(marginX, marginY, -marginX, -marginY);
    painter.drawRoundedRect(box, 5, 20, Qt::RelativeSize);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, m_helpText.isEmpty() ? helpText() : m_helpText);
}

void ScreenCropper::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 255, 255, 128), 7, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::black);
    // Black goes down first so a null picture leaves a black frame. The picture is stretched over
    // the whole frame, and a 7-pixel half-white border is drawn over it.
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(QRect(0, 0, w, h), m_displayed);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
    if (m_selecting) {
        painter.setPen(selectionPen());
        painter.setBrush(selectionBrushColor);
        painter.drawRect(QRect(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2)).normalized());
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    // On a 1920x1080 frame the margins are 518 and 432, leaving a centred 884x216 box.
    paintHelpBox(painter, 20, int(w / 3.7), int(h / 2.5));
}

void ScreenCropper::resizeEvent(QResizeEvent* event)
{
    m_displayed = m_grab;
    QFrame::resizeEvent(event);
}

void ScreenCropper::closeEvent(QCloseEvent* event)
{
    // The window's own close button only hides the frame; it stays ready
    // for the next grab.
    event->ignore();
    hide();
}

void ScreenCropper::hideEvent(QHideEvent* event)
{
    // Every way of hiding, including closeEvent and slotClose, gives the override cursor back.
    restoreCursor();
    QFrame::hideEvent(event);
}

void ScreenCropper::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // The location is picked again so the translated location phrase follows the new language.
    if (event->type() == QEvent::LanguageChange)
        chooseSaveLocation();
}

// ---- ScreenMeasurer ---------------------------------------------------------

ScreenMeasurer::ScreenMeasurer(QWidget* parent)
    : ScreenCropper(parent)
{
}

// Does nothing, so the measurer keeps the folder and phrase chosen while its cropper part was
// built.
void ScreenMeasurer::chooseSaveLocation()
{
}

QString ScreenMeasurer::sizeText() const
{
    // Both corners count. With m_measureScale 1 and a screen scale factor of 2, a drag from x 0 to
    // 99 reads as 50, cut to an int.
    const int w = std::abs(m_x2 - m_x1) + 1;
    const int h = std::abs(m_y2 - m_y1) + 1;
    const double k = m_measureScale / Os::screenScaleFactor();
    return QStringLiteral("%1x%2").arg(int(w * k)).arg(int(h * k));
}

void ScreenMeasurer::grabScreen()
{
    // Unlike the cropper, this neither shows nor raises the frame nor sets m_displayed, and it
    // reports done right after the grab.
    m_selecting = false;
    m_grab = grabDesktop();
    emit done();
    repaint();
    setFocus(Qt::OtherFocusReason);
    setCursor(Qt::CrossCursor);
    overrideCursor(Qt::CrossCursor);
}

void ScreenMeasurer::slotClose()
{
    restoreCursor();
    showNormal();
    hide();
    emit doQuit();
}

void ScreenMeasurer::mouseMoveEvent(QMouseEvent* event)
{
    // The second corner follows the pointer only between press and release.
    if (m_selecting) {
        m_x2 = event->pos().x();
        m_y2 = event->pos().y();
        repaint();
    }
    QWidget::mouseMoveEvent(event);
}

void ScreenMeasurer::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_selecting = false;
}

void ScreenMeasurer::enterEvent(QEvent* event)
{
    overrideCursor(Qt::CrossCursor);
    ScreenCropper::enterEvent(event);
}

void ScreenMeasurer::leaveEvent(QEvent* event)
{
    restoreCursor();
    ScreenCropper::leaveEvent(event);
}

void ScreenMeasurer::changeEvent(QEvent* event)
{
    // The frame's own handling only: a ruler saves nothing, so it keeps
    // the place it was given.
    QFrame::changeEvent(event);
}

void ScreenMeasurer::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), QColor(71, 71, 71, 255));
    // The picture is centred at its own size on a grey background, not stretched.
    painter.drawPixmap((w - m_displayed.width()) / 2, (h - m_displayed.height()) / 2, m_displayed);
    if (!m_selecting) {
        paintHelpBox(painter, 24, int(w / 3.5), int(h / 2.5));
        return;
    }

    painter.setPen(selectionPen());
    painter.setBrush(selectionBrushColor);
    const QRect selection = QRect(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2)).normalized();
    painter.drawRect(selection);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // The label scales with the selection; sizes below one point would
    // fall back to the default size, so they stay at one.
    const int selectionWidth = std::abs(m_x2 - m_x1) + 1;
    const int selectionHeight = std::abs(m_y2 - m_y1) + 1;
    // Example: a 90-pixel-wide selection asks for 20 points. If the selection is only 15 pixels
    // tall and shorter than that font, 10 points are used instead.
    QFont labelFont(QStringLiteral("Times"), std::max(1, int(selectionWidth / 4.5)), 75, false);
    if (selectionHeight < QFontMetrics(labelFont).height())
        labelFont = QFont(QStringLiteral("Times"), std::max(1, int(selectionHeight / 1.5)), 75, false);
    const QString label = sizeText();

    if (QFontMetrics(labelFont).height() <= 8) {
        // Too small to read inside: a tag above the selection's first corner.
        const QFont tagFont(QStringLiteral("Times"), 13, 75, false);
        const QFontMetrics metrics(tagFont);
        const int tw = metrics.horizontalAdvance(label);
        const int th = metrics.height();
        painter.setPen(Qt::NoPen);
        // The tag's background runs from 2 pixels left of the press point to just past the text,
        // and ends on the press point's row.
        painter.fillRect(QRect(QPoint(m_x1 - 2, m_y1 - th - 3), QPoint(m_x1 + tw + 1, m_y1)), selectionBrushColor);
        painter.setPen(selectionPen());
        painter.setFont(tagFont);
        painter.drawText(QPoint(m_x1, m_y1 - 3), label);
        return;
    }
    painter.setFont(labelFont);
    painter.setPen(selectionPen());
    painter.drawText(selection, Qt::AlignCenter, label);
}

} // namespace QMWidgets
