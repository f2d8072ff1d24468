// Every picture the chord views ask for on the chord pages loads from the
// chord-art bundle: for every page, chord, spelling of its root and hand.
#include "AppTestMain.h"
#include "ChordPagesTest.h"

#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordBaseView_p.h"
#include "music/chords/views/ChordView.h"

#include <QImage>
#include <QSet>

using namespace QMMusic;

namespace {

// The names the chord buttons give each root group, A first.
const QVector<QStringList> kRootNames = {
    {"A"}, {"A b", "G #"}, {"B", "C b"}, {"B b", "A #"}, {"C", "B #"}, {"D"},
    {"D b", "C #"}, {"E", "F b"}, {"E b", "D #"}, {"F", "E #"}, {"G"}, {"G b", "F #"},
};
// Type suffixes in table order: index % 11 picks one and index / 11 picks the root group in
// kRootNames, so chord 48 is group 4, type 4, named "C6" and "B #6".
const QStringList kTypeNames = {"", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4"};

} // namespace

class TestChordPagesArt : public QObject
{
    Q_OBJECT
private slots:
    // Registration must succeed before any picture name below can be loaded by QImage.
    void initTestCase() { QVERIFY(registerChordArt()); }
    void everyPictureLoads_data();
    void everyPictureLoads();
};

// One row per page word.
void TestChordPagesArt::everyPictureLoads_data()
{
    QTest::addColumn<QString>("word");
    for (const QString& word : ChordPagesTest::words())
        QTest::newRow(qPrintable(word)) << word;
}

void TestChordPagesArt::everyPictureLoads()
{
    QFETCH(QString, word);
    // The page is used only for its fingerings, which the views are given.
    auto page = ChordPagesTest::makePage(word);
    QVERIFY(page);
    ChordStandardView chart;
    ChordTabView tab;
    ChordPhotoView photo;
    // All three views take the page's word, so the picture names they build follow that
    // instrument.
    for (ChordBaseView* view : std::initializer_list<ChordBaseView*>{&chart, &tab, &photo})
        view->setInstrument(word);
    QSet<QString> wanted;
    // Each of the 132 chords is shown under every spelling of its root, since the picture names
    // are built from the chord name as well as the index.
    for (int index = 0; index < 132; ++index) {
        for (const QString& root : kRootNames.at(index / 11)) {
            const QString name = root + kTypeNames.at(index % 11);
            for (ChordBaseView* view : std::initializer_list<ChordBaseView*>{&chart, &tab, &photo})
                view->setChord(index, page->chordFingerings().at(index), name);
            // Piano picture names are asked only of the chart and tab views, and only on the piano
            // page.
            if (word == "piano") {
                wanted << ChordViewAccess::pianoPictureName(chart) << ChordViewAccess::pianoPictureName(tab);
            }
            // Photo names are collected for both hands on every page.
            for (bool leftHanded : {false, true})
                wanted << ChordViewAccess::photoName(photo, leftHanded);
        }
    }
    // The set holds each distinct name once, and a failure message names the picture that did not
    // load.
    for (const QString& name : wanted) {
        const QImage picture(name);
        QVERIFY2(!picture.isNull(), qPrintable(name));
    }
}

TV_TEST_MAIN_APP(TestChordPagesArt)
#include "tst_chordpages_art.moc"
