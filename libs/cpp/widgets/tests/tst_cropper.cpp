// The screen cropper as a user drives it: the dragged area cut out of the
// frozen desktop at the grab's own resolution, the signals of a release and
// of Escape, dated shots that never replace one another, the save folder
// named from the start, and the application cursor left as it was found.
#include "AppTestMain.h"
#include "MTools/Os.h"
#include "widgets/AboutDialog.h"
#include "widgets/ScreenCropper.h"
#include "widgets/TranslationsManager.h"

#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace QMWidgets;

namespace {

// A picture whose every pixel tells its own coordinates.
QImage coordinatePicture(const QSize& size)
{
    // Red holds the low 8 bits of x, green the low 8 bits of y, and blue the upper bits of x in
    // its low nibble and of y in its high nibble, so coordinates below 4096 decode back: (300, 20)
    // is stored as red 44, green 20, blue 1.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) | ((y >> 8) << 4)));
    return image;
}

// Reaches the frame's state for set-up: a picture in place of the desktop
// and a chosen save folder.
class Cropper : public ScreenCropper
{
    Q_OBJECT
public:
    using ScreenCropper::ScreenCropper;
    // These setters write the frame's own members directly, so a test can put a known picture in
    // place of the screen grab and pick the save folder.
    void setGrab(const QPixmap& picture) { m_grab = picture; }
    void setSaveFolder(const QString& folder) { m_saveFolder = folder; }
    QString saveFolder() const { return m_saveFolder; }
    // A normal window of the given size over a picture of the same size.
    void frameOver(const QSize& size)
    {
        setShowMode(2);
        resize(size);
        // Frame and picture have the same size, so frame and picture pixels match one to one.
        setGrab(QPixmap::fromImage(coordinatePicture(size)));
    }
};

QPoint coordinatesOf(QRgb pixel)
{
    // Inverse of coordinatePicture: red 44 with blue 1 gives x = 44 | 256 = 300.
    return QPoint(qRed(pixel) | ((qBlue(pixel) & 15) << 8), qGreen(pixel) | ((qBlue(pixel) >> 4) << 8));
}

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Press and move report the left button held and the release reports none, as a real release
    // does; the global position comes from the widget's own mapping.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

// One move between press and release; the modifiers go only with the release, so Alt counts as
// held only at release.
void drag(QWidget* widget, const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(widget, QEvent::MouseButtonPress, from);
    mouse(widget, QEvent::MouseMove, to);
    mouse(widget, QEvent::MouseButtonRelease, to, modifiers);
}

QString stampNow()
{
    // Seconds are the finest part of the stamp, so shots taken in the same second share a name
    // stem.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCropper : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cropsTheDraggedArea_data();
    void cropsTheDraggedArea();
    void releaseSignalsInOrder();
    void escapeClosesWithoutCrop();
    void closeButtonOnlyHides();
    void saveNeverReplaces_data();
    void saveNeverReplaces();
    void failedSaveReportsNothing_data();
    void failedSaveReportsNothing();
    void emptyFolderIsChosenAtSave();
    void showsTheShotInTheFileManager_data();
    void showsTheShotInTheFileManager();
    void saveFolderNamedFromTheStart();
    void languageChangeChoosesAgain();
    void cursorIsRestored();
    void keyAOpensTheAboutBox();

private:
    QStringList m_launches;
};

void TestCropper::init()
{
    // Every launch is recorded as one "program arguments" line and the launcher returns true
    // instead of running anything.
    m_launches.clear();
    Os::setLauncher([this](const QString& program, const QStringList& arguments) {
        m_launches << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    });
    // QDir::rmdir removes the folder only when it is empty, so each test starts without an empty
    // Desktop folder in the home path.
    QDir(QDir::homePath()).rmdir(QStringLiteral("Desktop"));
}

void TestCropper::cleanup()
{
    // An empty Launcher replaces the recording one, and every override cursor still pushed is
    // popped, so no test hands its cursor to the next.
    Os::setLauncher(Os::Launcher());
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TestCropper::cropsTheDraggedArea_data()
{
    // frame is the widget's size and grab the picture's; the expected crop is in picture pixels,
    // with both drag ends included.
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QSize>("grab");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("crop");

    // For the same-size rows any drag direction between (10,10) and (109,49) gives the same 100x40
    // area; dragging past the edges clips to the frame, x running 390 to 399 (10 pixels) and y
    // from 290 up to 0 (291 pixels).
    const QSize same(400, 300);
    QTest::newRow("down right") << same << same << QPoint(10, 10) << QPoint(109, 49) << QRect(10, 10, 100, 40);
    QTest::newRow("up left") << same << same << QPoint(109, 49) << QPoint(10, 10) << QRect(10, 10, 100, 40);
    QTest::newRow("up right") << same << same << QPoint(10, 49) << QPoint(109, 10) << QRect(10, 10, 100, 40);
    QTest::newRow("click") << same << same << QPoint(37, 21) << QPoint(37, 21) << QRect(37, 21, 1, 1);
    QTest::newRow("whole frame") << same << same << QPoint(0, 0) << QPoint(399, 299) << QRect(0, 0, 400, 300);
    // The mouse is followed outside the frame while a button is held.
    QTest::newRow("past the edges") << same << same << QPoint(390, 290) << QPoint(450, -20)
                                    << QRect(390, 0, 10, 291);
    // Here each frame pixel covers 2x2 picture pixels: frame (10,10) to (19,19) is 10x10, becoming
    // 20x20 at (20,20), and a click on the last frame pixel (959,539) gives the 2x2 block at
    // (1918,1078).
    QTest::newRow("half-size frame") << QSize(960, 540) << QSize(1920, 1080) << QPoint(10, 10) << QPoint(19, 19)
                                     << QRect(20, 20, 20, 20);
    QTest::newRow("half-size frame, click") << QSize(960, 540) << QSize(1920, 1080) << QPoint(959, 539)
                                            << QPoint(959, 539) << QRect(1918, 1078, 2, 2);
    // With a 1.5 ratio the row expects the start rounded down, 1 x 1.5 giving 1, and the two-pixel
    // drag spanning 2 x 1.5 = 3 pixels.
    QTest::newRow("uneven ratio") << QSize(300, 200) << QSize(450, 300) << QPoint(1, 1) << QPoint(2, 2)
                                  << QRect(1, 1, 3, 3);
    // A grab smaller than the frame: every click still gets one pixel.
    QTest::newRow("frame larger than grab, even") << QSize(400, 300) << QSize(200, 150) << QPoint(10, 10)
                                                  << QPoint(10, 10) << QRect(5, 5, 1, 1);
    // At a 0.5 ratio both 10 and 11 map to picture pixel 5, still one pixel wide.
    QTest::newRow("frame larger than grab, odd") << QSize(400, 300) << QSize(200, 150) << QPoint(11, 11)
                                                 << QPoint(11, 11) << QRect(5, 5, 1, 1);
}

void TestCropper::cropsTheDraggedArea()
{
    QFETCH(QSize, frame);
    QFETCH(QSize, grab);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, crop);

    Cropper cropper;
    cropper.setShowMode(2);
    cropper.resize(frame);
    const QImage desktop = coordinatePicture(grab);
    cropper.setGrab(QPixmap::fromImage(desktop));
    QSignalSpy done(&cropper, qOverload<const QPixmap&>(&ScreenCropper::done));
    drag(&cropper, from, to);

    QCOMPARE(done.count(), 1);
    // The pixmap carried by done() must equal croppedPixmap(); decoding its first and last pixel
    // shows any shift or scaling error as wrong coordinates.
    const QImage handed = done.first().first().value<QPixmap>().toImage();
    const QImage kept = cropper.croppedPixmap().toImage();
    QCOMPARE(kept, handed);
    QCOMPARE(kept.size(), crop.size());
    QCOMPARE(coordinatesOf(kept.pixel(0, 0)), crop.topLeft());
    QCOMPARE(coordinatesOf(kept.pixel(kept.width() - 1, kept.height() - 1)), crop.bottomRight());
}

void TestCropper::releaseSignalsInOrder()
{
    Cropper cropper;
    QStringList order;
    // Each handler appends to order, and the closed handler also records whether the frame was
    // already hidden when it ran.
    connect(&cropper, &ScreenCropper::closed, [&] { order << "closed" << (cropper.isVisible() ? "visible" : "hidden"); });
    connect(&cropper, qOverload<const QPixmap&>(&ScreenCropper::done), [&](const QPixmap& picture) {
        order << QStringLiteral("done %1x%2").arg(picture.width()).arg(picture.height());
    });
    connect(&cropper, qOverload<>(&ScreenCropper::done), [&] { order << "done"; });
    QSignalSpy escaped(&cropper, &ScreenCropper::escaped);

    // Twice: the frame can be grabbed again after a crop.
    for (int round = 0; round < 2; ++round) {
        order.clear();
        cropper.grabScreen();
        QVERIFY(cropper.isVisible());
        // The frame must be more than 20 pixels on each side for the drag below to fall inside it.
        QVERIFY(cropper.width() > 20 && cropper.height() > 20);
        // The headless platform grabs no desktop: a picture of the frame's
        // size stands in.
        cropper.setGrab(QPixmap::fromImage(coordinatePicture(cropper.size())));
        drag(&cropper, QPoint(5, 6), QPoint(14, 8));
        // A release hides the frame first, then emits closed, the picture done() with the 10x3
        // crop of (5,6) to (14,8), and the plain done() last.
        QCOMPARE(order, QStringList({"closed", "hidden", "done 10x3", "done"}));
        QVERIFY(!cropper.isVisible());
    }
    QCOMPARE(escaped.count(), 0);
}

void TestCropper::escapeClosesWithoutCrop()
{
    Cropper cropper;
    QStringList order;
    connect(&cropper, &ScreenCropper::closed, [&] { order << "closed"; });
    connect(&cropper, &ScreenCropper::escaped, [&] { order << "escaped"; });
    QSignalSpy done(&cropper, qOverload<>(&ScreenCropper::done));
    QSignalSpy donePicture(&cropper, qOverload<const QPixmap&>(&ScreenCropper::done));

    cropper.grabScreen();
    QVERIFY(QTest::qWaitForWindowActive(&cropper));
    mouse(&cropper, QEvent::MouseButtonPress, QPoint(3, 3));
    QTest::keyClick(&cropper, Qt::Key_Escape);

    // A press and then Escape give closed before escaped, no done() of either kind, and no cropped
    // picture.
    QCOMPARE(order, QStringList({"closed", "escaped"}));
    QVERIFY(!cropper.isVisible());
    QCOMPARE(done.count(), 0);
    QCOMPARE(donePicture.count(), 0);
    QVERIFY(cropper.croppedPixmap().isNull());
}

void TestCropper::closeButtonOnlyHides()
{
    Cropper cropper;
    QSignalSpy closed(&cropper, &ScreenCropper::closed);
    cropper.grabScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&cropper));
    // close() returns false, so the close is refused, yet the frame ends hidden and no closed
    // signal is sent.
    QVERIFY(!cropper.close());
    QVERIFY(!cropper.isVisible());
    QCOMPARE(closed.count(), 0);
}

