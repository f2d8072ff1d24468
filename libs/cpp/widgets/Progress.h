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
    int value() const { return m_value; }
    // The font of the number for a widget whose shorter side is side.
    static QFont valueFont(int side);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
};

// A horizontal bar: a green fill for a percentage, or moving stripes while
// the value is 0, with a caption across it.
class SimpleProgress : public QWidget
{
    Q_OBJECT
public:
    explicit SimpleProgress(QWidget* parent = nullptr);

    void setValue(const int& value);
    int value() const { return m_value; }
    void setText(const QString& text) { m_caption = text; }
    QString text() const { return m_caption; }
    int phase() const { return m_phase; }
    // The id of the timer that moves the stripes, 0 while none runs.
    int busyTimerId() const { return m_busyTimer; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_value = 0;
    QString m_caption;
    int m_phase = 0;
    int m_busyTimer = 0;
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
    QTimer* closeTimer() const { return m_closeTimer; }
    QMovie* animation() const { return m_animation; }

public slots:
    void slotTimeOut();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* m_animationLabel;
    QLabel* m_textLabel;
    QMovie* m_animation;
    QTimer* m_closeTimer;
};

} // namespace QMWidgets
