// An icon that reads its file when first used draws, measures and answers
// as the toolkit's own file icon does.
#include "AppTestMain.h"
#include "widgets/LazyFileIcon.h"

#include <QPainter>

using namespace QMWidgets;

class TestLazyFileIcon : public QObject
{
    Q_OBJECT
private slots:
    void asTheFileIcon_data();
    void asTheFileIcon();
    void copiesShareThePicture();
};

void TestLazyFileIcon::asTheFileIcon_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("square") << ":/star.png";
    QTest::newRow("wide") << ":/Help_hover.png";
    QTest::newRow("missing") << ":/no-such-picture.png";
}

void TestLazyFileIcon::asTheFileIcon()
{
    QFETCH(QString, path);
    const QIcon eager(path);
    const QIcon lazy = lazyFileIcon(path);
    QCOMPARE(lazy.isNull(), eager.isNull());
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    for (const QSize& size : {QSize(16, 16), QSize(24, 24), QSize(64, 32), QSize(200, 200)}) {
        QCOMPARE(lazy.actualSize(size), eager.actualSize(size));
        QCOMPARE(lazy.pixmap(size).toImage(), eager.pixmap(size).toImage());
        QCOMPARE(lazy.pixmap(size, QIcon::Disabled).toImage(), eager.pixmap(size, QIcon::Disabled).toImage());
    }
    // Painted into a rectangle, as a menu draws it.
    QImage fromLazy(40, 30, QImage::Format_ARGB32_Premultiplied);
    fromLazy.fill(Qt::transparent);
    QImage fromEager = fromLazy;
    {
        QPainter painter(&fromLazy);
        lazy.paint(&painter, fromLazy.rect());
    }
    {
        QPainter painter(&fromEager);
        eager.paint(&painter, fromEager.rect());
    }
    QCOMPARE(fromLazy, fromEager);
}

void TestLazyFileIcon::copiesShareThePicture()
{
    QIcon first = lazyFileIcon(":/star.png");
    const QIcon second = first; // before either is read
    QVERIFY(!first.pixmap(32, 32).isNull());
    QCOMPARE(second.pixmap(32, 32).toImage(), first.pixmap(32, 32).toImage());
    // A detached copy (the toolkit clones the engine) reads on its own.
    first.addPixmap(QPixmap(8, 8), QIcon::Active);
    QCOMPARE(first.pixmap(32, 32).toImage(), second.pixmap(32, 32).toImage());
}

TV_TEST_MAIN_APP(TestLazyFileIcon)
#include "tst_lazy_file_icon.moc"
