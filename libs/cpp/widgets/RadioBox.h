#pragma once

#include <QBoxLayout>
#include <QMap>
#include <QPixmap>
#include <QWidget>

class QAbstractButton;
class QPushButton;
class QVBoxLayout;

namespace QMWidgets {

// Checkable buttons in a row or a column of which exactly the last clicked
// one stays checked.
class RadioBox : public QWidget
{
    Q_OBJECT
public:
    RadioBox(QBoxLayout::Direction direction, QWidget* parent = nullptr);
    void addButton(QAbstractButton* button);

public slots:
    void slotButtonClicked();

private:
    QBoxLayout* layout_;
};

// The popup window of an UltraRadioBox; it hides when it loses activation.
class UltraRadioBoxPopup : public QWidget
{
    Q_OBJECT
public:
    UltraRadioBoxPopup(QWidget* parent, Qt::WindowFlags flags);
    bool isUnderMouse() const { return underMouse_; }

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool underMouse_ = false;
};

// A compact choice: shows the picture of the chosen button; a click opens a
// popup listing the other choices with their labels.
class UltraRadioBox : public QWidget
{
    Q_OBJECT
public:
    explicit UltraRadioBox(QWidget* parent = nullptr);

    void addButton(QAbstractButton* button, const QString& text);
    void selectButton(QAbstractButton* button);
    void setButtonVisible(QAbstractButton* button, bool visible);
    QAbstractButton* currentButton() const { return current_; }
    void hidePopup();
    void setPopupOpacity(const float& opacity);
    UltraRadioBoxPopup* popup() const { return popup_; }
    QPushButton* labelButton(QAbstractButton* button) const { return labels_.value(button); }

signals:
    void buttonClicked();
    void actionPerformed();

public slots:
    void slotButtonClicked();
    void slotFocusChanged(QWidget* old, QWidget* now);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* popupLayout_;
    UltraRadioBoxPopup* popup_;
    QPixmap shown_;
    QMap<QAbstractButton*, QPushButton*> labels_;
    QAbstractButton* current_ = nullptr;
    QPixmap normal_;
    QPixmap hover_;
};

// The small white triangle in the bottom-right corner of a picker.
void drawPickerMark(QPainter& painter, int width, int height);

} // namespace QMWidgets
