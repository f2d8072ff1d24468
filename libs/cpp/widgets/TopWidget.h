/*
 * Declares the parts of a frameless window. A title label drags its parent window and keeps a
 * floating widget placed over itself. An icon label sits in the bar, and a frame arranges both
 * with three title buttons. The frame holds one event loop that exec runs and that accept, reject
 * or an accepted close end.
 */
#pragma once

#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointer>

class QAction;
class QMovie;
class QPushButton;
class QVBoxLayout;

namespace QMWidgets {

// The title bar of a frameless window: dragging it moves the window; it
// may carry a floating widget shown over the bar.
class TitleLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TitleLabel(QWidget* parent = nullptr);
    ~TitleLabel() override;
    void setFloatingWidget(QWidget* widget, const QPoint& offset);
    QWidget* floatingWidget() const { return m_floatingWidget; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Where the press landed in the label, kept for the drag.
    QPoint m_pressPosition;
    QPoint m_floatingOffset;
    // Turns null by itself when the floating widget is deleted elsewhere.
    QPointer<QWidget> m_floatingWidget;
};

class IconLabel : public QLabel
{
    Q_OBJECT
public:
    explicit IconLabel(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A frameless top-level frame with its own title bar that can run modally
// like a dialog (exec: 1 accepted, 0 rejected; Esc rejects).
class TopWidget : public QFrame
{
    Q_OBJECT
public:
    explicit TopWidget(bool withOverWidget = false, QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    void setTitle(const QString& title);
    void setTitleHeight(int height);
    void setIcon(const QPixmap& pixmap);
    void hideCloseButton();
    void hideMaximizeButton();
    void hideMinimizeButton();
    void showCloseButton();
    void showMaximizeButton();
    void showMinimizeButton();
    void setFloatingWidget(QWidget* widget, const QPoint& offset);
    void setTitlePixmap(const QPixmap& pixmap, const QPoint& offset);
    void setTitleMovie(QMovie* movie, const QPoint& offset);
    int exec();

    TitleLabel* titleLabel() const { return m_titleLabel; }
    IconLabel* iconLabel() const { return m_iconLabel; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* maximizeButton() const { return m_maximizeButton; }
    QPushButton* minimizeButton() const { return m_minimizeButton; }

public slots:
    void accept();
    void reject();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Either the frame's own layout or that of the over widget, chosen in the constructor.
    QVBoxLayout* m_contentLayout;
    QPushButton* m_closeButton;
    QPushButton* m_maximizeButton;
    QPushButton* m_minimizeButton;
    TitleLabel* m_titleLabel;
    IconLabel* m_iconLabel;
    // exec returns the code this loop exits with: 1 from accept, 0 from reject or close.
    QEventLoop m_loop;
    QAction* m_escAction = nullptr;
};

} // namespace QMWidgets
