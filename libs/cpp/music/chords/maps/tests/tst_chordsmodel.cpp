// The chord list model (rows, roles, painter choice by instrument word)
// and the item delegate's card, play icon and selection wash.
#include "AppTestMain.h"
#include "music/chords/maps/ChordsModel.h"
#include "music/chords/maps/HarmolithDelegate.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QSignalSpy>
#include <QStringListModel>
#include <QStyleOptionViewItem>
#include <QtTest>

using QMMusic::ChordsModel;

namespace {

// Reaches indexes a view would never ask for.
class ForgingModel : public ChordsModel
{
public:
    // createIndex is protected, so this subclass exposes it to build indexes owned by this model
    // for any row, including ones outside the list such as 5 or -1.
    QModelIndex forge(int row) const { return createIndex(row, 0); }
};

// Three six-value fingerings where -1 marks an entry. Tests that make failed writes compare the
// model's list against this one afterwards.
const QList<QVector<int>> threeFingerings{{-1, 3, 2, 0, 1, 0}, {3, 3, 5, 5, 5, 3}, {-1, -1, 10, 9, 8, 8}};

// Reads the decoration as a QImage through DecorationRole. A variant that holds no image comes
// back as a null QImage, which painterByWord relies on.
QImage decoration(const ChordsModel& model, int row)
{
    return qvariant_cast<QImage>(model.data(model.index(row, 0), Qt::DecorationRole));
}

// pixel() returns ARGB, so this matches only fully opaque white, not a translucent white.
bool isWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The magenta fill marks every pixel the delegate leaves untouched. The 128-pixel square matches
// the delegate's size hint, and State_Selected is added only on request. painter.end() finishes
// drawing before the image is returned.
QImage renderItem(const QAbstractItemModel& model, int row, bool selected)
{
    QMMusic::HarmolithDelegate delegate;
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 128, 128);
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    delegate.paint(&painter, option, model.index(row, 0));
    painter.end();
    return image;
}

} // namespace

class TestChordsModel : public QObject
{
    Q_OBJECT
private slots:
    // With Fatal reporting, the tester aborts the test on the first broken model invariant during
    // any of the resets or the setData below.
    void passesTheModelTester()
    {
        ChordsModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setFingerings(threeFingerings);
        QCOMPARE(model.rowCount(), 3);
        // An empty list still counts as a reset, so three calls give the three resets checked
        // below.
        model.setFingerings({});
        QCOMPARE(model.rowCount(), 0);
        // mid(1) keeps the last two fingerings, so row 1 afterwards is the third fingering before
        // setData replaces it.
        model.setFingerings(threeFingerings.mid(1));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(resets.count(), 3);
        QVERIFY(model.setData(model.index(1, 0), QVariant::fromValue(QVector<int>{0, 2, 2, 1, 0, 0})));
        QCOMPARE(model.data(model.index(1, 0), ChordsModel::FingeringRole).value<QVector<int>>(),
                 (QVector<int>{0, 2, 2, 1, 0, 0}));
    }

    // Renaming the chord changes the display text of every row, yet it must emit neither
    // dataChanged nor modelReset.
    void roles()
    {
        ChordsModel model;
        model.setFingerings(threeFingerings);
        QSignalSpy anything(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        model.setChordName("C Maj");
        QCOMPARE(anything.count() + resets.count(), 0);
        const QModelIndex second = model.index(1, 0);
        QCOMPARE(model.data(second, Qt::DisplayRole).toString(), QString("C Maj"));
        QCOMPARE(model.data(second, ChordsModel::FingeringRole).value<QVector<int>>(), threeFingerings.at(1));
        // With no instrument set, the size hint and the painted decoration are both 256 square.
        QCOMPARE(model.data(second, Qt::SizeHintRole).toSize(), QSize(256, 256));
        QCOMPARE(decoration(model, 1).size(), QSize(256, 256));
    }

    // "which" picks the kind of bad request. Row 4 falls to the default branch and keeps a
    // default-constructed, invalid index.
    void invalidRequests_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("row 5 of 3") << 0;
        QTest::newRow("row -1") << 1;
        QTest::newRow("another model's index") << 2;
        QTest::newRow("unknown role") << 3;
        QTest::newRow("invalid index") << 4;
    }

