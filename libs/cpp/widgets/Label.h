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
    void setScaleMode(int mode) { m_scaleMode = mode; }
    void setOpacity(const double& opacity) { m_opacity = opacity; }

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
    QPixmap m_pixmap;
    int m_scaleMode = 0;
    double m_opacity = 1.0;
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
    void setStopTimeout(int milliseconds) { m_stopTimeout = milliseconds; }
    QMovie* movie() const { return m_movie; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QMovie* m_movie;
    int m_stopTimeout = -1;
};

} // namespace QMWidgets
