// Dragging a fingering out of the chord map list: the picture with the
// chord's name over the diagram, or "Chord.mid" with the fingering's notes
// and the instrument's program; no drag when there is nothing to export.
#include "AppTestMain.h"
#include "ChordDragKit.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/maps/ChordsModel.h"
#include "music/chords/maps/HarmolithListView.h"
#include "music/chords/views/ChordExport.h"
#include "widgets/App.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <algorithm>

using ChordDragKit::midiPath;
using ChordDragKit::NoteEvents;
using ChordDragKit::readChord;
using QMMusic::ChordsModel;
using QMMusic::HarmolithListView;

class TestHarmolithListView : public QObject
{
    Q_OBJECT
private slots:
    // m_caught begins catching drags before each test and stops after it. The tests then read its
    // drag count, mime data and pixmap instead of running a real drag.
    void init() { m_caught.start(); }
    void cleanup() { ChordDragKit::Caught::stop(); }

    void pictureDrag()
    {
        // The test only goes on when the home directory lies inside the temporary directory, since
        // later tests write and remove a file at midiPath().
        QVERIFY(QDir::homePath().startsWith(QDir::tempPath()));
        ChordsModel model;
        // One six-value fingering with no adviser and no drag content setting makes the drag
        // export a picture.
        model.setFingerings({{0, 2, 2, 1, 0, 0}});
        model.setChordName("E Maj");
        HarmolithListView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(0, 0));
        view.startChordDrag();
        QCOMPARE(m_caught.drags, 1);
        const QImage image = qvariant_cast<QImage>(m_caught.mimeData->imageData());
        // The exported image and the drag pixmap both measure 128 by 154.
        QCOMPARE(image.size(), QSize(128, 154));
        QCOMPARE(m_caught.pixmap.size(), QSize(128, 154));
        // The name band on top: white around dark letters in the middle.
        QCOMPARE(image.pixel(2, 2), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(125, 22), qRgb(255, 255, 255));
        // Pixels with a gray level below 128 are counted in the top 25 rows. More than 10 of them
        // show that letters were drawn in the name band.
        int dark = 0;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 128; ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        QVERIFY(dark > 10);
        // A picture drag leaves no MIDI file behind.
        QVERIFY(!QFileInfo::exists(midiPath()));
    }

    void midiDrag_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("program");
        QTest::newRow("banjo") << "banjo" << 106;
        QTest::newRow("bass") << "bass" << 37;
        QTest::newRow("balalaika") << "balalaika" << 45;
        // The word goes to the view, not the model, and picks the program the file carries. An
        // empty word gives program 1.
        QTest::newRow("no word") << "" << 1;
    }

    void midiDrag()
    {
        QFETCH(QString, word);
        QFETCH(int, program);
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
        QMMusic::BanjoChordsAdviser adviser; // Open G: G4 D3 G3 B3 D4
        ChordsModel model;
        // The model says banjo in every row while the view's word varies, so the program follows
        // the view's word.
        model.setInstrument("banjo");
        model.setFingerings({{0, 0, 0, 0, 0}, {0, 2, 0, 1, 0}});
        HarmolithListView view;
        view.setModel(&model);
        view.setAdviser(&adviser);
        view.setInstrument(word);
        // Row 1 selects the second fingering, 0, 2, 0, 1, 0.
        view.setCurrentIndex(model.index(1, 0));
        // A file of an earlier drag never stands for this one.
        QFile stale(midiPath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // A file at midiPath() holding "old" is written first, so the notes read back below must
        // come from the drag's own write.
        stale.write("old");
        stale.close();

        view.startChordDrag();
        QCOMPARE(m_caught.drags, 1);
        // The drag's mime data carries exactly one URL, the local file at midiPath().
        QCOMPARE(m_caught.mimeData->urls(), QList<QUrl>{QUrl::fromLocalFile(midiPath())});
        const NoteEvents events = readChord(midiPath());
        QCOMPARE(events.program, program);
        // G4, E3, G3, C4, D4 from 0, 2, 0, 1, 0.
        QCOMPARE(events.notesOn, (QList<int>{52, 55, 60, 62, 67}));

        QCOMPARE(m_caught.pixmap.size(), QSize(128, 154));
        const QImage band = m_caught.pixmap.toImage();
        // At x = 3 the drag pixmap is pure red on rows 123, 130 and 152, but not on row 122 just
        // above or on row 153, the last row.
        for (int y : {123, 130, 152})
            QCOMPARE(band.pixel(3, y), qRgb(255, 0, 0));
        QVERIFY(band.pixel(3, 122) != qRgb(255, 0, 0));
        QVERIFY(band.pixel(3, 153) != qRgb(255, 0, 0));
    }

    void noDrag_data()
    {
        QTest::addColumn<QString>("case_");
        // Each row removes one requirement of a MIDI drag, and every row expects no drag and no
        // file.
        QTest::newRow("no current item") << "current";
        QTest::newRow("no adviser") << "adviser";
        QTest::newRow("failed write") << "write";
        QTest::newRow("null picture") << "picture";
    }

    void noDrag()
    {
        QFETCH(QString, case_);
        QMWidgets::App::setSettingsValue("KeyDragAndDropContent", 1);
        QMMusic::BanjoChordsAdviser adviser;
        ChordsModel model;
        // The "picture" row gives the banjo view a two-value fingering instead of five values.
        model.setFingerings({case_ == "picture" ? QVector<int>{0, 0} : QVector<int>{0, 0, 0, 0, 0}});
        HarmolithListView view;
        view.setModel(&model);
        view.setInstrument("banjo");
        if (case_ != "adviser")
            view.setAdviser(&adviser);
        if (case_ != "current")
            view.setCurrentIndex(model.index(0, 0));
        if (case_ == "write")
            QVERIFY(QDir().mkpath(midiPath())); // a folder where the file should go
        if (case_ == "write")
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not be written"));
        view.startChordDrag();
        QCOMPARE(m_caught.drags, 0);
        // isFile is false both when nothing exists and when the directory is there, so one check
        // serves every row.
        QVERIFY(!QFileInfo(midiPath()).isFile());
        if (case_ == "write")
            QVERIFY(QDir().rmdir(midiPath()));
    }

    // A move counts from the last left press; only a move beyond the
    // start-drag distance (as the sum of both sides) starts the drag.
    void gesture_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<Qt::MouseButtons>("held");
        QTest::addColumn<int>("drags");
        // The distance d comes from the platform. With d = 10, the first row moves 5 + 5 = 10 and
        // gets no drag, while the second moves 6 + 5 = 11 and starts one. The third row moves 11
        // left, and its size counts.
        const int d = QApplication::startDragDistance();
        QTest::newRow("at the distance") << d / 2 << d - d / 2 << Qt::MouseButtons(Qt::LeftButton) << 0;
        QTest::newRow("one beyond") << d / 2 + 1 << d - d / 2 << Qt::MouseButtons(Qt::LeftButton) << 1;
        QTest::newRow("beyond, up and left") << -d - 1 << 0 << Qt::MouseButtons(Qt::LeftButton) << 1;
        QTest::newRow("no left button") << d + 5 << d + 5 << Qt::MouseButtons(Qt::RightButton) << 0;
    }

    void gesture()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(Qt::MouseButtons, held);
        QFETCH(int, drags);
        ChordsModel model;
        model.setFingerings({{0, 2, 2, 1, 0, 0}});
        HarmolithListView view;
        view.setModel(&model);
        view.resize(300, 300);
        // The view is shown and exposed so that visualRect returns a real position for the first
        // item.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QPoint start = view.visualRect(model.index(0, 0)).center();
        QTest::mousePress(view.viewport(), Qt::LeftButton, Qt::NoModifier, start);
        // A right press elsewhere does not move the start.
        QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, start + QPoint(40, 40));
        // The move is sent straight to the viewport with the row's buttons held and no release, so
        // only the move handling decides whether a drag starts.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(dx, dy), Qt::NoButton, held, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &move);
        QCOMPARE(m_caught.drags, drags);
    }

private:
    ChordDragKit::Caught m_caught;
};

TV_TEST_MAIN_APP(TestHarmolithListView)
#include "tst_harmolith_listview.moc"
