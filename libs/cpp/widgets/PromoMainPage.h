#pragma once

#include "widgets/PromoMenuBar.h"

#include <QAction>
#include <QFrame>
#include <QPointer>
#include <QRandomGenerator>
#include <QRect>

class QPushButton;
class QTimer;

namespace QMWidgets {

// A banner that shows one entry of the bar's More menu at a time (icon and
// caption), changes it on a timer and opens it when clicked.
class PromoAdsBar : public QFrame
{
    Q_OBJECT
public:
    PromoAdsBar(QWidget* parent, PromoMenuBar* source);

    void setInterval(int milliseconds);
    void setAdsLimit(int limit);
    void setHideOnClose(bool hide) { m_hideOnClose = hide; }
    void setHideOnClick(bool hide) { m_hideOnClick = hide; }
    void hideCloseButton();

    QAction* currentAd() const { return m_current; }
    QPushButton* closeButton() const { return m_closeButton; }
    QTimer* rotationTimer() const { return m_timer; }
    // Where the caption goes, and the caption as painted.
    QRect textRect() const;
    QString caption() const;

signals:
    void adClicked();
    void closeClicked();

public slots:
    void slotInsertAd();
    void slotCloseClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPointer<PromoMenuBar> m_source;
    QPointer<QAction> m_current;
    QTimer* m_timer;
    int m_adsLimit = 10;
    bool m_hideOnClick = false;
    QPushButton* m_closeButton;
    bool m_hideOnClose = false;
    QRandomGenerator m_random;
};

// The frame of every main page: it owns the page's menu bar and, on
// request, a banner. The deriving page lays both out.
class PromoMainPage : public QFrame
{
    Q_OBJECT
public:
    explicit PromoMainPage(QWidget* parent = nullptr, bool quitViaSignal = false);
    ~PromoMainPage() override;

    PromoMenuBar* promoMenuBar() const { return m_menuBar; }
    PromoAdsBar* adsBar();

signals:
    void quitApp();

public slots:
    virtual void slotAdClicked() {}

private:
    QPointer<PromoMenuBar> m_menuBar;
    PromoAdsBar* m_adsBar = nullptr;
};

} // namespace QMWidgets
