// Dragging a chord out of a view: the gesture, what the drag carries, and
// the files it leaves in the work folder. The drag itself never runs here:
// a runner that keeps what it is given takes its place.
#include "AppTestMain.h"
#include "ChildProcess.h"

#include "music/chords/views/ChordBaseView_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRegularExpression>

using namespace QMMusic;

namespace {

QByteArray hex(const char* text)
{
    // Strips spaces so byte groups can be written apart for reading.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so later checks fail instead of reading
    // a stale buffer.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString workFolder()
{
    // Ends in "/" so that file names can be appended directly.
    return TvTest::isolatedHome() + "/Tempovisor/";
}

void setContent(int content)
{
    // With the settings cleared this key is absent, and a drag then carries a picture, as
    // pictureDrag shows; 1 and 7 both give a MIDI file.
    QMWidgets::App::setSettingsValue("KeyDragAndDropContent", content);
}

void send(QWidget* view, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so the runner has already recorded any drag when the next line
    // checks.
    QApplication::sendEvent(view, &event);
}

// A guitar chart of w x h with a chord and its samples.
void prepare(ChordBaseView& view, int w = 200, int h = 150)
{
    view.setInstrument("guitar");
    view.setChord(7, {0, 0, 2, 2, 2, 0}, "A");
    // The empty second entry is a string that does not sound; the three named files are the three
    // notes of the worked MIDI example.
    view.setSampleFiles({"guitar_440_E2.mp3", "", "guitar_440_B2.mp3", "guitar_440_E3.mp3"});
    view.resize(w, h);
}

bool red(QRgb pixel)
{
    // Near-pure red, with a little room for blending at the band's edges.
    return qRed(pixel) > 240 && qGreen(pixel) < 15 && qBlue(pixel) < 15;
}

} // namespace

// The drag runner is replaced for the whole run, so each drag lands in the fields below instead of
// starting a system drag.
class TestChordDrag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void pictureDrag();
    void midiDrag_data();
    void midiDrag();
    void midiFileOfTheWorkedExample();
    void programs_data();
    void programs();
    void midiPicture_data();
    void midiPicture();
    void failedMidiWriteStartsNothing();
    void failedPictureWriteStartsNothing();
    void gesture_data();
    void gesture();

private:
    // How many drags the runner received since init().
    int m_drags = 0;
    QWidget* m_source = nullptr;
    std::unique_ptr<QMimeData> m_mimeData;
    QPixmap m_pixmap;
};

void TestChordDrag::initTestCase()
{
    // Takes ownership of the mime data so the test can inspect it after the view is gone.
    setChordDragRunner([this](QWidget* source, std::unique_ptr<QMimeData> mimeData, const QPixmap& pixmap) {
        ++m_drags;
        m_source = source;
        m_mimeData = std::move(mimeData);
        m_pixmap = pixmap;
    });
}

void TestChordDrag::init()
{
    // Clears the settings, the recorded drag and the work folder, so no test sees files or content
    // settings of an earlier one.
    QMWidgets::App::instance()->settings()->clear();
    m_drags = 0;
    m_source = nullptr;
    m_mimeData.reset();
    m_pixmap = QPixmap();
    QDir(workFolder()).removeRecursively();
}

void TestChordDrag::cleanupTestCase()
{
    // Puts back the default runner once all tests have run.
    setChordDragRunner(nullptr);
}

