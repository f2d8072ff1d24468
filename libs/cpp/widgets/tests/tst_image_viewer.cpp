// The picture area's zoom and fit, the viewer's slider, step and mode
// buttons, the preview in the desktop's viewer, and the own title bar.
#include "AppTestMain.h"
#include "widgets/ImageViewer.h"
#include "widgets/WindowTitle.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

using namespace QMWidgets;

namespace {

// A solid pixmap of the given size, dark cyan unless another colour is given.
QPixmap filled(const QSize& size, const QColor& color = Qt::darkCyan)
{
    QPixmap pixmap(size);
    pixmap.fill(color);
    return pixmap;
}

QLabel* previewOf(QWidget* area)
{
    return area->findChild<QLabel*>("PreviewLabel");
}

// Size of the pixmap set on the preview label, i.e. the scaled picture, not the label itself.
QSize shownSize(QWidget* area)
{
    return previewOf(area)->pixmap(Qt::ReturnByValue).size();
}

// The information label is the area's only label without a name.
QLabel* infoOf(QWidget* area)
{
    // Only direct children are searched, so labels inside nested widgets are not taken.
    for (QLabel* label : area->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->objectName().isEmpty())
            return label;
    }
    return nullptr;
}

QPushButton* buttonOf(QWidget* root, const char* name)
{
    return root->findChild<QPushButton*>(QString::fromLatin1(name));
}

// A viewer on screen with a plain picture, and the controls the tests use.
struct ShownViewer
{
    // The viewer is sized and shown before the load so the area has its laid-out size, then the
    // controls are looked up by object name.
    explicit ShownViewer(const QSize& picture)
    {
        viewer.resize(500, 450);
        viewer.show();
        viewer.slotLoad(QImage(picture, QImage::Format_RGB32));
        area = viewer.imageArea();
        slider = viewer.findChild<QSlider*>("ImageViewSlider");
        fit = buttonOf(&viewer, "FitToScreenButton");
        actual = buttonOf(&viewer, "ActualPixelsButton");
    }
    ImageViewer viewer;
    ImageArea* area;
    QSlider* slider;
    QPushButton* fit;
    QPushButton* actual;
};

} // namespace

class TestImageViewer : public QObject
{
    Q_OBJECT
private slots:
    void zoomTable_data();
    void zoomTable();
    void resizeShowsAgain();
    void enterAndLeave_data();
    void enterAndLeave();
    void nextAndPreviousShowTheSpinner();
    void loadsFilesAndImages();
    void stepButtons_data();
    void stepButtons();
    void actualPixelsAtHundredLeavesFitMode();
    void actualPixelsFromAnotherValue();
    void fitButtonFitsAgain();
    void pressingTheSliderLeavesFitMode();
    void previewOpensTheSavedPicture();
    void previewWithheld_data();
    void previewWithheld();
    void titleDragKeepsTheGrabbedPoint_data();
    void titleDragKeepsTheGrabbedPoint();
    void titleCloseMenuAndTools();
};

void TestImageViewer::zoomTable_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    // The scrollbar policies are kept as ints because the columns are int, and they are compared
    // as ints below.
    const int off = Qt::ScrollBarAlwaysOff;
    const int needed = Qt::ScrollBarAsNeeded;
    // The area is 200 x 100.
    QTest::newRow("smaller both ways") << QSize(100, 50) << 100 << QSize(200, 100) << off << off;
    QTest::newRow("taller only") << QSize(100, 150) << 100 << QSize(200, 150) << off << needed;
    QTest::newRow("wider only") << QSize(300, 50) << 100 << QSize(300, 100) << needed << off;
    QTest::newRow("larger both ways") << QSize(300, 150) << 100 << QSize(300, 150) << needed << needed;
    // 400 x 200 at 50% is 200 x 100, exactly the area, and that already counts as needed in both
    // directions.
    QTest::newRow("equal to the area at 50%") << QSize(400, 200) << 50 << QSize(200, 100) << needed << needed;
    // 600 x 90 at 20% is 120 x 18, smaller both ways, so the label takes the area's 200 x 100.
    QTest::newRow("wide picture shrunk below the area") << QSize(600, 90) << 20 << QSize(200, 100) << off << off;
}