void TestCropper::saveNeverReplaces_data()
{
    // existing is how many shots already carry this second's stamp; the new one takes the next
    // free suffix with no "_1": none gives ".png", one "_2.png", two "_3.png".
    QTest::addColumn<int>("existing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first of the second") << 0 << ".png";
    QTest::newRow("second of the second") << 1 << "_2.png";
    QTest::newRow("third of the second") << 2 << "_3.png";
}

void TestCropper::saveNeverReplaces()
{
    QFETCH(int, existing);
    QFETCH(QString, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    Cropper cropper;
    cropper.frameOver(QSize(100, 80));
    cropper.setSaveFolder(folder.path());
    // Dragging (10,10) to (29,19) crops a 20x10 area starting at picture pixel (10,10), as the
    // checks below expect.
    drag(&cropper, QPoint(10, 10), QPoint(29, 19));
    QSignalSpy saved(&cropper, &ScreenCropper::saved);

    // The earlier shots of this second are in place before the save; if
    // the clock turns to the next second in between, the round is redone.
    QString stem;
    // Each attempt empties the folder, writes the earlier shots under the current stamp and saves;
    // when the expected file is missing because the second changed in between, the round is
    // repeated, up to five times.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QStringList old = QDir(folder.path()).entryList(QDir::Files);
        for (const QString& name : old)
            QFile::remove(folder.filePath(name));
        saved.clear();
        stem = folder.filePath(QStringLiteral("ScreenShot_") + stampNow());
        for (int n = 1; n <= existing; ++n) {
            QFile earlier(n == 1 ? stem + ".png" : stem + QStringLiteral("_%1.png").arg(n));
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier " + QByteArray::number(n));
        }
        cropper.slotSave();
        if (QFile::exists(stem + expected))
            break;
    }

    QCOMPARE(saved.count(), 1);
    // Exactly one new file, and every earlier file keeps its content, so no shot replaced another.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), existing + 1);
    for (int n = 1; n <= existing; ++n) {
        const QString name = n == 1 ? stem + ".png" : stem + QStringLiteral("_%1.png").arg(n);
        QCOMPARE(readAll(name), "earlier " + QByteArray::number(n));
    }
    QImageReader reader(stem + expected);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage shot = reader.read();
    QCOMPARE(shot.size(), QSize(20, 10));
    QCOMPARE(coordinatesOf(shot.pixel(0, 0)), QPoint(10, 10));
    // A plain save launches nothing.
    QVERIFY(m_launches.isEmpty());
}

