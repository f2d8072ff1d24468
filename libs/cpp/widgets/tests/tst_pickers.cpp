// The colour swatch's grid and its two-step announcement, and the date
// boxes' readings and setters at their edges.
#include "MTools/DateTexts.h"
#include "TestSupport.h"
#include "widgets/Pickers.h"

#include <QComboBox>
#include <QDate>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace QMWidgets;

class TestPickers : public QObject
{
    Q_OBJECT
private slots:
    void colorCellAnnouncedTwice();
    void colorSetQuietly();
    void colorGridMatchesTable_data();
    void colorGridMatchesTable();
    void swatchClicksToggle();
    void dateFresh();
    void dateYears_data();
    void dateYears();
    void dateSetters();
    void dateClearIsQuiet();
};

void TestPickers::colorCellAnnouncedTwice()
{
    // Clicking a cell is expected to announce the colour twice, once from the popup and once from
    // the swatch, then hide the popup and store the colour.
    ColorWidget swatch;
    swatch.resize(40, 20);
    QSignalSpy fromPopup(swatch.popup(), &ColorWidgetPopup::colorChanged);
    QSignalSpy fromSwatch(&swatch, &ColorWidget::colorChanged);
    swatch.show();
    QTest::mouseClick(&swatch, Qt::LeftButton);
    QVERIFY(swatch.popup()->isVisible());
    // Row 2, column 1 is 255,0,0 in the palette table of colorGridMatchesTable_data.
    QPushButton* red = swatch.popup()->cell(2, 1);
    QVERIFY(red);
    red->click();
    QCOMPARE(fromPopup.count(), 1);
    QCOMPARE(fromPopup.first().first().value<QColor>(), QColor(255, 0, 0));
    QCOMPARE(fromSwatch.count(), 1);
    QCOMPARE(fromSwatch.first().first().value<QColor>(), QColor(255, 0, 0));
    QVERIFY(swatch.popup()->isHidden());
    QCOMPARE(swatch.color(), QColor(255, 0, 0));
    // Drawn red, too.
    QImage image(swatch.size(), QImage::Format_RGB32);
    swatch.render(&image);
    // The loose thresholds accept any strongly red pixel rather than one exact value.
    const QColor middle = image.pixel(30, 10);
    QVERIFY(middle.red() > 200 && middle.green() < 140 && middle.blue() < 140);
}

void TestPickers::colorSetQuietly()
{
    ColorWidget swatch;
    // A fresh swatch starts green.
    QCOMPARE(swatch.color(), QColor(Qt::green));
    QSignalSpy spy(&swatch, &ColorWidget::colorChanged);
    // setColor emits no colorChanged; in these tests only a clicked cell announces a colour.
    swatch.setColor(Qt::red);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(swatch.color(), QColor(Qt::red));
    // Called directly, the popup's slot announces nothing but still hides.
    QSignalSpy popupSpy(swatch.popup(), &ColorWidgetPopup::colorChanged);
    swatch.popup()->show();
    swatch.popup()->slotColorChanged();
    QCOMPARE(popupSpy.count(), 0);
    QVERIFY(swatch.popup()->isHidden());
}

void TestPickers::colorGridMatchesTable_data()
{
    // The popup's documented palette, row by row: red, green and blue of
    // columns 0 to 7.
    QTest::addColumn<int>("row");
    // Each row's colours are eight "r,g,b" triples joined by " | ".
    QTest::addColumn<QString>("colours");
    QTest::newRow("row 0") << 0
                           << "255,255,255 | 255,192,192 | 255,224,192 | 255,255,192 | 192,255,192 | 192,255,255 | "
                              "192,192,255 | 255,192,255";
    QTest::newRow("row 1") << 1
                           << "224,224,224 | 255,128,128 | 255,192,128 | 255,255,128 | 128,255,128 | 128,255,255 | "
                              "128,128,255 | 255,128,255";
    QTest::newRow("row 2") << 2
                           << "192,192,192 | 255,0,0 | 255,128,0 | 255,255,0 | 0,255,0 | 0,255,255 | 0,0,255 | 255,0,255";
    QTest::newRow("row 3") << 3
                           << "128,128,128 | 192,0,0 | 192,64,0 | 192,192,0 | 0,192,0 | 0,192,192 | 0,0,192 | 192,0,192";
    QTest::newRow("row 4") << 4
                           << "64,64,64 | 128,0,0 | 128,64,0 | 128,128,0 | 0,128,0 | 0,128,128 | 0,0,128 | 128,0,128";
    QTest::newRow("row 5") << 5 << "0,0,0 | 64,0,0 | 128,64,64 | 64,64,0 | 0,64,0 | 0,64,64 | 0,0,64 | 64,0,64";
}

