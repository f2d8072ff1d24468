/*
 * Runs a rotating banner fed by a PromoMenuBar's More menu, and the base page that owns that bar.
 * On each show the banner reseeds its generator, picks an entry at once and starts its timer. Each
 * tick picks again among the captioned candidates, and a click triggers the current entry. The
 * page creates its bar without a parent, forwards its quit request and builds the banner only when
 * first asked.
 */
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
    , m_source(source)
{
    setObjectName("AdsBar");
    setCursor(Qt::PointingHandCursor);

    m_closeButton = new QPushButton;
    m_closeButton->setObjectName("AdsBarCloseButton");
    m_closeButton->setFlat(true);
    m_closeButton->setToolTip(tr("Close the banner"));
    connect(m_closeButton, &QPushButton::clicked, this, &PromoAdsBar::slotCloseClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addStretch(1);
    layout->addWidget(m_closeButton);

    m_timer = new QTimer(this);
    m_timer->setInterval(25000);
    connect(m_timer, &QTimer::timeout, this, &PromoAdsBar::slotInsertAd);
}

void PromoAdsBar::setInterval(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

void PromoAdsBar::setAdsLimit(int limit)
{
    m_adsLimit = limit;
}

void PromoAdsBar::hideCloseButton()
{
    m_closeButton->hide();
}

void PromoAdsBar::slotInsertAd()
{
    if (!m_source)
        return;
    const QList<QAction*> actions = m_source->moreMenuActions();
    const int count = actions.size();
    // The last menu entry is never a candidate. With 15 entries and the default limit 10 the first
    // 10 are; with 5 entries, the first 4; a limit of 0 or less means all but the last. An empty
    // menu gives -1 and the loop does not run.
    const int candidates = (m_adsLimit > 0 && m_adsLimit < count - 1) ? m_adsLimit : count - 1;
    // Only entries with a caption can be shown; separators have none. When
    // no candidate has one, the current entry stays.
    QList<QAction*> shown;
    for (int i = 0; i < candidates; ++i)
        if (!actions.at(i)->text().isEmpty())
            shown.append(actions.at(i));
    if (shown.isEmpty())
        return;
    m_current = shown.at(int(m_random.bounded(quint32(shown.size()))));
    repaint();
}

void PromoAdsBar::slotCloseClicked()
{
    if (m_hideOnClose)
        hide();
    emit closeClicked();
}

QRect PromoAdsBar::textRect() const
{
    const int h = height();
    const int w = width();
    // The caption starts past the h×h icon, and with the close button visible the right end leaves
    // 26 px for it; for h = 30, w = 400 this is (40, 0)–(374, 29), otherwise (42, 0)–(387, 29).
    if (m_closeButton->isVisibleTo(this))
        return QRect(QPoint(h + 10, 0), QPoint(w - 26, h - 1));
    return QRect(QPoint(h + 12, 0), QPoint(w - 13, h - 1));
}

QString PromoAdsBar::caption() const
{
    if (!m_current)
        return QString();
    // A doubled ampersand in a menu caption stands for one literal ampersand, so it is undone
    // here.
    return m_current->text().replace("&&", "&") + "!";
}

void PromoAdsBar::paintEvent(QPaintEvent* event)
{
    if (m_current) {
        QPainter painter(this);
        const int h = height();
        // The pixmap is requested at device pixels and drawn into h×h logical pixels; the ratio is
        // truncated, so 1.5 becomes 1.
        const int ratio = int(App::devicePixelRatio());
        const QPixmap icon = m_current->icon().pixmap(QSize(h * ratio, h * ratio), QIcon::Normal, QIcon::Off);
        painter.drawPixmap(QRect(0, 0, h, h), icon);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(textRect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, caption());
    }
    QFrame::paintEvent(event);
}

void PromoAdsBar::showEvent(QShowEvent* event)
{
    m_random.seed(quint32(QTime::currentTime().msec()));
    // Picking before the timer starts keeps the banner from staying empty for the first interval.
    slotInsertAd();
    m_timer->start();
    QWidget::showEvent(event);
}

void PromoAdsBar::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // A banner without an entry has nothing to open and reports no click.
    if (!m_current)
        return;
    m_current->activate(QAction::Trigger);
    emit adClicked();
    if (m_hideOnClick)
        hide();
}

// ---- PromoMainPage ----------------------------------------------------------

PromoMainPage::PromoMainPage(QWidget* parent, bool quitViaSignal)
    : QFrame(parent)
    , m_menuBar(new PromoMenuBar(nullptr, quitViaSignal))
{
    connect(m_menuBar, &PromoMenuBar::quitApp, this, &PromoMainPage::quitApp);
}

PromoMainPage::~PromoMainPage()
{
    // A page that never laid its bar out still owns it.
    if (m_menuBar && !m_menuBar->parent())
        delete m_menuBar;
}

PromoAdsBar* PromoMainPage::adsBar()
{
    // Later calls return the same banner, parented to this page, whose clicks reach the virtual
    // slotAdClicked.
    if (!m_adsBar) {
        m_adsBar = new PromoAdsBar(this, m_menuBar);
        connect(m_adsBar, &PromoAdsBar::adClicked, this, &PromoMainPage::slotAdClicked);
    }
    return m_adsBar;
}

} // namespace QMWidgets
