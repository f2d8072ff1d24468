#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace QMMusic {

class TunersCommonPanel;

// The instrument chooser: the common bar (whose A4 and repeat choices it
// passes on) above a grid of instrument buttons with their names.
class TunersExplorer : public QFrame
{
    Q_OBJECT
public:
    explicit TunersExplorer(QWidget* parent = nullptr);

    TunersCommonPanel* commonPanel() const { return m_commonPanel; }
    // The promotion button: made and connected, but placed nowhere.
    QPushButton* promotionButton() const { return m_promotionButton; }

signals:
    void showViolin();
    void showViola();
    void showCello();
    void showDoubleBass();
    void showGuitar();
    void showBassGuitar();
    void showUkulele();
    void showBanjo();
    void showMandolin();
    void showBalalaika();
    void showDombra();
    void showMore();
    void repeatModeChangedTo(bool on);
    void a4pitchChanged(int hz);

public slots:
    void slotUpdateVisability();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_mandolinLabel;
    QLabel* m_balalaikaLabel;
    QLabel* m_dombraLabel;
    QLabel* m_altMandolinLabel;
    QLabel* m_altBalalaikaLabel;
    QLabel* m_altDombraLabel;
    QPushButton* m_mandolinButton;
    QPushButton* m_balalaikaButton;
    QPushButton* m_dombraButton;
    QPushButton* m_altMandolinButton;
    QPushButton* m_altBalalaikaButton;
    QPushButton* m_altDombraButton;
    TunersCommonPanel* m_commonPanel;
    QPushButton* m_promotionButton;
};

} // namespace QMMusic
