#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QAbstractAnimation;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSpinBox;

namespace QMWidgets {

void setObjectNameAndToolTip(QWidget* widget, const QString& objectName, const QString& toolTip);
// The standard button of every dialog.
void initPushButton(QPushButton* button);
void setFlatSquareButton(QPushButton* button);
// Window opacity from the stored transparency of dialogs and of menus.
void applyDialogTransparency(QWidget* widget);
void applyMenuTransparency(QWidget* widget);
// The opacity that a stored transparency value gives.
qreal opacityForTransparency(int value);
QPixmap grabDesktop();
// A flat push button whose object name lets the style sheet draw it.
QPushButton* flatButton(const QString& text, const QString& objectName, QWidget* parent);
// A horizontal row without margins or spacing.
QHBoxLayout* tightRow();

// A progress bar with a stop button that gives way to a label when idle.
class ComboProgress : public QWidget
{
    Q_OBJECT
public:
    explicit ComboProgress(QWidget* parent = nullptr);

    int value() const;
    bool isStopped() const { return m_stopped; }
    QLabel* label() const { return m_label; }
    void showLabel(bool on);
    QProgressBar* progressBar() const { return m_bar; }
    QPushButton* stopButton() const { return m_stopButton; }

public slots:
    void slotSetProgress(int progress);
    void slotStopPressed();

private:
    QProgressBar* m_bar;
    QPushButton* m_stopButton;
    QLabel* m_label;
    bool m_stopped = false;
};

// A frameless, translucent speech bubble with an arrow at the top or bottom.
class BubbleWindow : public QFrame
{
    Q_OBJECT
public:
    BubbleWindow(QWidget* parent, const QColor& color);

    void setColor(const QColor& color) { m_color = color; }
    void setArrowAtBottom(bool bottom) { m_arrowAtBottom = bottom; }
    void setShowAnimation(QAbstractAnimation* animation) { m_showAnimation = animation; }
    void setHideAnimation(QAbstractAnimation* animation) { m_hideAnimation = animation; }
    void hideOnMousePress();
    // The outline of the bubble for a given size.
    static QPolygonF outline(int width, int height, bool arrowAtBottom);

public slots:
    void slotFocusChanged(QWidget* old, QWidget* now);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QAbstractAnimation* m_showAnimation = nullptr;
    QAbstractAnimation* m_hideAnimation = nullptr;
    bool m_arrowAtBottom = false;
    QColor m_color;
};

// A titled slider coupled to a spin box.
class ComboSlider : public QFrame
{
    Q_OBJECT
public:
    explicit ComboSlider(const QString& title, QWidget* parent = nullptr);

    void setRange(int minimum, int maximum);
    void setValue(int value);
    int value() const;
    void setSingleStep(int step);
    void setTickInterval(int interval);
    void setSuffixText(const QString& text);

    QLabel* titleLabel() const { return m_title; }
    QSlider* slider() const { return m_slider; }
    QSpinBox* spinBox() const { return m_spin; }
    QLabel* suffixLabel() const { return m_suffix; }

signals:
    void sliderMoved(int value);

public slots:
    void slotSpinValueChanged(int value);

private:
    QLabel* m_title;
    QSlider* m_slider;
    QSpinBox* m_spin;
    QLabel* m_suffix;
};

} // namespace QMWidgets