void TestCropper::failedSaveReportsNothing_data()
{
    // Rows: a missing folder, a folder path that is a file, and no crop at all; each save must
    // fail without changing the folder's listing.
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<bool>("crop");
    QTest::newRow("missing folder") << "missing" << true;
    QTest::newRow("folder is a file") << "file" << true;
    QTest::newRow("nothing cropped yet") << "" << false;
}

void TestCropper::failedSaveReportsNothing()
{
    QFETCH(QString, folderName);
    QFETCH(bool, crop);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    QFile file(root.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    Cropper cropper;
    cropper.frameOver(QSize(50, 50));
    cropper.setSaveFolder(folderName.isEmpty() ? root.path() : root.filePath(folderName));
    if (crop)
        drag(&cropper, QPoint(1, 1), QPoint(5, 5));
    // Return is pressed first, which on a good save opens the file manager, so the empty launch
    // list shows that a failed save launches nothing either.
    QTest::keyClick(&cropper, Qt::Key_Return);
    QSignalSpy saved(&cropper, &ScreenCropper::saved);
    cropper.slotSave();

    QCOMPARE(saved.count(), 0);
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"file"}));
    QVERIFY(m_launches.isEmpty());
}

void TestCropper::emptyFolderIsChosenAtSave()
{
    Cropper cropper;
    cropper.frameOver(QSize(50, 50));
    drag(&cropper, QPoint(1, 1), QPoint(5, 5));
    // The empty folder is replaced by the home path only when the save runs.
    cropper.setSaveFolder(QString());
    QSignalSpy saved(&cropper, &ScreenCropper::saved);
    cropper.slotSave();
    QCOMPARE(saved.count(), 1);
    QCOMPARE(cropper.saveFolder(), QDir::homePath());
    const QStringList shots = QDir::home().entryList({"ScreenShot_*.png"}, QDir::Files);
    QCOMPARE(shots.size(), 1);
    // The shot is removed so later tests find none in home.
    QVERIFY(QFile::remove(QDir::home().filePath(shots.first())));
}

