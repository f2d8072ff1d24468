#pragma once

#include <QLabel>

namespace QMWidgets {

// The dimming overlay laid over the main widget while a shell dialog wants
// the page behind it to recede. Its look comes from the style sheet.
class BlenderWidget : public QLabel
{
    Q_OBJECT
public:
    explicit BlenderWidget(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void mousePressEvent(QMouseEvent* event) override { QLabel::mousePressEvent(event); }
};

} // namespace QMWidgets