    void invalidRequests()
    {
        QFETCH(int, which);
        // ForgingModel is needed for rows 0 and 1, whose indexes index() would not produce.
        ForgingModel model;
        model.setFingerings(threeFingerings);
        QStringListModel other(QStringList{"a", "b", "c"});
        QModelIndex index;
        int role = Qt::DisplayRole;
        switch (which) {
        case 0:
            index = model.forge(5);
            break;
        case 1:
            index = model.forge(-1);
            break;
        case 2:
            index = other.index(0, 0);
            break;
        case 3:
            index = model.index(0, 0);
            role = 42;
            break;
        default:
            break;
        }
        QVERIFY(!model.data(index, role).isValid());
        // The unknown-role case is skipped here because its index is valid and the known roles
        // return data for it.
        if (which != 3) {
            for (int r : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::SizeHintRole),
                          int(ChordsModel::FingeringRole)})
                QVERIFY(!model.data(index, r).isValid());
            // A write through any bad index must be refused and leave the list unchanged, which
            // the next comparison checks.
            QVERIFY(!model.setData(index, QVariant::fromValue(QVector<int>{1, 2, 3})));
        }
        QCOMPARE(model.fingerings(), threeFingerings);
        // The model offers no header data for any request.
        QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    }

    // The word is matched exactly, so "Banjo" with a capital falls back to the ordinary painter,
    // as does never calling setInstrument. Only "piano" widens the size hint, to 512 by 256.
    void painterByWord_data()
    {
        QTest::addColumn<bool>("giveWord");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("banjoPainter");
        QTest::addColumn<QSize>("sizeHint");
        QTest::newRow("banjo") << true << "banjo" << true << QSize(256, 256);
        QTest::newRow("guitar") << true << "guitar" << false << QSize(256, 256);
        QTest::newRow("Banjo is no word") << true << "Banjo" << false << QSize(256, 256);
        QTest::newRow("no word under Tempovisor") << false << "" << false << QSize(256, 256);
        QTest::newRow("piano") << true << "piano" << false << QSize(512, 256);
    }

    void painterByWord()
    {
        QFETCH(bool, giveWord);
        QFETCH(QString, word);
        QFETCH(bool, banjoPainter);
        QFETCH(QSize, sizeHint);
        ChordsModel model;
        if (giveWord)
            model.setInstrument(word);
        // Row 0 has five values and so gets a string painter; row 1 has two.
        model.setFingerings({{0, 0, 0, 0, 0}, {1, 2}});
        // The five-string painter crosses the short string's side with its
        // fret lines; the banjo painter leaves it clear.
        QCOMPARE(isWhite(decoration(model, 0), 80, 75), banjoPainter);
        QCOMPARE(model.data(model.index(0, 0), Qt::SizeHintRole).toSize(), sizeHint);
        // Two values have no painter.
        QVERIFY(decoration(model, 1).isNull());
    }

    void delegateCard()
    {
        ChordsModel model;
        model.setFingerings({{1, 2}});
        QMMusic::HarmolithDelegate delegate;
        // The hint is fixed at 128 square even for a default option.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(128, 128));

        // Unselected rendering: (6, 6) is still magenta inside the rounded corner, while (64, 6)
        // and (6, 64) are white. The card edge therefore lies between x 4 and 6.
        const QImage plain = renderItem(model, 0, false);
        // Corners outside the rounded white card, the card's edge inside.
        for (QPoint corner : {QPoint(0, 0), QPoint(127, 0), QPoint(0, 127), QPoint(127, 127), QPoint(6, 6)})
            QCOMPARE(plain.pixel(corner), qRgb(255, 0, 255));
        QVERIFY(isWhite(plain, 64, 6));
        QVERIFY(isWhite(plain, 6, 64));
        QCOMPARE(plain.pixel(4, 64), qRgb(255, 0, 255));

        // The play icon fills its box and nothing else is drawn on the card.
        QImage expected(128, 128, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        const QImage play(":/Play.png");
        QVERIFY(!play.isNull());
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.drawImage(QRectF(57, 99, 25, 25), play, QRectF(play.rect()));
        }
        for (int y = 20; y < 108; ++y)
            for (int x = 20; x < 108; ++x)
                QCOMPARE(plain.pixel(x, y), expected.pixel(x, y));

        // Selection must change every pixel except those in the icon box. This includes the
        // magenta margin outside the card.
        const QImage selected = renderItem(model, 0, true);
        for (int y = 0; y < 128; ++y)
            for (int x = 0; x < 128; ++x)
                QVERIFY(selected.pixel(x, y) != plain.pixel(x, y) || QRect(57, 99, 25, 25).contains(x, y));
        const QColor corner = selected.pixelColor(0, 0);
        // The corner takes a tint of about (220, 54, 255). Red and green may be off by up to 2;
        // blue must be exact.
        QVERIFY(qAbs(corner.red() - 220) <= 2 && qAbs(corner.green() - 54) <= 2 && corner.blue() == 255);
        // The icon is drawn again over the wash.
        QCOMPARE(selected.pixel(69, 111), plain.pixel(69, 111));
    }
};

TV_TEST_MAIN_APP(TestChordsModel)
#include "tst_chordsmodel.moc"
