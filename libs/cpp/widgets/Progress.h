#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QTimer;

namespace QMWidgets {

// A percentage drawn as a green sector growing clockwise from twelve
// o'clock over a grey disc, with the number in the middle.
class RoundProgress : public QWidget
{
    Q_OBJECT
public:
    explicit RoundProgress(QWidget* parent = nullptr);

    void setValue(const int& value);
    int value() const { return value_; }
    // The font of the number for a widget whose shorter side is side.
    static QFont valueFont(int side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
};

// A horizontal bar: a green fill for a percentage, or moving stripes while
// the value is 0, with a caption across it.
class SimpleProgress : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleProgress(QWidget* parent = nullptr);

    void setValue(const int& value);
    int value() const { return value_; }
    void setText(const QString& text) { caption_ = text; }
    QString text() const { return caption_; }
    int phase() const { return phase_; }
    // The id of the timer that moves the stripes, 0 while none runs.
    int busyTimerId() const { return busyTimer_; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    QString caption_;
    int phase_ = 0;
    int busyTimer_ = 0;
};

// A small frameless busy window with the loading animation and a line of
// text that closes itself, accepted, after ten seconds.
class UpdateIndicationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateIndicationDialog(QWidget* parent = nullptr);
    ~UpdateIndicationDialog() override;

    void setText(const QString& text);
    QTimer* closeTimer() const { return closeTimer_; }
    QMovie* animation() const { return animation_; }

public slots:
    void slotTimeOut();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* animationLabel_;
    QLabel* textLabel_;
    QMovie* animation_;
    QTimer* closeTimer_;
};

} // namespace QMWidgets
