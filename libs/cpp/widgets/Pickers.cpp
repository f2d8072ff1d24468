/*
 * ColorWidget draws a shaded swatch and toggles a popup grid of 48 preset colours just below
 * itself on each mouse press. Each popup button carries its colour only as a filled icon; a click
 * reads the colour back from the icon, emits colorChanged and hides the popup, and ColorWidget
 * then stores, repaints and re-emits it. The popup also hides as soon as the mouse leaves it.
 * DateWidget is a row of day, month and year boxes whose index changes all emit dataChanged; the
 * year box starts with a blank entry meaning no year.
 */
#include "widgets/Pickers.h"

#include "MTools/DateTexts.h"
#include "widgets/RadioBox.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadialGradient>

namespace QMWidgets {

namespace {

// Row by row: a grey ramp, then red, orange, yellow, green, cyan, blue and
// magenta from light to dark.
const int colorTable[6][8][3] = {
    {{255, 255, 255}, {255, 192, 192}, {255, 224, 192}, {255, 255, 192}, {192, 255, 192}, {192, 255, 255},
     {192, 192, 255}, {255, 192, 255}},
    {{224, 224, 224}, {255, 128, 128}, {255, 192, 128}, {255, 255, 128}, {128, 255, 128}, {128, 255, 255},
     {128, 128, 255}, {255, 128, 255}},
    {{192, 192, 192}, {255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255},
     {255, 0, 255}},
    {{128, 128, 128}, {192, 0, 0}, {192, 64, 0}, {192, 192, 0}, {0, 192, 0}, {0, 192, 192}, {0, 0, 192},
     {192, 0, 192}},
    {{64, 64, 64}, {128, 0, 0}, {128, 64, 0}, {128, 128, 0}, {0, 128, 0}, {0, 128, 128}, {0, 0, 128},
     {128, 0, 128}},
    {{0, 0, 0}, {64, 0, 0}, {128, 64, 64}, {64, 64, 0}, {0, 64, 0}, {0, 64, 64}, {0, 0, 64}, {64, 0, 64}},
};

} // namespace

ColorWidgetPopup::ColorWidgetPopup(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    // This replaces the flags given to the constructor, so the Qt::ToolTip passed by ColorWidget
    // ends up as a popup.
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("ColorWidgetPopup"));
    setMinimumSize(30, 15);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(2);
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 8; ++column)
            grid->addWidget(createColorButton(tableColor(row, column)), row, column);
    }
    setLayout(grid);
}

QColor ColorWidgetPopup::tableColor(int row, int column)
{
    // Indexed without a check: row must lie in 0 to 5 and column in 0 to 7.
    const int* c = colorTable[row][column];
    return QColor(c[0], c[1], c[2]);
}

QPushButton* ColorWidgetPopup::createColorButton(const QColor& color)
{
    QPixmap pixmap(20, 20);
    // The colour lives only in this icon; slotColorChanged reads it back from a pixel.
    pixmap.fill(color);
    auto* button = new QPushButton;
    button->setFixedSize(20, 20);
    button->setIcon(QIcon(pixmap));
    button->setFlat(true);
    connect(button, &QPushButton::clicked, this, &ColorWidgetPopup::slotColorChanged);
    return button;
}

QPushButton* ColorWidgetPopup::cell(int row, int column) const
{
    // The cast holds because the constructor installs a QGridLayout; empty positions give null.
    auto* grid = static_cast<QGridLayout*>(layout());
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
}

void ColorWidgetPopup::slotColorChanged()
{
    // Without a button as sender nothing is emitted, but the popup still hides.
    if (auto* button = qobject_cast<QPushButton*>(sender())) {
        // Every pixel of the 20x20 fill holds the colour, so the corner pixel is enough.
        const QImage image = button->icon().pixmap(20, 20, QIcon::Normal, QIcon::Off).toImage();
        if (!image.isNull())
            emit colorChanged(QColor(image.pixel(0, 0)));
    }
    m_underMouse = false;
    hide();
}

void ColorWidgetPopup::enterEvent(QEvent* event)
{
    m_underMouse = true;
    QWidget::enterEvent(event);
}

void ColorWidgetPopup::leaveEvent(QEvent* event)
{
    m_underMouse = false;
    // Leaving the popup closes it, so a pick must be made without the mouse leaving its area.
    hide();
    QWidget::leaveEvent(event);
}

ColorWidget::ColorWidget(QWidget* parent)
    : QWidget(parent)
    , m_popup(new ColorWidgetPopup(this, Qt::ToolTip))
{
    setAttribute(Qt::WA_MouseTracking);
    setMinimumSize(10, 10);
    // The popup is a child of this widget, so it is deleted with it, and it stays hidden until the
    // first press.
    m_popup->hide();
    m_popup->setWindowOpacity(1.0);
    connect(m_popup, &ColorWidgetPopup::colorChanged, this, &ColorWidget::slotColorChanged);
}

