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
    const int* c = colorTable[row][column];
    return QColor(c[0], c[1], c[2]);
}

QPushButton* ColorWidgetPopup::createColorButton(const QColor& color)
{
    QPixmap pixmap(20, 20);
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
    auto* grid = static_cast<QGridLayout*>(layout());
    QLayoutItem* item = grid->itemAtPosition(row, column);
    return item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
}

void ColorWidgetPopup::slotColorChanged()
{
    if (auto* button = qobject_cast<QPushButton*>(sender())) {
        const QImage image = button->icon().pixmap(20, 20, QIcon::Normal, QIcon::Off).toImage();
        if (!image.isNull())
            emit colorChanged(QColor(image.pixel(0, 0)));
    }
    underMouse_ = false;
    hide();
}

void ColorWidgetPopup::enterEvent(QEvent* event)
{
    underMouse_ = true;
    QWidget::enterEvent(event);
}

void ColorWidgetPopup::leaveEvent(QEvent* event)
{
    underMouse_ = false;
    hide();
    QWidget::leaveEvent(event);
}

ColorWidget::ColorWidget(QWidget* parent)
    : QWidget(parent)
    , popup_(new ColorWidgetPopup(this, Qt::ToolTip))
{
    setAttribute(Qt::WA_MouseTracking);
    setMinimumSize(10, 10);
    popup_->hide();
    popup_->setWindowOpacity(1.0);
    connect(popup_, &ColorWidgetPopup::colorChanged, this, &ColorWidget::slotColorChanged);
}

void ColorWidget::setColor(const QColor& color)
{
    color_ = color;
    repaint();
}

void ColorWidget::setPopupOpacity(float opacity)
{
    popup_->setWindowOpacity(opacity);
}

void ColorWidget::slotColorChanged(const QColor& color)
{
    color_ = color;
    repaint();
    emit colorChanged(color);
}

void ColorWidget::mousePressEvent(QMouseEvent* event)
{
    popup_->move(mapToGlobal(QPoint(0, 0)) + QPoint(0, height()));
    popup_->setVisible(!popup_->isVisible());
    QWidget::mousePressEvent(event);
}

void ColorWidget::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    QPainter p(this);
    p.setBrush(color_);
    p.drawRect(0, 0, w - 1, h - 1);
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
    , day_(new QComboBox)
    , month_(new QComboBox)
    , year_(new QComboBox)
{
    setMinimumWidth(300);
    day_->setMaximumWidth(80);
    month_->setMaximumWidth(110);
    year_->setMaximumWidth(90);
    day_->setMinimumWidth(50);
    month_->setMinimumWidth(90);
    year_->setMinimumWidth(70);
    for (QComboBox* box : {day_, month_, year_})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DateWidget::dataChanged);
    for (int m = 1; m <= 12; ++m)
        month_->addItem(MTools::monthName(m));
    connect(month_, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &DateWidget::slotMonthChanged);
    year_->addItem(QString());
    const int newest = QDate::currentDate().year() + yearOffset;
    for (int y = newest; y >= newest - 130; --y)
        year_->addItem(QString::number(y));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(day_);
    layout->addWidget(month_);
    layout->addWidget(year_);
    layout->addStretch(1);
    for (int d = 1; d <= 31; ++d)
        day_->addItem(QString::number(d));
}

int DateWidget::day() const
{
    return day_->currentIndex() + 1;
}

int DateWidget::month() const
{
    return month_->currentIndex() + 1;
}

int DateWidget::year() const
{
    bool ok = false;
    const int y = year_->currentText().toInt(&ok);
    return ok ? y : -1;
}

void DateWidget::setDay(int day)
{
    day_->setCurrentIndex(day <= 0 ? 0 : day - 1);
}

void DateWidget::setMonth(int month)
{
    month_->setCurrentIndex(month <= 0 ? 0 : month - 1);
}

void DateWidget::setYear(int year)
{
    if (year <= 0)
        return;
    year_->setCurrentIndex(year_->findText(QString::number(year), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void DateWidget::clear()
{
    for (QComboBox* box : {day_, month_, year_})
        box->blockSignals(true);
    year_->setCurrentIndex(0);
    month_->setCurrentIndex(0);
    day_->setCurrentIndex(0);
    for (QComboBox* box : {day_, month_, year_})
        box->blockSignals(false);
}

void DateWidget::setMonthAndYearHidden(bool hidden)
{
    month_->setVisible(!hidden);
    year_->setVisible(!hidden);
}

void DateWidget::slotMonthChanged(int)
{
}

} // namespace QMWidgets
