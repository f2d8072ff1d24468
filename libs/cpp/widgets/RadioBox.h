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
    QBoxLayout* m_layout;
};

// The popup window of an UltraRadioBox; it hides when it loses activation.
class UltraRadioBoxPopup : public QWidget
{
    Q_OBJECT
public:
    UltraRadioBoxPopup(QWidget* parent, Qt::WindowFlags flags);
    bool isUnderMouse() const { return m_underMouse; }

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_underMouse = false;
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
    QAbstractButton* currentButton() const { return m_current; }
    void hidePopup();
    void setPopupOpacity(const float& opacity);
    UltraRadioBoxPopup* popup() const { return m_popup; }
    QPushButton* labelButton(QAbstractButton* button) const { return m_labels.value(button); }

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
    QVBoxLayout* m_popupLayout;
    UltraRadioBoxPopup* m_popup;
    QPixmap m_shown;
    QMap<QAbstractButton*, QPushButton*> m_labels;
    QAbstractButton* m_current = nullptr;
    QPixmap m_normal;
    QPixmap m_hover;
};

// The small white triangle in the bottom-right corner of a picker.
void drawPickerMark(QPainter& painter, int width, int height);

} // namespace QMWidgets