void TestChordDrag::pictureDrag()
{
    ChordStandardView view;
    prepare(view, 230, 170);
    send(&view, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    send(&view, QEvent::MouseMove, {60, 20}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_drags, 1);
    QCOMPARE(m_source, &view);
    QVERIFY(m_mimeData);
    QVERIFY(m_mimeData->hasImage());
    QVERIFY(!m_mimeData->hasUrls());
    // The image is the view's size, and the same picture is written to Chord.png.
    const QImage image = qvariant_cast<QImage>(m_mimeData->imageData());
    QCOMPARE(image.size(), QSize(230, 170));
    QCOMPARE(m_pixmap.size(), QSize(230, 170));
    // The view's own picture: white behind the chart, a string line.
    QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
    // Both sides are compared as RGB32, so differing pixel formats do not count as a difference.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), view.grab().toImage().convertToFormat(QImage::Format_RGB32));
    const QImage file(workFolder() + "Chord.png");
    QCOMPARE(file.size(), QSize(230, 170));
    QCOMPARE(file.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
}

void TestChordDrag::midiDrag_data()
{
    QTest::addColumn<int>("content");
    QTest::newRow("1") << 1;
    QTest::newRow("7") << 7;
}

void TestChordDrag::midiDrag()
{
    QFETCH(int, content);
    setContent(content);
    // A file of an earlier drag is replaced.
    QVERIFY(QDir().mkpath(workFolder()));
    // The old contents do not begin with "MThd", so the later check proves that the file was
    // replaced.
    QFile old(workFolder() + "Chord.mid");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older chord");
    old.close();
    ChordTabView view;
    prepare(view);
    send(&view, QEvent::MouseButtonPress, {20, 20}, Qt::LeftButton, Qt::LeftButton);
    send(&view, QEvent::MouseMove, {20, 80}, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(m_drags, 1);
    QVERIFY(m_mimeData);
    QVERIFY(!m_mimeData->hasImage());
    // A MIDI drag carries only the file link, with no image format at all.
    QCOMPARE(m_mimeData->formats(), QStringList{"text/uri-list"});
    const QList<QUrl> urls = m_mimeData->urls();
    QCOMPARE(urls.size(), 1);
    QVERIFY(urls.at(0).isLocalFile());
    QCOMPARE(urls.at(0).toLocalFile(), TvTest::isolatedHome() + "/Tempovisor/Chord.mid");
    QVERIFY(readAll(urls.at(0).toLocalFile()).startsWith("MThd"));
    // The drag's pixmap is still the view's size.
    QCOMPARE(m_pixmap.size(), QSize(200, 150));
}

void TestChordDrag::midiFileOfTheWorkedExample()
{
    // E2, B2 and E3 on an acoustic guitar (nylon), one 4/4 bar at 120 bpm.
    const QByteArray expected =
        hex("4D546864 00000006 0001 0002 0060 "
            "4D54726B 00000013 00FF5804 04021808 00FF5103 07A120 00FF2F00")
        + QByteArray("MTrk") + hex("0000003B 00FF0417") + QByteArray("Acoustic Guitar (nylon)")
        + hex("00C018 00902850 00902F50 00903450 83008028 00 00802F00 00803400 00FF2F00");
    setContent(1);
    ChordPhotoView view;
    prepare(view);
    // Builds the drag directly, without a mouse gesture.
    ChordDrag drag = ChordViewAccess::buildDrag(view);
    QVERIFY(drag.mimeData);
    const QByteArray bytes = readAll(workFolder() + "Chord.mid");
    // The size is checked first so that a length mismatch is reported plainly.
    QCOMPARE(bytes.size(), 108);
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestChordDrag::programs_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("program");
    // The programs here are counted from 1. An empty word and "Guitar" both fall back to 1, so the
    // instrument word is matched case-sensitively.
    QTest::newRow("guitar") << "guitar" << 25;
    QTest::newRow("ukulele") << "ukulele" << 25;
    QTest::newRow("bass") << "bass" << 37;
    QTest::newRow("bass2") << "bass2" << 37;
    QTest::newRow("banjo") << "banjo" << 106;
    QTest::newRow("mandolin") << "mandolin" << 45;
    QTest::newRow("balalaika") << "balalaika" << 45;
    QTest::newRow("piano") << "piano" << 1;
    QTest::newRow("no word") << "" << 1;
    QTest::newRow("capital letter") << "Guitar" << 1;
}

void TestChordDrag::programs()
{
    QFETCH(QString, instrument);
    QFETCH(int, program);
    setContent(1);
    ChordStandardView view;
    view.setInstrument(instrument);
    view.setSampleFiles({"piano_440_C4.mp3"});
    view.resize(150, 150);
    ChordDrag drag = ChordViewAccess::buildDrag(view);
    QVERIFY(drag.mimeData);
    // The program change on channel 0 carries the program counted from 0.
    const QByteArray bytes = readAll(workFolder() + "Chord.mid");
    const int change = bytes.indexOf(char(0xC0));
    // The header comes before any event, so a found change must lie past index 0.
    QVERIFY(change > 0);
    QCOMPARE(int(quint8(bytes.at(change + 1))) + 1, program);
}

void TestChordDrag::midiPicture_data()
{
    QTest::addColumn<int>("height");
    // The band sits at rows 120..149 at both heights. At 151 the band no longer reaches the
    // bottom, and row 150 keeps the view's own pixels.
    QTest::newRow("150") << 150;
    QTest::newRow("151") << 151;
}

void TestChordDrag::midiPicture()
{
    QFETCH(int, height);
    setContent(1);
    ChordStandardView view;
    prepare(view, 150, height);
    const QImage own = view.grab().toImage();
    ChordDrag drag = ChordViewAccess::buildDrag(view);
    QVERIFY(drag.mimeData);
    const QImage picture = drag.pixmap.toImage();
    QCOMPARE(picture.size(), QSize(150, height));
    // A red band on rows 120 to 149, with the word in white in its middle.
    for (int y = 0; y < height; ++y) {
        const bool band = y >= 120 && y <= 149;
        QCOMPARE(red(picture.pixel(1, y)), band);
        QCOMPARE(red(picture.pixel(148, y)), band);
    }
    bool white = false;
    // Looks for at least one light pixel along row 140 near the middle.
    for (int x = 40; x < 110; ++x)
        white = white || qGray(picture.pixel(x, 140)) > 200;
    QVERIFY(white);
    // Elsewhere the view's own picture.
    QCOMPARE(picture.pixel(75, 60), own.pixel(75, 60));
    if (height == 151) {
        for (int x = 0; x < 150; ++x)
            QCOMPARE(picture.pixel(x, 150), own.pixel(x, 150));
    }
}

void TestChordDrag::failedMidiWriteStartsNothing()
{
    setContent(1);
    QVERIFY(QDir().mkpath(workFolder()));
    QFile old(workFolder() + "Chord.mid");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older chord");
    old.close();
    ChordStandardView view;
    prepare(view);
    // No file can grow past 0 bytes in the child.
    const int code = TvTest::runWithFileSizeLimit(0, [&view] {
        ChordDrag drag = ChordViewAccess::buildDrag(view);
        return drag.mimeData ? 3 : 0;
    });
    QCOMPARE(code, 0);
    // Even the older file is gone, so a failed write leaves no stale MIDI file behind.
    QVERIFY(!QFileInfo::exists(workFolder() + "Chord.mid"));
}

void TestChordDrag::failedPictureWriteStartsNothing()
{
    // No content is set here, so this is the picture drag and its PNG file.
    ChordStandardView view;
    prepare(view);
    const int code = TvTest::runWithFileSizeLimit(0, [&view] {
        ChordDrag drag = ChordViewAccess::buildDrag(view);
        return drag.mimeData ? 3 : 0;
    });
    QCOMPARE(code, 0);
    QVERIFY(!QFileInfo::exists(workFolder() + "Chord.png"));
}

void TestChordDrag::gesture_data()
{
    // Each row's moves are placed relative to this distance, so the cases hold whatever the
    // platform's value is.
    const int d = QApplication::startDragDistance();
    // Each event is stored as ints in a QVariantList, because a row needs a list of mixed events.
    QTest::addColumn<QList<QVariantList>>("events"); // type, x, y, button, buttons
    QTest::addColumn<int>("drags");
    const int press = QEvent::MouseButtonPress;
    const int move = QEvent::MouseMove;
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    QTest::newRow("exactly the distance") << QList<QVariantList>{{press, 10, 10, left, left},
                                                                 {move, 10 + d, 10, 0, left}}
                                          << 0;
    QTest::newRow("one pixel more") << QList<QVariantList>{{press, 10, 10, left, left},
                                                           {move, 10 + d + 1, 10, 0, left}}
                                    << 1;
    QTest::newRow("manhattan length") << QList<QVariantList>{{press, 10, 10, left, left},
                                                             {move, 10 + d / 2 + 1, 10 + d - d / 2, 0, left}}
                                      << 1;
    QTest::newRow("back and forth") << QList<QVariantList>{{press, 30, 30, left, left},
                                                           {move, 30 - d, 30, 0, left},
                                                           {move, 30, 30 + d, 0, left}}
                                    << 0;
    QTest::newRow("right button") << QList<QVariantList>{{press, 10, 10, right, right},
                                                         {move, 60, 60, 0, right}}
                                  << 0;
    QTest::newRow("no button held") << QList<QVariantList>{{press, 10, 10, left, left},
                                                           {move, 60, 60, 0, 0}}
                                    << 0;
    QTest::newRow("right press keeps the start")
        << QList<QVariantList>{{press, 10, 10, left, left},
                               {press, 90, 90, right, left | right},
                               {move, 10 + d, 10, 0, left | right}}
        << 0;
}

void TestChordDrag::gesture()
{
    QFETCH(QList<QVariantList>, events);
    QFETCH(int, drags);
    ChordStandardView view;
    prepare(view);
    // Replays the events in order on a fresh view.
    for (const QVariantList& e : events) {
        send(&view, QEvent::Type(e.at(0).toInt()), {e.at(1).toInt(), e.at(2).toInt()},
             Qt::MouseButton(e.at(3).toInt()), Qt::MouseButtons(e.at(4).toInt()));
    }
    QCOMPARE(m_drags, drags);
}

TV_TEST_MAIN_APP(TestChordDrag)
#include "tst_chord_drag.moc"
