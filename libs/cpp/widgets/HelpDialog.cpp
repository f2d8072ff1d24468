// The introduction slide show.
#include "widgets/HelpDialog.h"

#include "config/ServiceConfig.h"
#include "widgets/App.h"
#include "widgets/DialogKit.h"
#include "widgets/KitHelpers.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalMapper>
#include <QTimer>
#include <QUrl>

namespace QMWidgets {

// ---- display --------------------------------------------------------------

HelpDisplay::HelpDisplay(QWidget* parent)
    : QFrame(parent)
{
}

// Only the path is kept. paintEvent reads the file again on every paint, and update() only
// schedules that paint.
void HelpDisplay::setSlidePath(const QString& path)
{
    m_slidePath = path;
    update();
}

// Fits the picture into n times the display while keeping its shape, then divides by n to get the
// on-screen size, which is centred. Example: display 400x300, picture 1600x900, n 2: the fit into
// 800x600 gives 800x450, so the rect is 400x225 at (0, 37), and *scaled gets 800x450.
QRect HelpDisplay::targetRect(const QSize& display, const QSize& picture, int n, QSize* scaled)
{
    const int w = display.width();
    const int h = display.height();
    // A ratio of 0 or below counts as 1, so the division below never divides by zero.
    if (n < 2)
        n = 1;
    const QSize s = picture.scaled(n * w, n * h, Qt::KeepAspectRatio);
    if (scaled)
        *scaled = s;
    const int pw = s.width() / n;
    const int ph = s.height() / n;
    return QRect((w - pw) / 2, (h - ph) / 2, pw, ph);
}

void HelpDisplay::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    // With no path set, only the frame itself is drawn.
    if (m_slidePath.isEmpty())
        return;
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The black fill comes before loading, so an unreadable file leaves a black area rather than
    // the old picture.
    p.drawRect(rect());
    const QImage picture(m_slidePath);
    if (picture.isNull())
        return;
    // The pixel ratio is truncated to an integer, so a ratio of 1.5 counts as 1.
    const int n = int(App::devicePixelRatio());
    QSize scaled;
    const QRect target = targetRect(size(), picture.size(), n, &scaled);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is scaled to the device-pixel size and then drawn into the smaller logical rect,
    // so on a ratio-2 screen the picture keeps full detail.
    p.drawImage(target, picture.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- view area --------------------------------------------------------------

HelpViewArea::HelpViewArea(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("HelpViewArea");
    m_slideTimer = new QTimer(this);
    // Each timeout checks the next slide's button, which in turn changes the picture.
    m_slideTimer->setInterval(5000);
    connect(m_slideTimer, &QTimer::timeout, this, &HelpViewArea::slotShowNextSlide);
    m_mapper = new QSignalMapper(this);
    // The mapper turns a button's signal into that button's slide path and hands it to
    // slotShowSlide.
    connect(m_mapper, &QSignalMapper::mappedString, this, &HelpViewArea::slotShowSlide);
    m_display = new HelpDisplay;
    if (App::isSmallScreen())
        m_display->setMinimumSize(280, 220);
    else
        m_display->setMinimumSize(400, 300);
    m_buttonGroup = new QButtonGroup(this);
    // Exclusive, so at most one slide button is checked at a time.
    m_buttonGroup->setExclusive(true);
    connect(m_buttonGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &HelpViewArea::slotButtonClicked);

    m_buttonRow = new QHBoxLayout;
    m_buttonRow->setContentsMargins(0, 0, 0, 0);
    m_buttonRow->setSpacing(3);
    // Stretches on both sides keep the button row centred under the display.
    auto* centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    centred->addLayout(m_buttonRow);
    centred->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(6);
    main->addWidget(m_display);
    main->addLayout(centred);
}

void HelpViewArea::addSlide(const QString& path)
{
    // Numbering starts at 1, so the first slide's button reads "1".
    ++m_slideCount;
    auto* button = new QPushButton(QString::number(m_slideCount));
    button->setFlat(true);
    button->setFixedSize(18, 18);
    button->setObjectName("HelpSlideButton");
    button->setCheckable(true);
    m_buttonGroup->addButton(button);
    m_buttonRow->addWidget(button);
    // The button is tied to toggled rather than clicked, so a setChecked call from the timer
    // changes the picture as well.
    connect(button, &QPushButton::toggled, m_mapper, qOverload<>(&QSignalMapper::map));
    // Only a user click stops the show. setChecked from the timer emits no clicked signal, so it
    // does not stop it.
    connect(button, &QPushButton::clicked, this, &HelpViewArea::slotStopSlideShow);
    m_mapper->setMapping(button, path);
}

void HelpViewArea::slotButtonClicked() {}

void HelpViewArea::slotShowSlide(const QString& path)
{
    m_display->setSlidePath(path);
    // repaint paints at once instead of waiting for the update queued by setSlidePath.
    m_display->repaint();
}

void HelpViewArea::slotShowNextSlide()
{
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    if (buttons.isEmpty())
        return;
    const int at = buttons.indexOf(m_buttonGroup->checkedButton());
    // No checked button (index -1) or the last one wraps to the first. With three slides and the
    // third checked, the first is next.
    if (at < 0 || at == buttons.size() - 1)
        buttons.first()->setChecked(true);
    else
        buttons.at(at + 1)->setChecked(true);
}

void HelpViewArea::slotStartSlideShow()
{
    const QList<QAbstractButton*> buttons = m_buttonGroup->buttons();
    // Checking the first slide when none is checked shows a picture at once rather than after five
    // seconds.
    if (!m_buttonGroup->checkedButton() && !buttons.isEmpty())
        buttons.first()->setChecked(true);
    // Starting a running timer restarts its interval.
    m_slideTimer->start();
}

void HelpViewArea::slotStopSlideShow()
{
    m_slideTimer->stop();
}

// ---- dialog -----------------------------------------------------------------

namespace {

HelpDialog::UrlOpener& opener()
{
    // A single function-local opener is shared by all dialogs. It stays empty until setUrlOpener
    // fills it.
    static HelpDialog::UrlOpener function;
    return function;
}

bool openUrl(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    // An empty std::function tests false, so the desktop handler is used.
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

} // namespace

void HelpDialog::setUrlOpener(UrlOpener function)
{
    opener() = std::move(function);
}

QString HelpDialog::videoPageUrl(const QString& language)
{
    static const QStringList own = {"de", "ru", "fr", "it", "nl"};
    // Only these exact codes get their own folder. "de" gives siteUrl + "de/video.php?view=",
    // while "en" or "de_DE" give siteUrl + "video.php?view=".
    const QString folder = own.contains(language) ? language + "/" : QString();
    return App::siteUrl() + folder + "video.php?view=";
}

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("%1 Introduction").arg(QCoreApplication::applicationName()));
    setObjectName("Dialog");
    auto* close = new QPushButton(tr("&Close"));
    m_skipButton = new QPushButton(tr("&Always skip intro"));
    m_videoButton = new QPushButton(tr("&Watch videos"));
    initPushButton(close);
    initPushButton(m_skipButton);
    m_videoButton->setFlat(true);
    m_videoButton->setObjectName("VideoButton");
    connect(close, &QPushButton::clicked, this, &HelpDialog::slotReject);
    connect(m_skipButton, &QPushButton::clicked, this, &HelpDialog::slotNeverShowItAgain);
    connect(m_videoButton, &QPushButton::clicked, this, &HelpDialog::slotWatchVideo);
    // The video button stays hidden until setVideoLink accepts a link.
    m_videoButton->hide();

    m_area = new HelpViewArea;

    QBoxLayout* row = newButtonBox();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(m_videoButton);
    row->addStretch(1);
    row->addWidget(m_skipButton);
    row->addWidget(close);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(6);
    main->addWidget(m_area);
    main->addLayout(row);
    close->setFocus(Qt::OtherFocusReason);
}

void HelpDialog::addSlide(const QString& path)
{
    m_area->addSlide(path);
}

void HelpDialog::hideSkipButton()
{
    // Only a flag is set here; the button's visibility is settled in showEvent.
    m_skipHidden = true;
}

void HelpDialog::setVideoLink(const QString& link)
{
    // An empty link, or an app that forbids external links, leaves the button hidden and any
    // earlier link in place. A missing App instance does not block the link.
    if (link.isEmpty() || (App::instance() && App::instance()->noExternalLinks()))
        return;
    m_videoLink = link;
    m_videoButton->show();
}

bool HelpDialog::shouldShowAtStart()
{
    // The stored flag defaults to false, so the intro shows until the user asks to skip it.
    return !App::settingsValue("NeverShowItAgain", false).toBool();
}

void HelpDialog::slotReject()
{
    reject();
}

void HelpDialog::slotNeverShowItAgain()
{
    App::setSettingsValue("NeverShowItAgain", true);
    // Accept, where Close rejects, so a caller can tell a skip from a plain close.
    accept();
}

void HelpDialog::slotWatchVideo()
{
    if (m_videoLink.isEmpty())
        return;
    if (openUrl(m_videoLink))
        return;
    // The video service is out of reach: the same video on the maker's page.
    const QString page = videoPageUrl(App::instance()->language());
    QString link = m_videoLink;
    // The short-link prefix is swapped for the page first. If the result does not start with the
    // page, that prefix was not at the start, so the watch prefix is tried on the untouched link.
    link.replace(QString::fromUtf8(TvConfig::videoShortLinkPrefix), page);
    if (!link.startsWith(page)) {
        link = m_videoLink;
        link.replace(QString::fromUtf8(TvConfig::videoWatchPrefix), page);
    }
    // When the page cannot be opened either, the support page is the last resort.
    if (!openUrl(link))
        App::instance()->slotSupportPage();
}

void HelpDialog::showEvent(QShowEvent* event)
{
    if (m_skipHidden)
        m_skipButton->hide();
    else
        m_skipButton->setVisible(shouldShowAtStart());
    // The slide show runs only while the dialog is visible; hideEvent stops it again.
    m_area->slotStartSlideShow();
    QDialog::showEvent(event);
}

void HelpDialog::hideEvent(QHideEvent* event)
{
    m_area->slotStopSlideShow();
    QDialog::hideEvent(event);
}

} // namespace QMWidgets
