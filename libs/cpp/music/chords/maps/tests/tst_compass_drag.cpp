// Dragging a chord out of the compass: the picture under the chord's name,
// or "Chord.mid" with the chord's notes; the drag distance; no drag when
// there is nothing to export; a click that drags nothing.
#include "AppTestMain.h"
#include "ChordDragKit.h"
#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/maps/PianoCompassItem.h"
#include "music/chords/maps/PianoCompassKeyboard.h"
#include "music/chords/maps/PianoCompassPage.h"
#include "music/chords/views/ChordBaseView_p.h"
#include "music/chords/views/ChordExport.h"
#include "widgets/App.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using ChordDragKit::midiPath;
using ChordDragKit::NoteEvents;
using ChordDragKit::readChord;
using QMMusic::PianoCompassItem;

namespace {

// An item with a drag picture of a given size, as the keyboard and the
// staff cards leave one.
class Item : public PianoCompassItem
{
public:
    // setDragPixmap is protected; this exposes it so a test can give the item any picture size.
    void setPicture(const QPixmap& picture) { setDragPixmap(picture); }
};

// A staff card on a test staff picture.
class Card : public QMMusic::PianoCompassPage
{
public:
    // Sets m_staffPixmap directly to a white picture of the given size, with no real staff drawn.
    explicit Card(const QSize& staff)
    {
        m_staffPixmap = QPixmap(staff);
        m_staffPixmap.fill(Qt::white);
    }
};

// A flat mid-grey, so the name's text and the white canvas are easy to tell apart from the
// picture.
QPixmap grey(const QSize& size)
{
    QPixmap picture(size);
    picture.fill(QColor(90, 90, 90));
    return picture;
}

// The picture drag as it should look: white canvas 1.2 times as high, the
// name centred in the top band in a font of the given size, the picture
// under it, all at half size.
QImage expectedPictureDrag(const QPixmap& picture, const QString& name, int band, int fontSize)
{
    // The extra height is picture.height() / 5 in integer division: 80 gives 96 and 25 gives 30.
    QImage canvas(picture.width(), picture.height() + picture.height() / 5, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    QFont font = QApplication::font();
    font.setPixelSize(fontSize);
    painter.setFont(font);
    // The name is centred in the rows above "band", and the picture starts at row "band".
    painter.drawText(QRect(0, 0, picture.width(), band), Qt::AlignCenter, name);
    painter.drawPixmap(0, band, picture);
    painter.end();
    // The canvas is halved with rounding: 400 by 96 becomes 200 by 48, and 400 by 30 becomes 200
    // by 15, matching the "dragged" column.
    return canvas.scaled(qRound(canvas.width() / 2.0), qRound(canvas.height() / 2.0), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
}

// Delivers a synthetic mouse event synchronously, with the global position mapped from the
// widget's own coordinates.
void send(QWidget* widget, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestCompassDrag : public QObject
{
    Q_OBJECT
private slots:
    // Qt calls init and cleanup around every test function and every data row, so start and stop
    // on m_caught bracket each run.
    void init() { m_caught.start(); }
    void cleanup() { ChordDragKit::Caught::stop(); }

    void pictureDrag_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("dragged");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("font");
        // The band is a fifth of the picture height: 80 gives 16 and 25 gives 5.
        QTest::newRow("400 x 80") << QSize(400, 80) << QSize(200, 48) << 16 << 12;
        // 25 * 0.16 in single precision is just under 4.
        QTest::newRow("height 25") << QSize(400, 25) << QSize(200, 15) << 5 << 3;
    }

    void pictureDrag()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, dragged);
        QFETCH(int, band);
        QFETCH(int, font);
        // The test runs only when the home directory lies under the temp directory, so anything
        // written under home stays in temporary space.
        QVERIFY(QDir::homePath().startsWith(QDir::tempPath()));
        Item item;
        item.setPicture(grey(size));
        item.setNotes({"C4", "E4", "G4"}, "C Maj");
        QMMusic::ChordDrag drag = item.buildChordDrag();
        QVERIFY(drag.mimeData);
        // Picture mode puts the scaled image into the mime data, offers no URLs and writes no MIDI
        // file.
        const QImage image = qvariant_cast<QImage>(drag.mimeData->imageData());
        QCOMPARE(image.size(), dragged);
        QCOMPARE(drag.pixmap.size(), dragged);
        QVERIFY(!drag.mimeData->hasUrls());
        const QImage expected = expectedPictureDrag(grey(size), "C Maj", band, font);
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        // The same drawing with a font one pixel larger must differ, so the exact match above
        // really pins the font size.
        QVERIFY(image.convertToFormat(QImage::Format_ARGB32)
                != expectedPictureDrag(grey(size), "C Maj", band, font + 1).convertToFormat(QImage::Format_ARGB32));
        QVERIFY(!QFileInfo::exists(midiPath()));
    }

    void midiDrag()
    {
        // Setting value 1 makes the drag carry a MIDI file, as the URL check below shows; 0
        // returns to pictures.
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
        QMMusic::PianoChordsAdviser adviser;
        Item item;
        item.setAdviser(&adviser);
        item.setPicture(grey(QSize(400, 80)));
        item.setNotes({"C4", "E4", "G4"}, "C Maj");
        QMMusic::ChordDrag drag = item.buildChordDrag();
        QVERIFY(drag.mimeData);
        QCOMPARE(drag.mimeData->urls(), QList<QUrl>{QUrl::fromLocalFile(midiPath())});
        QVERIFY(!drag.mimeData->hasImage());
        const NoteEvents events = readChord(midiPath());
        QCOMPARE(events.program, 1);
        // C4, E4 and G4 are written as note numbers 60, 64 and 67.
        QCOMPARE(events.notesOn, (QList<int>{60, 64, 67}));

        // The MIDI drag keeps the 200 by 48 pixmap. Rows 38 to 46 at x 1 form the red band,
        // bounded by non-red rows 37 and 47.
        QCOMPARE(drag.pixmap.size(), QSize(200, 48));
        const QImage band = drag.pixmap.toImage();
        for (int y = 38; y <= 46; ++y)
            QCOMPARE(band.pixel(1, y), qRgb(255, 0, 0));
        QVERIFY(band.pixel(1, 37) != qRgb(255, 0, 0));
        QVERIFY(band.pixel(1, 47) != qRgb(255, 0, 0));
        // "MIDI" in white, at most 9 pixels high, on the band.
        int top = 48, bottom = -1;
        // Only white pixels on or below row 38 count, so white elsewhere in the pixmap does not
        // affect the text height.
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 200; ++x)
                if (band.pixel(x, y) == qRgb(255, 255, 255) && y >= 38) {
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
        QVERIFY(bottom >= top);
        QVERIFY(bottom - top + 1 <= 9);
    }

    void noDrag_data()
    {
        QTest::addColumn<QString>("case_");
        QTest::newRow("no adviser") << "adviser";
        QTest::newRow("failed write") << "write";
        QTest::newRow("no chord yet") << "notes";
    }

    // Each row leaves one requirement for a MIDI drag unmet. The move from (10, 10) to (60, 10)
    // goes well past the usual drag distance.
    void noDrag()
    {
        QFETCH(QString, case_);
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
        QMMusic::PianoChordsAdviser adviser;
        QMMusic::PianoCompassKeyboard keyboard;
        if (case_ != "adviser")
            keyboard.setAdviser(&adviser);
        if (case_ != "notes")
            keyboard.setNotes({"C4", "E4", "G4"}, "C Maj");
        if (case_ == "write") {
            // A directory at the file's path makes the write fail, and the expected warning is
            // consumed.
            QVERIFY(QDir().mkpath(midiPath())); // a folder where the file should go
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        }
        keyboard.resize(400, 80);
        send(&keyboard, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        send(&keyboard, QEvent::MouseMove, QPoint(60, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_caught.drags, 0);
        QVERIFY(!QFileInfo(midiPath()).isFile());
        if (case_ == "write")
            QVERIFY(QDir().rmdir(midiPath()));

        // Pictures need no adviser, but a picture.
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 0);
        // The left button is still held from the earlier press, so one more move is enough. Only
        // the "notes" row, which never set a chord, still gets no drag.
        send(&keyboard, QEvent::MouseMove, QPoint(60, 10), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(m_caught.drags, case_ == "notes" ? 0 : 1);
    }

    // A chord without notes offers no "Chord.mid" of nothing; its picture
    // still goes.
    void midiDragWithoutNotes()
    {
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
        QMMusic::PianoChordsAdviser adviser;
        Item item;
        item.setAdviser(&adviser);
        item.setPicture(grey(QSize(400, 80)));
        item.setNotes({}, "C Maj");
        // Empty notes in MIDI mode give no mime data and no file, but picture mode still builds a
        // drag.
        QVERIFY(!item.buildChordDrag().mimeData);
        QVERIFY(!QFileInfo::exists(midiPath()));
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 0);
        QVERIFY(item.buildChordDrag().mimeData);
    }

    void staffDragIsHalfTheCard()
    {
        // Before setNotes there is no drag pixmap. Afterwards it is half the card rounded up (241
        // to 121, 240 to 120), while picture() keeps the full size.
        Card card(QSize(241, 240));
        QVERIFY(card.dragPixmap().isNull());
        card.setNotes({"C4", "E4"}, "C5");
        QCOMPARE(card.dragPixmap().size(), QSize(121, 120));
        QCOMPARE(card.picture().size(), QSize(241, 240));
    }

    // With the distance set to 10, (6, 4) sums to exactly 10 and gives no drag, while (6, 5) and
    // (-11, 0) sum to 11 and drag. The right button never drags.
    void gesture_data()
    {
        QTest::addColumn<QPoint>("move");
        QTest::addColumn<int>("buttonCode");
        QTest::addColumn<int>("drags");
        QTest::newRow("at the distance") << QPoint(6, 4) << int(Qt::LeftButton) << 0;
        QTest::newRow("one beyond") << QPoint(6, 5) << int(Qt::LeftButton) << 1;
        QTest::newRow("up and left") << QPoint(-11, 0) << int(Qt::LeftButton) << 1;
        QTest::newRow("right button") << QPoint(20, 20) << int(Qt::RightButton) << 0;
    }

    // A move counts from the last left press; a release that follows no
    // drag is a click.
    void gesture()
    {
        QFETCH(QPoint, move);
        QFETCH(int, buttonCode);
        const auto button = Qt::MouseButton(buttonCode);
        QFETCH(int, drags);
        // The drag distance is application-wide, so the old value is saved here and restored after
        // the events.
        const int distance = QApplication::startDragDistance();
        QApplication::setStartDragDistance(10);
        QMMusic::PianoCompassKeyboard keyboard;
        keyboard.setNotes({"C4"}, "C");
        keyboard.resize(400, 80);
        QSignalSpy clicks(&keyboard, &PianoCompassItem::clicked);
        const QPoint start(100, 30);
        send(&keyboard, QEvent::MouseButtonPress, start, button, button);
        send(&keyboard, QEvent::MouseMove, start + move, Qt::NoButton, button);
        send(&keyboard, QEvent::MouseButtonRelease, start + move, button, Qt::NoButton);
        QApplication::setStartDragDistance(distance);
        QCOMPARE(m_caught.drags, drags);
        // A click is expected only for the left button when no drag started.
        QCOMPARE(clicks.count(), button == Qt::LeftButton && drags == 0 ? 1 : 0);
    }

    void clickWithoutMove()
    {
        // This card is neither resized nor given notes; a press and release at the same point must
        // still give exactly one click and no drag.
        QMMusic::PianoCompassBass card;
        QSignalSpy clicks(&card, &PianoCompassItem::clicked);
        send(&card, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
        send(&card, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(m_caught.drags, 0);
    }

private:
    ChordDragKit::Caught m_caught;
};

TV_TEST_MAIN_APP(TestCompassDrag)
#include "tst_compass_drag.moc"