void TestImageViewer::zoomTable()
{
    QFETCH(QSize, picture);
    QFETCH(int, percent);
    QFETCH(QSize, label);
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    ImageArea area;
    area.resize(200, 100);
    area.show();
    area.setPixmap(filled(picture));
    area.slotZoom(percent);
    QVERIFY(!area.isFitMode());
    QCOMPARE(area.zoom(), percent);
    // For example 400 x 200 at 50% is 20000 x 10000 divided by 100, giving 200 x 100.
    QCOMPARE(shownSize(&area), picture * percent / 100);
    QCOMPARE(previewOf(&area)->size(), label);
    auto* scroll = area.findChild<QScrollArea*>();
    QCOMPARE(int(scroll->horizontalScrollBarPolicy()), horizontal);
    QCOMPARE(int(scroll->verticalScrollBarPolicy()), vertical);
    QCOMPARE(scroll->geometry(), QRect(0, 0, 200, 100));
}

void TestImageViewer::resizeShowsAgain()
{
    ImageArea area;
    area.resize(200, 200);
    area.show();
    area.setPixmap(filled(QSize(400, 200)));
    // Fit mode from the start: scaled into the area, label at the area's size.
    QVERIFY(area.isFitMode());
    // 400 x 200 into 200 x 200 keeps the ratio at 200 x 100; at 150 x 300 the width limits it to
    // 150 x 75.
    QCOMPARE(shownSize(&area), QSize(200, 100));
    QCOMPARE(previewOf(&area)->size(), QSize(200, 200));
    area.resize(150, 300);
    QCOMPARE(shownSize(&area), QSize(150, 75));
    QCOMPARE(previewOf(&area)->size(), QSize(150, 300));

    // In zoom mode the picture keeps its scale and the label follows the area.
    area.setPixmap(filled(QSize(100, 50)));
    // Zooming leaves fit mode, so the next resize keeps the picture at 100 x 50 and only the label
    // and scroll area grow.
    area.slotZoom(100);
    area.resize(300, 200);
    QCOMPARE(shownSize(&area), QSize(100, 50));
    QCOMPARE(previewOf(&area)->size(), QSize(300, 200));
    QCOMPARE(area.findChild<QScrollArea*>()->geometry(), QRect(0, 0, 300, 200));
}

void TestImageViewer::enterAndLeave_data()
{
    QTest::addColumn<bool>("navigationHidden");
    QTest::newRow("navigation shown") << false;
    QTest::newRow("navigation hidden") << true;
}

void TestImageViewer::enterAndLeave()
{
    QFETCH(bool, navigationHidden);
    ImageArea area;
    area.resize(300, 200);
    area.show();
    QWidget* next = buttonOf(&area, "NextImageButton");
    QWidget* previous = buttonOf(&area, "PreviousImageButton");
    QWidget* info = infoOf(&area);
    QVERIFY(next && previous && info);
    // Everything shows until the mouse first leaves.
    QVERIFY(next->isVisible() && previous->isVisible() && info->isVisible());
    // The flag is set after showing, so it takes effect at the next enter rather than at once.
    area.setNavigationHidden(navigationHidden);

    // Leave hides the arrows and the information label; Enter brings the label back always, and
    // the arrows only when navigation is not hidden.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&area, &leave);
    QVERIFY(!next->isVisible() && !previous->isVisible() && !info->isVisible());
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&area, &enter);
    QCOMPARE(next->isVisible(), !navigationHidden);
    QCOMPARE(previous->isVisible(), !navigationHidden);
    QVERIFY(info->isVisible());
}

void TestImageViewer::nextAndPreviousShowTheSpinner()
{
    ImageViewer viewer;
    viewer.resize(500, 450);
    viewer.show();
    ImageArea* area = viewer.imageArea();
    QMovie* movie = area->loadingMovie();
    QWidget* spinner = area->findChild<QLabel*>("ImageLoadingLabel");
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), 12);
    // A loop count of -1 means the movie repeats forever.
    QCOMPARE(movie->loopCount(), -1);
    QVERIFY(!spinner->isVisible());
    QCOMPARE(movie->state(), QMovie::NotRunning);

    QStringList heard;
    connect(&viewer, &ImageViewer::next, [&] { heard << "next"; });
    connect(&viewer, &ImageViewer::previous, [&] { heard << "previous"; });
    connect(&viewer, &ImageViewer::infoChanged, [&] { heard << "info"; });
    // The click emits next and then infoChanged, in that order, and starts the spinner: 96 x 96
    // frames in a 144 x 144 label.
    buttonOf(area, "NextImageButton")->click();
    QCOMPARE(heard, QStringList({"next", "info"}));
    QVERIFY(spinner->isVisible());
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(movie->currentPixmap().size(), QSize(96, 96));
    QCOMPARE(spinner->size(), QSize(144, 144));

    // The owner's next picture ends the wait.
    viewer.slotLoad(QImage(20, 20, QImage::Format_RGB32));
    QVERIFY(!spinner->isVisible());
    QCOMPARE(movie->state(), QMovie::NotRunning);

    heard.clear();
    buttonOf(area, "PreviousImageButton")->click();
    QCOMPARE(heard, QStringList({"previous", "info"}));
    QVERIFY(spinner->isVisible());
}

