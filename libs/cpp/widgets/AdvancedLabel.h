#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace QMWidgets {

// A small picture button drawn by hand: the picture stretched to the
// widget inside an even margin, brightened while the mouse is over it, a
// caption in a small bold typewriter font at the top, and clicked() on a
// press of any mouse button.
class AdvancedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit AdvancedLabel(QWidget* parent = nullptr);

    void setText(const QString& caption);
    void setPixmap(const QPixmap& pixmap);
    void setMargin(int margin);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    QPixmap m_pixmap;
    int m_margin = 0;
    bool m_hovered = false;
};

} // namespace QMWidgets
