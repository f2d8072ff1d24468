#pragma once

#include "graphics/Xani.h"

#include <QWidget>

namespace MGraphX {

// Shows an animation's current frame stretched over the whole widget,
// repainting at every frame change.
class XaniWidget : public QWidget
{
    Q_OBJECT
public:
    explicit XaniWidget(QWidget* parent = nullptr);

    // Takes the animation's frames, loop and frame duration.
    void setXani(const Xani& xani);

public slots:
    void play();
    void stop();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Xani m_xani;
};

} // namespace MGraphX