void TestImageViewer::loadsFilesAndImages()
{
    QTemporaryDir dir;
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath("picture.png");
    QVERIFY(image.save(path));
    // The same PNG bytes under a .jpg name; the load still gives 64 x 32.
    QFile::copy(path, dir.filePath("named-wrongly.jpg"));
    QFile junk(dir.filePath("junk.png"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    // GIFs whose logical screen, the canvas the decoder fills, is wider
    // than any picture the viewer takes from a file, around a 1 x 1 frame.
    for (const auto& [name, hex] : {std::make_pair("wide.gif", "474946383961 0120 0100 000000 2C 0000 0000 0100 0100 00"
                                                              "02 024401 00 3B"),
                                    std::make_pair("huge.gif", "474946383961 FFFF FFFF 000000 2C 0000 0000 0100 0100 00"
                                                              "02")}) {
        QFile gif(dir.filePath(name));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(QByteArray::fromHex(hex));
    }

    ImageViewer viewer;
    viewer.slotLoad(path);
    QCOMPARE(viewer.imageArea()->pixmap().size(), QSize(64, 32));
    viewer.slotLoad(dir.filePath("named-wrongly.jpg"));
    QCOMPARE(viewer.imageArea()->pixmap().size(), QSize(64, 32));
    // Each failed load leaves the pixmap null, so it also clears the picture that the earlier
    // successful load had set.
    for (const QString& bad : {dir.filePath("junk.png"), dir.filePath("missing.png"), dir.filePath("wide.gif"),
                               dir.filePath("huge.gif")}) {
        viewer.slotLoad(bad);
        QVERIFY2(viewer.imageArea()->pixmap().isNull(), qPrintable(bad));
    }
}

void TestImageViewer::stepButtons_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // "ZoomInButton", left of the slider, makes the picture smaller.
    QTest::newRow("smaller at 1") << 1 << "ZoomInButton" << 1;
    QTest::newRow("larger at 100") << 100 << "ZoomOutButton" << 100;
    QTest::newRow("smaller at 2") << 2 << "ZoomInButton" << 1;
    QTest::newRow("larger at 99") << 99 << "ZoomOutButton" << 100;
    QTest::newRow("smaller at 50") << 50 << "ZoomInButton" << 49;
    QTest::newRow("larger at 50") << 50 << "ZoomOutButton" << 51;
}

void TestImageViewer::stepButtons()
{
    QFETCH(int, start);
    QFETCH(QString, button);
    QFETCH(int, expected);
    ShownViewer v(QSize(400, 300));
    // Setting the value leaves fit mode; the fit click below goes back to it.
    v.slider->setValue(start);
    // Back to fit mode, so that a step that does nothing leaves it there.
    v.fit->click();
    QVERIFY(v.area->isFitMode());

    QSignalSpy changes(v.slider, &QSlider::valueChanged);
    buttonOf(&v.viewer, qPrintable(button))->click();
    QCOMPARE(v.slider->value(), expected);
    // Fit mode ends only through a real value change: a clamped step sends no signal and the area
    // stays in fit mode.
    QCOMPARE(changes.count(), start == expected ? 0 : 1);
    QCOMPARE(v.area->isFitMode(), start == expected);
    if (start != expected)
        QCOMPARE(v.area->zoom(), expected);
}

void TestImageViewer::actualPixelsAtHundredLeavesFitMode()
{
    ShownViewer v(QSize(1000, 800));
    // A freshly loaded viewer starts in fit mode, with the fit button checked.
    QVERIFY(v.fit->isChecked());
    QVERIFY(!v.actual->isChecked());
    QVERIFY(v.area->isFitMode());

    v.actual->click();
    QVERIFY(!v.area->isFitMode());
    QCOMPARE(v.area->zoom(), 100);
    QCOMPARE(shownSize(v.area), QSize(1000, 800));
    QVERIFY(!v.fit->isChecked());
    QVERIFY(v.actual->isChecked());
    // The information label shows the zoom as a heading.
    QCOMPARE(infoOf(v.area)->text(), QString("<H1>100%</H1>"));
    QVERIFY(infoOf(v.area)->isVisible());

    // Unchecking it changes nothing else.
    v.actual->click();
    QVERIFY(!v.actual->isChecked());
    QVERIFY(!v.area->isFitMode());
    QCOMPARE(v.slider->value(), 100);
}

void TestImageViewer::actualPixelsFromAnotherValue()
{
    ShownViewer v(QSize(1000, 800));
    v.slider->setValue(40);
    QVERIFY(!v.actual->isChecked());
    // 40% of 1000 x 800 is 400 x 320.
    QCOMPARE(shownSize(v.area), QSize(400, 320));
    QCOMPARE(infoOf(v.area)->text(), QString("<H1>40%</H1>"));
    v.actual->click();
    QCOMPARE(v.slider->value(), 100);
    QVERIFY(v.actual->isChecked());
    QCOMPARE(v.area->zoom(), 100);
    // Moving away from 100 unchecks it again.
    v.slider->setValue(99);
    QVERIFY(!v.actual->isChecked());
}

void TestImageViewer::fitButtonFitsAgain()
{
    ShownViewer v(QSize(1000, 800));
    v.actual->click();
    v.fit->click();
    QVERIFY(v.fit->isChecked());
    QVERIFY(!v.actual->isChecked());
    QVERIFY(v.area->isFitMode());
    QVERIFY(!infoOf(v.area)->isVisible());
    const QSize area = v.area->size();
    const QSize shown = shownSize(v.area);
    // In fit mode the picture touches the area in one direction and stays inside it in both.
    QVERIFY(shown.width() == area.width() || shown.height() == area.height());
    QVERIFY(shown.width() <= area.width() && shown.height() <= area.height());
}

void TestImageViewer::pressingTheSliderLeavesFitMode()
{
    ShownViewer v(QSize(1000, 800));
    v.slider->setValue(60);
    v.fit->click();
    QVERIFY(v.area->isFitMode());

    // Pressing the slider, with no value change, leaves fit mode at the slider's current 60 and
    // shows the label; releasing hides it.
    v.slider->setSliderDown(true);
    QVERIFY(!v.area->isFitMode());
    QCOMPARE(v.area->zoom(), 60);
    QLabel* info = infoOf(v.area);
    QCOMPARE(info->text(), QString("<H1>60%</H1>"));
    QVERIFY(info->isVisible());
    v.slider->setSliderDown(false);
    QVERIFY(!info->isVisible());
}

void TestImageViewer::previewOpensTheSavedPicture()
{
    TvTest::LinkCatcher links;
    ImageViewer viewer;
    QSignalSpy opened(&viewer, &ImageViewer::systemPreviewOpened);
    // Scratch path in the work directory; any old file is removed first so the checks read what
    // this preview wrote.
    const QString path = App::workDirectory() + "preview.png";
    QFile::remove(path);

    QImage first(40, 30, QImage::Format_RGB32);
    first.fill(Qt::red);
    viewer.slotLoad(first);
    buttonOf(&viewer, "SysPreviewButton")->click();
    // The saved file is converted to the source format before the compare; the catcher must have
    // received its file address once.
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), first);
    QCOMPARE(links.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(opened.count(), 1);

    // The scratch file is replaced by the next preview.
    QImage second(12, 16, QImage::Format_RGB32);
    second.fill(Qt::blue);
    viewer.slotLoad(second);
    // Calling the slot directly works the same as the button.
    viewer.slotSysPreview();
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), second);
    QCOMPARE(links.urls.size(), 2);
    QCOMPARE(opened.count(), 2);
    QFile::remove(path);
}

