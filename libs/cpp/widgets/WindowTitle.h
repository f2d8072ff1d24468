#pragma once

#include <QFrame>
#include <QPoint>

class QLayout;
class QMenu;
class QMouseEvent;
class QPushButton;

namespace QMWidgets {

// A title bar of the window's own, for a window without the system's
// frame: dragging it reports where the window should go, so that the
// grabbed point stays under the cursor, and its close button asks to close.
class WindowTitle : public QFrame
{
    Q_OBJECT
public:
    explicit WindowTitle(QWidget* parent = nullptr);

    // Installs the owner's tools at the start of the bar.
    void setToolsLayout(QLayout* layout);
    bool isMenuOpen() const { return m_menuOpen; }
    QMenu* actionsMenu() const { return m_actionsMenu; }

signals:
    void changePosition(const QPoint& position);
    void closeWindow();

public slots:
    void slotMenuAboutToShow();
    void slotMenuAboutToHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QFrame* m_titleBar;
    QWidget* m_toolsWidget;
    QPushButton* m_hundredPercentButton;
    QPushButton* m_optimizeButton;
    QPushButton* m_closeButton;
    QPushButton* m_actionsButton;
    QMenu* m_actionsMenu;
    QPoint m_pressOffset;
    bool m_menuOpen = false;
};

} // namespace QMWidgets