void TestCropper::showsTheShotInTheFileManager_data()
{
    // Rows: how showing in the file manager is asked for, by nothing, by Alt at release, or by
    // Return before the save.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain release") << "none" << false;
    QTest::newRow("Alt at release") << "alt" << true;
    QTest::newRow("Return before the save") << "return" << true;
}

void TestCropper::showsTheShotInTheFileManager()
{
    QFETCH(QString, how);
    QFETCH(bool, shown);

    QTemporaryDir folder;
    Cropper cropper;
    cropper.frameOver(QSize(50, 50));
    cropper.setSaveFolder(folder.path());
    drag(&cropper, QPoint(1, 1), QPoint(5, 5), how == "alt" ? Qt::AltModifier : Qt::NoModifier);
    if (how == "return")
        QTest::keyClick(&cropper, Qt::Key_Return);

    // The choice holds for this save and every later one.
    for (int save = 0; save < 2; ++save) {
        m_launches.clear();
        cropper.slotSave();
        // Listed newest first; the one launch must name one of the shot files among its arguments.
        const QStringList shots = QDir(folder.path()).entryList({"ScreenShot_*.png"}, QDir::Files, QDir::Time);
        QCOMPARE(shots.size(), save + 1);
        QCOMPARE(m_launches.size(), shown ? 1 : 0);
        if (shown) {
            bool named = false;
            for (const QString& shot : shots)
                named = named || m_launches.first().contains(shot);
            QVERIFY2(named, qPrintable(m_launches.first()));
        }
    }
}

void TestCropper::saveFolderNamedFromTheStart()
{
    const QString home = QDir::homePath();
    {
        Cropper cropper;
        // Without a desktop folder a new frame names the home path and says so in its help text.
        QCOMPARE(cropper.saveFolder(), home);
        QVERIFY2(cropper.helpText().contains("The image file will be saved in Home Location\n"),
                 qPrintable(cropper.helpText()));
    }
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    // Once the desktop folder exists, a frame built afterwards chooses it.
    QVERIFY(QDir().mkpath(desktop));
    Cropper cropper;
    QCOMPARE(cropper.saveFolder(), desktop);
    QVERIFY(cropper.helpText().contains("The image file will be saved on Desktop\n"));
    QVERIFY(cropper.helpText().startsWith("Select the area you want to crop.\n"));
    QVERIFY(cropper.helpText().endsWith("Press [ESC] to cancel this operation"));
    // The short help has a blank before its line break and names the cancel key differently from
    // the long help.
    QCOMPARE(cropper.shortHelpText(),
             QStringLiteral("Select the area you want to crop. \n(to cancel this operation press ESC button)"));
}

