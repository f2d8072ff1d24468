#pragma once

#include <QWidget>

class QPainter;

namespace QMMultiMedia {

// A vertical level meter: a red bar from the bottom for a level between -70
// and +10.
class Peekmeter : public QWidget
{
    Q_OBJECT
public:
    explicit Peekmeter(QWidget* parent = nullptr);

    int value() const { return m_value; }
    // The level's place on the scale, 0 to 100.
    int percent() const;

public slots:
    void slotSetValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void drawMeter(QPainter* painter);

private:
    int m_value = -70;
};

} // namespace QMMultiMedia
