// Every picture the views ask for, for every chord the pictures are drawn
// for, loads from the bundle in the resources folder.
#include "AppTestMain.h"

#include "ChordArtManifest.h"
#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordBaseView_p.h"

#include <QDir>
#include <QImage>

using namespace QMMusic;

class TestChordArt : public QObject
{
    Q_OBJECT
private slots:
    void bundleRegisters();
    void everyPictureLoads();
};

void TestChordArt::bundleRegisters()
{
    // A second registration still reports success.
    QVERIFY(registerChordArt());
    QVERIFY(registerChordArt());
    QCOMPARE(chordArtFolder(), QString(":/_resources/imgs/Chords/"));
}

void TestChordArt::everyPictureLoads()
{
    QVERIFY(registerChordArt());
    // A map, so that a name asked for by several chords or views is loaded and checked once.
    QMap<QString, QSize> wanted; // name -> size
    ChordStandardView chart;
    ChordTabView tab;
    ChordPhotoView photo;
    for (const ChordArt::Chord& chord : ChordArt::manifest()) {
        // Every view gets the instrument before its names are set.
        for (ChordBaseView* view : std::initializer_list<ChordBaseView*>{&chart, &tab, &photo})
            view->setInstrument(chord.word);
        for (const QString& name : chord.names) {
            for (ChordBaseView* view : std::initializer_list<ChordBaseView*>{&chart, &tab, &photo})
                view->setChord(0, chord.fingering, name);
            // Only piano chords ask for a keyboard picture (480x240); every chord asks for both
            // photo variants (360x240).
            if (chord.word == "piano") {
                wanted.insert(ChordViewAccess::pianoPictureName(chart), QSize(480, 240));
                wanted.insert(ChordViewAccess::pianoPictureName(tab), QSize(480, 240));
            }
            wanted.insert(ChordViewAccess::photoName(photo, false), QSize(360, 240));
            wanted.insert(ChordViewAccess::photoName(photo, true), QSize(360, 240));
        }
    }
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
        const QImage picture(it.key());
        QVERIFY2(!picture.isNull(), qPrintable(it.key()));
        QCOMPARE(picture.size(), it.value());
    }
    // The bundle holds these pictures and no others.
    QStringList held = QDir(chordArtFolder()).entryList(QDir::Files);
    QStringList names;
    for (const QString& path : wanted.keys())
        names << path.mid(chordArtFolder().size());
    held.sort();
    names.sort();
    QCOMPARE(held, names);
}

TV_TEST_MAIN_APP(TestChordArt)
#include "tst_chordart.moc"