void ColorWidget::setColor(const QColor& color)
{
    m_color = color;
    // Unlike a pick from the popup, setting the colour in code emits no colorChanged.
    repaint();
}

void ColorWidget::setPopupOpacity(float opacity)
{
    m_popup->setWindowOpacity(opacity);
}

void ColorWidget::slotColorChanged(const QColor& color)
{
    m_color = color;
    repaint();
    emit colorChanged(color);
}

void ColorWidget::mousePressEvent(QMouseEvent* event)
{
    // The popup's top-left goes to the swatch's bottom-left in screen coordinates, e.g. a
    // 20-pixel-high swatch at global (100, 50) opens it at (100, 70); a second press hides it.
    m_popup->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, height()));
    m_popup->setVisible(!m_popup->isVisible());
    QWidget::mousePressEvent(event);
}

void ColorWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setBrush(m_color);
    // Width and height minus one keep the pen's outline inside the widget.
    p.drawRect(0, 0, w - 1, h - 1);
    // A white-to-grey radial gradient from (5, 5), drawn at half opacity over the fill, gives the
    // swatch its shine; the mark goes on last at full opacity.
    QRadialGradient shine(QPointF(5, 5), w / 2, QPointF(5, 5));
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, Qt::gray);
    p.setOpacity(0.5);
    p.setBrush(shine);
    p.drawRect(0, 0, w - 1, h - 1);
    p.setOpacity(1.0);
    drawPickerMark(p, w, h);
}

DateWidget::DateWidget(int yearOffset, QWidget* parent)
    : QWidget(parent)
    , m_day(new QComboBox)
    , m_month(new QComboBox)
    , m_year(new QComboBox)
{
    setMinimumWidth(300);
    m_day->setMaximumWidth(80);
    m_month->setMaximumWidth(110);
    m_year->setMaximumWidth(90);
    m_day->setMinimumWidth(50);
    m_month->setMinimumWidth(90);
    m_year->setMinimumWidth(70);
    for (QComboBox* box : {m_day, m_month, m_year})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DateWidget::dataChanged);
    for (int m = 1; m <= 12; ++m)
        m_month->addItem(MTools::monthName(m));
    connect(m_month, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DateWidget::slotMonthChanged);
    m_year->addItem(QString());
    const int newest = QDate::currentDate().year() + yearOffset;
    // With yearOffset 0 and current year Y, the list holds a blank, then Y down to Y-130: 132
    // entries.
    for (int y = newest; y >= newest - 130; --y)
        m_year->addItem(QString::number(y));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_day);
    layout->addWidget(m_month);
    layout->addWidget(m_year);
    layout->addStretch(1);
    for (int d = 1; d <= 31; ++d)
        m_day->addItem(QString::number(d));
}

int DateWidget::day() const
{
    // Index 0 is day 1, so the result runs 1 to 31; a box with no current item gives 0.
    return m_day->currentIndex() + 1;
}

int DateWidget::month() const
{
    return m_month->currentIndex() + 1;
}

int DateWidget::year() const
{
    bool ok = false;
    const int y = m_year->currentText().toInt(&ok);
    // The blank first entry does not parse, so no year gives -1.
    return ok ? y : -1;
}

void DateWidget::setDay(int day)
{
    // Zero or negative values select the first day.
    m_day->setCurrentIndex(day <= 0 ? 0 : day - 1);
}

void DateWidget::setMonth(int month)
{
    m_month->setCurrentIndex(month <= 0 ? 0 : month - 1);
}

void DateWidget::setYear(int year)
{
    if (year <= 0)
        return;
    // A year not in the list makes findText return -1, which clears the selection, and year() then
    // reports -1.
    m_year->setCurrentIndex(m_year->findText(QString::number(year), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DateWidget::clear()
{
    // Signals are blocked so resetting the three boxes emits no dataChanged at all; afterwards the
    // year is blank and day and month are 1.
    for (QComboBox* box : {m_day, m_month, m_year})
        box->blockSignals(true);
    m_year->setCurrentIndex(0);
    m_month->setCurrentIndex(0);
    m_day->setCurrentIndex(0);
    for (QComboBox* box : {m_day, m_month, m_year})
        box->blockSignals(false);
}

void DateWidget::setMonthAndYearHidden(bool hidden)
{
    // Only the day box stays shown.
    m_month->setVisible(!hidden);
    m_year->setVisible(!hidden);
}

void DateWidget::slotMonthChanged(int)
{
}

} // namespace QMWidgets