void TestCropper::languageChangeChoosesAgain()
{
    Cropper cropper;
    QCOMPARE(cropper.saveFolder(), QDir::homePath());
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0);
    QVERIFY(QDir().mkpath(desktop));

    // A desktop folder made after construction is picked up only on a language change;
    // QTRY_COMPARE keeps processing events until the folder changes, so the new choice may come
    // after load() returns.
    TranslationsManager::instance()->load(QStringLiteral("de"));
    QTRY_COMPARE(cropper.saveFolder(), desktop);
    QVERIFY2(cropper.helpText().contains(QString::fromUtf8("Die Bilddatei wird auf dem Schreibtisch gespeichert\n")),
             qPrintable(cropper.helpText()));
    QVERIFY(cropper.helpText().startsWith(QString::fromUtf8("Wählen Sie den Bereich aus")));
    QVERIFY(cropper.shortHelpText().endsWith(QStringLiteral("(zum Abbrechen drücken Sie die ESC-Taste)")));

    // Removing the desktop folder and going back to English makes the frame choose the home path
    // again; rmdir must succeed so later tests start without it.
    QVERIFY(QDir().rmdir(desktop));
    TranslationsManager::instance()->load(QStringLiteral("en"));
    QTRY_COMPARE(cropper.saveFolder(), QDir::homePath());
    QVERIFY(cropper.helpText().contains(QStringLiteral("saved in Home Location\n")));
}

void TestCropper::cursorIsRestored()
{
    // The application cursor stack must start empty, and be empty again after the frame is
    // destroyed mid-grab.
    QVERIFY(!QGuiApplication::overrideCursor());
    {
        Cropper cropper;
        for (int round = 0; round < 3; ++round) {
            cropper.grabScreen();
            QVERIFY(QGuiApplication::overrideCursor());
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
            // A second grab while one is running must not push another cross, since one
            // slotClose() leaves no override cursor.
            cropper.grabScreen();
            cropper.slotClose();
            QVERIFY(!QGuiApplication::overrideCursor());
        }
        // A crop, and a hide by the host, end the cross as well.
        cropper.grabScreen();
        drag(&cropper, QPoint(2, 2), QPoint(4, 4));
        QVERIFY(!QGuiApplication::overrideCursor());
        cropper.grabScreen();
        cropper.hide();
        QVERIFY(!QGuiApplication::overrideCursor());

        // The measurer's cross follows the mouse in and out.
        ScreenMeasurer measurer;
        measurer.resize(200, 100);
        measurer.show();
        for (int round = 0; round < 3; ++round) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(&measurer, &enter);
            // Two Enter events still leave one cross, since a single Leave clears it.
            QCoreApplication::sendEvent(&measurer, &enter);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(&measurer, &leave);
            QVERIFY(!QGuiApplication::overrideCursor());
        }
        measurer.grabScreen();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&measurer, &enter);
        // Closing the measurer during a grab, after the mouse entered, also ends its cross.
        measurer.slotClose();
        QVERIFY(!QGuiApplication::overrideCursor());

        // A cursor the host pushed is left alone.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cropper.grabScreen();
        cropper.slotClose();
        // Only the frame's own cross is removed, so the host's wait cursor is on top again and the
        // test pops it itself.
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QGuiApplication::restoreOverrideCursor();

        // Destroyed in the middle of a grab.
        cropper.grabScreen();
    }
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestCropper::keyAOpensTheAboutBox()
{
    Cropper cropper;
    cropper.grabScreen();
    QString shown;
    // The callback gets the modal widget, records its class name and closes it.
    TvTest::whenModal([&](QWidget* modal) {
        shown = QLatin1String(modal->metaObject()->className());
        modal->close();
    });
    QTest::keyClick(&cropper, Qt::Key_A);
    QCOMPARE(shown, QStringLiteral("QMWidgets::AboutDialog"));
    // The about box does not end the grab: the frame is still shown afterwards.
    QVERIFY(cropper.isVisible());
}

TV_TEST_MAIN_APP(TestCropper)
#include "tst_cropper.moc"
