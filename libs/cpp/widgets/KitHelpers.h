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
    bool isStopped() const { return stopped_; }
    QLabel* label() const { return label_; }
    void showLabel(bool on);
    QProgressBar* progressBar() const { return bar_; }
    QPushButton* stopButton() const { return stopButton_; }

public slots:
    void slotSetProgress(int progress);
    void slotStopPressed();

private:
    QProgressBar* bar_;
    QPushButton* stopButton_;
    QLabel* label_;
    bool stopped_ = false;
};

// A frameless, translucent speech bubble with an arrow at the top or bottom.
class BubbleWindow : public QFrame
{
    Q_OBJECT
public:
    BubbleWindow(QWidget* parent, const QColor& color);

    void setColor(const QColor& color) { color_ = color; }
    void setArrowAtBottom(bool bottom) { arrowAtBottom_ = bottom; }
    void setShowAnimation(QAbstractAnimation* animation) { showAnimation_ = animation; }
    void setHideAnimation(QAbstractAnimation* animation) { hideAnimation_ = animation; }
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
    QAbstractAnimation* showAnimation_ = nullptr;
    QAbstractAnimation* hideAnimation_ = nullptr;
    bool arrowAtBottom_ = false;
    QColor color_;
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

    QLabel* titleLabel() const { return title_; }
    QSlider* slider() const { return slider_; }
    QSpinBox* spinBox() const { return spin_; }
    QLabel* suffixLabel() const { return suffix_; }

signals:
    void sliderMoved(int value);

public slots:
    void slotSpinValueChanged(int value);

private:
    QLabel* title_;
    QSlider* slider_;
    QSpinBox* spin_;
    QLabel* suffix_;
};

} // namespace QMWidgets
