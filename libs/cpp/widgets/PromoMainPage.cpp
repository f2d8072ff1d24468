#include "widgets/PromoMainPage.h"

#include "widgets/App.h"
#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTime>
#include <QTimer>

namespace QMWidgets {

// ---- PromoAdsBar ------------------------------------------------------------

PromoAdsBar::PromoAdsBar(QWidget* parent, PromoMenuBar* source)
    : QFrame(parent)
    , source_(source)
{
    setObjectName("AdsBar");
    setCursor(Qt::PointingHandCursor);

    closeButton_ = new QPushButton;
    closeButton_->setObjectName("AdsBarCloseButton");
    closeButton_->setFlat(true);
    closeButton_->setToolTip(tr("Close the banner"));
    connect(closeButton_, &QPushButton::clicked, this, &PromoAdsBar::slotCloseClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addStretch(1);
    layout->addWidget(closeButton_);

    timer_ = new QTimer(this);
    timer_->setInterval(25000);
    connect(timer_, &QTimer::timeout, this, &PromoAdsBar::slotInsertAd);
}

void PromoAdsBar::setInterval(int milliseconds)
{
    timer_->setInterval(milliseconds);
}

void PromoAdsBar::setAdsLimit(int limit)
{
    adsLimit_ = limit;
}

void PromoAdsBar::hideCloseButton()
{
    closeButton_->hide();
}

void PromoAdsBar::slotInsertAd()
{
    if (!source_)
        return;
    const QList<QAction*> actions = source_->moreMenuActions();
    const int count = actions.size();
    const int candidates = (adsLimit_ > 0 && adsLimit_ < count - 1) ? adsLimit_ : count - 1;
    // Only entries with a caption can be shown; separators have none. When
    // no candidate has one, the current entry stays.
    QList<QAction*> shown;
    for (int i = 0; i < candidates; ++i)
        if (!actions.at(i)->text().isEmpty())
            shown.append(actions.at(i));
    if (shown.isEmpty())
        return;
    current_ = shown.at(int(random_.bounded(quint32(shown.size()))));
    repaint();
}

void PromoAdsBar::slotCloseClicked()
{
    if (hideOnClose_)
        hide();
    emit closeClicked();
}

QRect PromoAdsBar::textRect() const
{
    const int h = height();
    const int w = width();
    if (closeButton_->isVisibleTo(this))
        return QRect(QPoint(h + 10, 0), QPoint(w - 26, h - 1));
    return QRect(QPoint(h + 12, 0), QPoint(w - 13, h - 1));
}

QString PromoAdsBar::caption() const
{
    if (!current_)
        return QString();
    return current_->text().replace("&&", "&") + "!";
}

void PromoAdsBar::paintEvent(QPaintEvent* event)
{
    if (current_) {
        QPainter painter(this);
        const int h = height();
        const int ratio = int(App::devicePixelRatio());
        const QPixmap icon = current_->icon().pixmap(QSize(h * ratio, h * ratio), QIcon::Normal, QIcon::Off);
        painter.drawPixmap(QRect(0, 0, h, h), icon);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(textRect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, caption());
    }
    QFrame::paintEvent(event);
}

void PromoAdsBar::showEvent(QShowEvent* event)
{
    random_.seed(quint32(QTime::currentTime().msec()));
    slotInsertAd();
    timer_->start();
    QWidget::showEvent(event);
}

void PromoAdsBar::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // A banner without an entry has nothing to open and reports no click.
    if (!current_)
        return;
    current_->activate(QAction::Trigger);
    emit adClicked();
    if (hideOnClick_)
        hide();
}

// ---- PromoMainPage ----------------------------------------------------------

PromoMainPage::PromoMainPage(QWidget* parent, bool quitViaSignal)
    : QFrame(parent)
    , menuBar_(new PromoMenuBar(nullptr, quitViaSignal))
{
    connect(menuBar_, &PromoMenuBar::quitApp, this, &PromoMainPage::quitApp);
}

PromoMainPage::~PromoMainPage()
{
    // A page that never laid its bar out still owns it.
    if (menuBar_ && !menuBar_->parent())
        delete menuBar_;
}

PromoAdsBar* PromoMainPage::adsBar()
{
    if (!adsBar_) {
        adsBar_ = new PromoAdsBar(this, menuBar_);
        connect(adsBar_, &PromoAdsBar::adClicked, this, &PromoMainPage::slotAdClicked);
    }
    return adsBar_;
}

} // namespace QMWidgets