void TestImageViewer::previewWithheld_data()
{
    QTest::addColumn<bool>("folderInTheWay");
    QTest::addColumn<bool>("withPicture");
    QTest::newRow("a folder named preview.png") << true << true;
    QTest::newRow("no picture to save") << false << false;
}

void TestImageViewer::previewWithheld()
{
    QFETCH(bool, folderInTheWay);
    QFETCH(bool, withPicture);
    const QString path = App::workDirectory() + "preview.png";
    QFile::remove(path);
    // A folder at the scratch path means no file can be saved there: nothing is opened, no signal
    // is sent, and the folder is left as it was.
    if (folderInTheWay)
        QVERIFY(QDir().mkpath(path));
    TvTest::LinkCatcher links;
    ImageViewer viewer;
    QSignalSpy opened(&viewer, &ImageViewer::systemPreviewOpened);
    if (withPicture)
        viewer.slotLoad(QImage(40, 30, QImage::Format_RGB32));
    viewer.slotSysPreview();
    QVERIFY(links.urls.isEmpty());
    QCOMPARE(opened.count(), 0);
    QCOMPARE(QFileInfo(path).isDir(), folderInTheWay);
    // Removes the folder in the first row and the file in the other, so the work directory is left
    // clean.
    QDir(path).removeRecursively();
    QFile::remove(path);
}

