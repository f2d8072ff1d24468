// The compass pictures: every name loads, the overlays match the keyboard
// and the note pictures the staff cards, and each note picture draws its
// head where the shared staff scale puts its number.
#include "AppTestMain.h"
#include "music/chords/maps/PianoCompassItem.h"
#include "music/chords/maps/geometry/CompassGeometry.h"

#include <QtTest>

namespace Compass = QMMusic::CompassGeometry;

namespace {

QStringList noteNames()
{
    QStringList names;
    for (const char* set : {"note_f_", "note_s_"}) {
        for (int n = 1; n <= 23; ++n)
            names << set + QString::number(n);
        for (int n = 1; n <= 22; ++n)
            names << set + QString::number(n) + "d";
    }
    return names;
}

QPixmap load(const QString& name)
{
    return QMMusic::PianoCompassItem::loadPicture(":/" + name);
}

} // namespace

class TestCompassPictures : public QObject
{
    Q_OBJECT
private slots:
    void allLoadWithTheirSizes()
    {
        QStringList overlays;
        for (const QString& note : Compass::keyboardNotes())
            overlays << Compass::overlayName(note);
        const QSize keyboard = load("Piano_0@2x.png").size();
        QCOMPARE(keyboard, QSize(1260, 252));
        const QSize card = load("ViolinPage.png").size();
        QCOMPARE(card, QSize(480, 480));
        QCOMPARE(load("BassPage.png").size(), card);
        QCOMPARE(load("PianoSkin.jpg").size(), QSize(800, 600));
        QCOMPARE(overlays.size() + noteNames().size() + 4, 130);
        for (const QString& name : overlays)
            QVERIFY2(load(name).size() == keyboard, qPrintable(name));
        for (const QString& name : noteNames())
            QVERIFY2(load(name).size() == card, qPrintable(name));
    }

    // A head is dark at its number's place and the picture is clear
    // elsewhere: above and below by a whole step.
    void headsSitOnTheScale()
    {
        for (int n = 1; n <= 23; ++n) {
            for (bool second : {false, true}) {
                const QImage note = load(QString(second ? "note_s_" : "note_f_") + QString::number(n)).toImage();
                const QPoint centre = Compass::headCentre(n, second).toPoint();
                QVERIFY2(qAlpha(note.pixel(centre)) == 255, qPrintable(QString::number(n)));
                QCOMPARE(qAlpha(note.pixel(centre.x(), int(Compass::staffY(n + 2)))), 0);
                QCOMPARE(qAlpha(note.pixel(centre.x(), int(Compass::staffY(n - 2)))), 0);
                // The second column leaves the ordinary one clear.
                const QPoint other = Compass::headCentre(n, !second).toPoint();
                QCOMPARE(qAlpha(note.pixel(other)), 0);
            }
        }
    }

    // The staff lines lie on the shared scale: E4 to F5 on the treble card,
    // G2 to A3 on the bass card, at the same rows as the numbers.
    void staffLinesOnTheScale()
    {
        const QImage treble = load("ViolinPage.png").toImage();
        const QImage bass = load("BassPage.png").toImage();
        const int x = int(Compass::StaffRight) - 10;
        for (int n : {5, 7, 9, 11, 13}) {
            QVERIFY(qGray(treble.pixel(x, int(Compass::staffY(n)))) < 100);
            QVERIFY(qGray(bass.pixel(x, int(Compass::staffY(n)))) > 200);
        }
        for (int n : {-9, -7, -5, -3, -1}) {
            QVERIFY(qGray(bass.pixel(x, int(Compass::staffY(n)))) < 100);
            QVERIFY(qGray(treble.pixel(x, int(Compass::staffY(n)))) > 200);
        }
    }
};

TV_TEST_MAIN_APP(TestCompassPictures)
#include "tst_compass_pictures.moc"