void TestPickers::colorGridMatchesTable()
{
    QFETCH(int, row);
    QFETCH(QString, colours);
    const QStringList cells = colours.split(" | ");
    // The split must give eight cells, which catches a malformed row string before any cell is
    // clicked.
    QCOMPARE(cells.size(), 8);
    ColorWidget swatch;
    QList<QColor> announced;
    // Collects every popup announcement; the size check after the loop requires exactly one per
    // click.
    connect(swatch.popup(), &ColorWidgetPopup::colorChanged, [&](const QColor& c) { announced << c; });
    for (int column = 0; column < 8; ++column) {
        QPushButton* cell = swatch.popup()->cell(row, column);
        QVERIFY(cell);
        // Every cell button is 20 by 20.
        QCOMPARE(cell->size(), QSize(20, 20));
        cell->click();
        const QStringList rgb = cells.at(column).split(',');
        QCOMPARE(announced.last(), QColor(rgb.at(0).toInt(), rgb.at(1).toInt(), rgb.at(2).toInt()));
    }
    QCOMPARE(announced.size(), 8);
    // Six rows of eight: nothing beyond.
    QVERIFY(!swatch.popup()->cell(row, 8));
    QVERIFY(!swatch.popup()->cell(6, 0));
}

void TestPickers::swatchClicksToggle()
{
    ColorWidget swatch;
    swatch.resize(30, 20);
    swatch.show();
    QVERIFY(QTest::qWaitForWindowExposed(&swatch));
    QTest::mouseClick(&swatch, Qt::LeftButton);
    QVERIFY(swatch.popup()->isVisible());
    // Opened below the swatch.
    QVERIFY(swatch.popup()->pos().y() >= swatch.mapToGlobal(QPoint(0, 20)).y());
    swatch.popup()->hide();
    QVERIFY(swatch.popup()->isHidden());
}

void TestPickers::dateFresh()
{
    // The argument is the year offset; dateYears shows the newest listed year is the current year
    // plus this offset.
    DateWidget date(0);
    QCOMPARE(date.day(), 1);
    QCOMPARE(date.month(), 1);
    // -1 means no year is selected.
    QCOMPARE(date.year(), -1);
    QCOMPARE(date.monthBox()->count(), 12);
    for (int m = 1; m <= 12; ++m)
        QCOMPARE(date.monthBox()->itemText(m - 1), MTools::monthName(m));
    // This ties the test to English month names.
    QCOMPARE(date.monthBox()->itemText(0), QString("January"));
    QCOMPARE(date.dayBox()->count(), 31);
}

void TestPickers::dateYears_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("no offset") << 0;
    QTest::newRow("five ahead") << 5;
}

void TestPickers::dateYears()
{
    QFETCH(int, offset);
    DateWidget date(offset);
    QComboBox* years = date.yearBox();
    // The list holds 132 items: an empty first item plus 131 years counting down. With offset 5 in
    // year Y, index 1 is Y+5 and index 131 is Y-125.
    QCOMPARE(years->count(), 132);
    QVERIFY(years->itemText(0).isEmpty());
    const int newest = QDate::currentDate().year() + offset;
    for (int i = 1; i < 132; ++i)
        QCOMPARE(years->itemText(i), QString::number(newest - i + 1));
}

void TestPickers::dateSetters()
{
    DateWidget date(0);
    QSignalSpy changed(&date, &DateWidget::dataChanged);
    const int thisYear = QDate::currentDate().year();
    // A year in the list is selected and announced with one dataChanged.
    date.setYear(thisYear - 3);
    QCOMPARE(date.year(), thisYear - 3);
    QCOMPARE(changed.count(), 1);
    // Year 0 changes neither the year nor the signal count.
    date.setYear(0);
    QCOMPARE(date.year(), thisYear - 3);
    QCOMPARE(changed.count(), 1);
    // A year missing from the list clears the selection instead, giving year -1 and index -1.
    date.setYear(1700);
    QCOMPARE(date.year(), -1);
    QCOMPARE(date.yearBox()->currentIndex(), -1);

    date.setDay(5);
    QCOMPARE(date.day(), 5);
    // Day 0 reads back as 1, while day 32 reads back as 0.
    date.setDay(0);
    QCOMPARE(date.day(), 1);
    date.setDay(32);
    QCOMPARE(date.day(), 0);
    date.setMonth(12);
    QCOMPARE(date.month(), 12);

    // Only the month and year boxes hide; the day box stays visible.
    date.setMonthAndYearHidden(true);
    QVERIFY(date.monthBox()->isHidden() && date.yearBox()->isHidden());
    QVERIFY(!date.dayBox()->isHidden());
    date.setMonthAndYearHidden(false);
    QVERIFY(!date.monthBox()->isHidden());
}

void TestPickers::dateClearIsQuiet()
{
    DateWidget date(0);
    date.setDay(9);
    date.setMonth(4);
    date.setYear(QDate::currentDate().year());
    QSignalSpy changed(&date, &DateWidget::dataChanged);
    // clear returns the widget to its fresh state of day 1, month 1 and year -1 without emitting
    // dataChanged.
    date.clear();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(date.day(), 1);
    QCOMPARE(date.month(), 1);
    QCOMPARE(date.year(), -1);
}

TV_TEST_MAIN(TestPickers)
#include "tst_pickers.moc"
