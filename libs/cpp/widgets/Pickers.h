#pragma once

#include <QColor>
#include <QWidget>

class QComboBox;
class QPushButton;

namespace QMWidgets {

// The popup grid of 48 fixed colours of a ColorWidget.
class ColorWidgetPopup : public QWidget
{
    Q_OBJECT
public:
    ColorWidgetPopup(QWidget* parent, Qt::WindowFlags flags);

    // The colour of grid cell (row, column), rows 0..5, columns 0..7.
    static QColor tableColor(int row, int column);
    QPushButton* createColorButton(const QColor& color);
    QPushButton* cell(int row, int column) const;
    bool isUnderMouse() const { return m_underMouse; }

signals:
    void colorChanged(const QColor& color);

public slots:
    void slotColorChanged();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_underMouse = false;
};

// A colour swatch; a click opens the grid, a choice sets and announces it.
class ColorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorWidget(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return m_color; }
    void setPopupOpacity(float opacity);
    ColorWidgetPopup* popup() const { return m_popup; }

signals:
    void colorChanged(const QColor& color);

public slots:
    void slotColorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ColorWidgetPopup* m_popup;
    QColor m_color = Qt::green;
};

// Day, month and year boxes with one change signal; the years run back
// from the current year plus an offset.
class DateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DateWidget(int yearOffset, QWidget* parent = nullptr);

    int day() const;
    int month() const;
    int year() const;
    void setDay(int day);
    void setMonth(int month);
    void setYear(int year);
    void clear();
    void setMonthAndYearHidden(bool hidden);

    QComboBox* dayBox() const { return m_day; }
    QComboBox* monthBox() const { return m_month; }
    QComboBox* yearBox() const { return m_year; }

signals:
    void dataChanged();

public slots:
    void slotMonthChanged(int);

private:
    QComboBox* m_day;
    QComboBox* m_month;
    QComboBox* m_year;
};

} // namespace QMWidgets
