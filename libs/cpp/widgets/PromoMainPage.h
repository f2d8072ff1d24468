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
    void setHideOnClose(bool hide) { hideOnClose_ = hide; }
    void setHideOnClick(bool hide) { hideOnClick_ = hide; }
    void hideCloseButton();

    QAction* currentAd() const { return current_; }
    QPushButton* closeButton() const { return closeButton_; }
    QTimer* rotationTimer() const { return timer_; }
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
    QPointer<PromoMenuBar> source_;
    QPointer<QAction> current_;
    QTimer* timer_;
    int adsLimit_ = 10;
    bool hideOnClick_ = false;
    QPushButton* closeButton_;
    bool hideOnClose_ = false;
    QRandomGenerator random_;
};

// The frame of every main page: it owns the page's menu bar and, on
// request, a banner. The deriving page lays both out.
class PromoMainPage : public QFrame
{
    Q_OBJECT
public:
    explicit PromoMainPage(QWidget* parent = nullptr, bool quitViaSignal = false);
    ~PromoMainPage() override;

    PromoMenuBar* promoMenuBar() const { return menuBar_; }
    PromoAdsBar* adsBar();

signals:
    void quitApp();

public slots:
    virtual void slotAdClicked() {}

private:
    QPointer<PromoMenuBar> menuBar_;
    PromoAdsBar* adsBar_ = nullptr;
};

} // namespace QMWidgets
