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

void HelpDisplay::setSlidePath(const QString& path)
{
    slidePath_ = path;
    update();
}

QRect HelpDisplay::targetRect(const QSize& display, const QSize& picture, int n, QSize* scaled)
{
    const int w = display.width();
    const int h = display.height();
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
    if (slidePath_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(rect());
    const QImage picture(slidePath_);
    if (picture.isNull())
        return;
    const int n = int(App::devicePixelRatio());
    QSize scaled;
    const QRect target = targetRect(size(), picture.size(), n, &scaled);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, picture.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- view area --------------------------------------------------------------

HelpViewArea::HelpViewArea(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("HelpViewArea");
    slideTimer_ = new QTimer(this);
    slideTimer_->setInterval(5000);
    connect(slideTimer_, &QTimer::timeout, this, &HelpViewArea::slotShowNextSlide);
    mapper_ = new QSignalMapper(this);
    connect(mapper_, &QSignalMapper::mappedString, this, &HelpViewArea::slotShowSlide);
    display_ = new HelpDisplay;
    if (App::isSmallScreen())
        display_->setMinimumSize(280, 220);
    else
        display_->setMinimumSize(400, 300);
    buttonGroup_ = new QButtonGroup(this);
    buttonGroup_->setExclusive(true);
    connect(buttonGroup_, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this, &HelpViewArea::slotButtonClicked);

    buttonRow_ = new QHBoxLayout;
    buttonRow_->setContentsMargins(0, 0, 0, 0);
    buttonRow_->setSpacing(3);
    auto* centred = new QHBoxLayout;
    centred->setContentsMargins(0, 0, 0, 0);
    centred->addStretch(1);
    centred->addLayout(buttonRow_);
    centred->addStretch(1);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(6);
    main->addWidget(display_);
    main->addLayout(centred);
}

void HelpViewArea::addSlide(const QString& path)
{
    ++slideCount_;
    auto* button = new QPushButton(QString::number(slideCount_));
    button->setFlat(true);
    button->setFixedSize(18, 18);
    button->setObjectName("HelpSlideButton");
    button->setCheckable(true);
    buttonGroup_->addButton(button);
    buttonRow_->addWidget(button);
    connect(button, &QPushButton::toggled, mapper_, qOverload<>(&QSignalMapper::map));
    connect(button, &QPushButton::clicked, this, &HelpViewArea::slotStopSlideShow);
    mapper_->setMapping(button, path);
}

void HelpViewArea::slotButtonClicked() {}

void HelpViewArea::slotShowSlide(const QString& path)
{
    display_->setSlidePath(path);
    display_->repaint();
}

void HelpViewArea::slotShowNextSlide()
{
    const QList<QAbstractButton*> buttons = buttonGroup_->buttons();
    if (buttons.isEmpty())
        return;
    const int at = buttons.indexOf(buttonGroup_->checkedButton());
    if (at < 0 || at == buttons.size() - 1)
        buttons.first()->setChecked(true);
    else
        buttons.at(at + 1)->setChecked(true);
}

void HelpViewArea::slotStartSlideShow()
{
    const QList<QAbstractButton*> buttons = buttonGroup_->buttons();
    if (!buttonGroup_->checkedButton() && !buttons.isEmpty())
        buttons.first()->setChecked(true);
    slideTimer_->start();
}

void HelpViewArea::slotStopSlideShow()
{
    slideTimer_->stop();
}

// ---- dialog -----------------------------------------------------------------

namespace {

HelpDialog::UrlOpener& opener()
{
    static HelpDialog::UrlOpener function;
    return function;
}

bool openUrl(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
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
    const QString folder = own.contains(language) ? language + "/" : QString();
    return App::siteUrl() + folder + "video.php?view=";
}

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("%1 Introduction").arg(QCoreApplication::applicationName()));
    setObjectName("Dialog");
    auto* close = new QPushButton(tr("&Close"));
    skipButton_ = new QPushButton(tr("&Always skip intro"));
    videoButton_ = new QPushButton(tr("&Watch videos"));
    initPushButton(close);
    initPushButton(skipButton_);
    videoButton_->setFlat(true);
    videoButton_->setObjectName("VideoButton");
    connect(close, &QPushButton::clicked, this, &HelpDialog::slotReject);
    connect(skipButton_, &QPushButton::clicked, this, &HelpDialog::slotNeverShowItAgain);
    connect(videoButton_, &QPushButton::clicked, this, &HelpDialog::slotWatchVideo);
    videoButton_->hide();

    area_ = new HelpViewArea;

    QBoxLayout* row = newButtonBox();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    row->addWidget(videoButton_);
    row->addStretch(1);
    row->addWidget(skipButton_);
    row->addWidget(close);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(6);
    main->addWidget(area_);
    main->addLayout(row);
    close->setFocus(Qt::OtherFocusReason);
}

void HelpDialog::addSlide(const QString& path)
{
    area_->addSlide(path);
}

void HelpDialog::hideSkipButton()
{
    skipHidden_ = true;
}

void HelpDialog::setVideoLink(const QString& link)
{
    if (link.isEmpty() || (App::instance() && App::instance()->noExternalLinks()))
        return;
    videoLink_ = link;
    videoButton_->show();
}

bool HelpDialog::shouldShowAtStart()
{
    return !App::settingsValue("NeverShowItAgain", false).toBool();
}

void HelpDialog::slotReject()
{
    reject();
}

void HelpDialog::slotNeverShowItAgain()
{
    App::setSettingsValue("NeverShowItAgain", true);
    accept();
}

void HelpDialog::slotWatchVideo()
{
    if (videoLink_.isEmpty())
        return;
    if (openUrl(videoLink_))
        return;
    // The video service is out of reach: the same video on the maker's page.
    const QString page = videoPageUrl(App::instance()->language());
    QString link = videoLink_;
    link.replace(QString::fromUtf8(TvConfig::videoShortLinkPrefix), page);
    if (!link.startsWith(page)) {
        link = videoLink_;
        link.replace(QString::fromUtf8(TvConfig::videoWatchPrefix), page);
    }
    if (!openUrl(link))
        App::instance()->slotSupportPage();
}

void HelpDialog::showEvent(QShowEvent* event)
{
    if (skipHidden_)
        skipButton_->hide();
    else
        skipButton_->setVisible(shouldShowAtStart());
    area_->slotStartSlideShow();
    QDialog::showEvent(event);
}

void HelpDialog::hideEvent(QHideEvent* event)
{
    area_->slotStopSlideShow();
    QDialog::hideEvent(event);
}

} // namespace QMWidgets