void TestImageViewer::titleDragKeepsTheGrabbedPoint_data()
{
    QTest::addColumn<bool>("onBar");
    QTest::addColumn<QPointF>("press");
    QTest::addColumn<QPointF>("cursor");
    QTest::addColumn<QPoint>("position");
    // Pressed on the bar, the press reaches the title as it would from the
    // window system; sent to the title itself it keeps its fractions.
    QTest::newRow("10 pixels from the left edge") << true << QPointF(10, 5) << QPointF(300, 200) << QPoint(290, 195);
    QTest::newRow("cursor left of the screen") << true << QPointF(10, 0) << QPointF(-4, 3) << QPoint(-14, 3);
    // Each point is rounded before the subtraction: 301 - 10 = 291 and 200 - 6 = 194, not the 290
    // that rounding 300.6 - 10.4 would give.
    QTest::newRow("rounded to whole pixels") << false << QPointF(10.4, 5.6) << QPointF(300.6, 200.4)
                                             << QPoint(291, 194);
}

void TestImageViewer::titleDragKeepsTheGrabbedPoint()
{
    QFETCH(bool, onBar);
    QFETCH(QPointF, press);
    QFETCH(QPointF, cursor);
    QFETCH(QPoint, position);
    WindowTitle title;
    title.resize(400, 42);
    title.move(50, 60);
    title.show();
    QWidget* bar = title.findChild<QFrame*>("WindowTitleBar");
    QVERIFY(bar);
    QCOMPARE(bar->pos(), QPoint(0, 0));
    QSignalSpy moved(&title, &WindowTitle::changePosition);

    QMouseEvent down(QEvent::MouseButtonPress, press, title.mapToGlobal(press.toPoint()), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(onBar ? bar : static_cast<QWidget*>(&title), &down);
    // The move's local position is (0, 0); only its global position, the cursor, enters the
    // result.
    QMouseEvent move(QEvent::MouseMove, QPointF(0, 0), cursor, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&title, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toPoint(), position);
}

void TestImageViewer::titleCloseMenuAndTools()
{
    WindowTitle title;
    title.resize(400, 42);
    title.show();
    QSignalSpy closing(&title, &WindowTitle::closeWindow);
    // The close button emits closeWindow once.
    buttonOf(&title, "CloseButton")->click();
    QCOMPARE(closing.count(), 1);

    QStringList entries;
    // Separators are listed as "-" so the whole menu, in order, compares as one list.
    for (QAction* action : title.actionsMenu()->actions())
        entries << (action->isSeparator() ? QString("-") : action->text());
    QCOMPARE(entries, QStringList({"Save as...", "Open with default program", "-", "Forward via chat",
                                   "Forward via e-mail"}));
    QVERIFY(!title.isMenuOpen());
    // The menu counts as open while it is popped up, and closed again once it is hidden.
    title.actionsMenu()->popup(title.mapToGlobal(QPoint(0, 0)));
    QVERIFY(title.isMenuOpen());
    title.actionsMenu()->hide();
    QVERIFY(!title.isMenuOpen());

    // The owner's tools go into the tools place; a second set replaces the
    // first layout.
    QWidget* tools = title.findChild<QWidget*>("WindowTitleTools");
    auto* first = new QHBoxLayout;
    auto* label = new QLabel("tool");
    first->addWidget(label);
    // Setting a tools layout moves its widgets into the tools widget; a second call moves its own
    // widgets there as well.
    title.setToolsLayout(first);
    QCOMPARE(label->parentWidget(), tools);
    auto* second = new QHBoxLayout;
    auto* other = new QLabel("other");
    second->addWidget(other);
    title.setToolsLayout(second);
    QCOMPARE(other->parentWidget(), tools);
    QVERIFY(tools->layout());
    // The tools widget's first item is the second layout itself, nested inside.
    QCOMPARE(tools->layout()->itemAt(0)->layout(), second);
}

TV_TEST_MAIN_APP(TestImageViewer)
#include "tst_image_viewer.moc"
