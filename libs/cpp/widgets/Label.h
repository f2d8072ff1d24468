#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>

class QMovie;

namespace QMWidgets {

// A label that paints a picture over its own content, scaled to the widget
// at the screen's full resolution: fitted and centred (mode 0) or covering
// from the top-left corner (any other mode).
class Label : public QLabel
{
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    void setScaleMode(int mode) { scaleMode_ = mode; }
    void setOpacity(const double& opacity) { opacity_ = opacity; }

    // The device-pixel size the picture is scaled to and the rectangle, in
    // widget units, it is drawn into.
    struct Placement
    {
        QSize scaled;
        QRect target;
    };
    static Placement placement(const QSize& widget, qreal ratio, const QSize& picture, int mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap pixmap_;
    int scaleMode_ = 0;
    double opacity_ = 1.0;
};

// A small frameless, half-transparent busy window with a caption.
class WaitLabel : public QLabel
{
    Q_OBJECT
public:
    explicit WaitLabel(const QString& caption, QWidget* parent = nullptr);
};

// Plays an animation centred in the label, scaled to the label.
class MovieLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MovieLabel(const QString& fileName, QWidget* parent = nullptr);

    void setSpeed(int percent);
    void setStopTimeout(int milliseconds) { stopTimeout_ = milliseconds; }
    QMovie* movie() const { return movie_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMovie* movie_;
    int stopTimeout_ = -1;
};

} // namespace QMWidgets
