// What the views make of their data: note names from sample files, the key
// pattern of a piano chord, and the names of the pictures they draw.
#include "AppTestMain.h"

#include "music/chords/views/ChordArt.h"
#include "music/chords/views/ChordBaseView_p.h"

#include <QImage>

using namespace QMMusic;

namespace {

// The fingering has 24 entries set to 1, with 0 at each index passed in; pianoKeys({0, 4, 7})
// gives 0 at 0, 4 and 7 and 1 everywhere else.
QVector<int> pianoKeys(std::initializer_list<int> pressed)
{
    QVector<int> keys(24, 1);
    for (int key : pressed)
        keys[key] = 0;
    return keys;
}

bool smallRun()
{
    return qEnvironmentVariableIsSet("TV_SMALL_SCREEN");
}

// Filling with magenta first makes any pixel the view leaves unpainted stand out in the
// comparisons.
QImage render(QWidget& view, int w, int h)
{
    view.resize(w, h);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    view.render(&image);
    return image;
}

// Pixels whose colour differs by more than tolerance in a channel (all of
// them when the sizes differ).
int differingPixels(const QImage& a, const QImage& b, int tolerance = 0)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
        {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The boolean adds 1 when any channel differs by more than the tolerance; with
            // tolerance 8 a difference of 8 is not counted but 9 is.
            count += qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                     || qAbs(qBlue(p) - qBlue(q)) > tolerance;
        }
    }
    return count;
}

} // namespace

class TestChordViewsNames : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void noteNames_data();
    void noteNames();
    void pianoPattern_data();
    void pianoPattern();
    void rootSpelling_data();
    void rootSpelling();
    void pictureNames_data();
    void pictureNames();
    void resourcePrefix();
    void photoMirroredForTheLeftHand();
    void pianoPhotoForTheLeftHand();
    void photoBackground();
};

void TestChordViewsNames::init()
{
    // Clearing the settings puts every row and test back to the default right-handed setting.
    QMWidgets::App::instance()->settings()->clear();
}

void TestChordViewsNames::noteNames_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("sharp") << QStringList{"bass_440_Cd4.mp3"} << QStringList{"C#4"};
    QTest::newRow("natural") << QStringList{"guitar_440_E2.mp3"} << QStringList{"E2"};
    // The reference number in the file name, here 432 instead of 440, does not change the note
    // name, and a d after the letter marks a sharp.
    QTest::newRow("other reference") << QStringList{"piano_432_Gd5.mp3"} << QStringList{"G#5"};
    QTest::newRow("six with two muted")
        << QStringList{"", "guitar_440_C3.mp3", "guitar_440_E3.mp3", "", "guitar_440_C4.mp3", "guitar_440_E4.mp3"}
        << QStringList{"", "C3", "E3", "", "C4", "E4"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestChordViewsNames::noteNames()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, notes);
    ChordStandardView view;
    // One file is set first so that the second call must replace it; the "none" row then expects
    // an empty list, not the leftover A2.
    view.setSampleFiles({"guitar_440_A2.mp3"});
    view.setSampleFiles(files);
    QCOMPARE(view.noteNames(), notes);
}

void TestChordViewsNames::pianoPattern_data()
{
    QTest::addColumn<QVector<int>>("fingering");
    QTest::addColumn<QString>("pattern");
    // The 24 keys fold into one 12-character octave with 0 where a key in either octave is
    // pressed; {0, 16, 7} folds 16 to 4 and gives the same pattern as {0, 4, 7}.
    QTest::newRow("C E G low") << pianoKeys({0, 4, 7}) << "0XXX0XX0XXXX";
    QTest::newRow("C E G high") << pianoKeys({12, 16, 19}) << "0XXX0XX0XXXX";
    QTest::newRow("C E G spread") << pianoKeys({0, 16, 7}) << "0XXX0XX0XXXX";
    QTest::newRow("E flat major") << pianoKeys({3, 7, 10}) << "XXX0XXX0XX0X";
    // 23 folds to 11 and 13 folds to 1, giving 0 at positions 1 and 11.
    QTest::newRow("B and C sharp high") << pianoKeys({23, 13}) << "X0XXXXXXXXX0";
    QTest::newRow("no key pressed") << pianoKeys({}) << "XXXXXXXXXXXX";
    QTest::newRow("empty fingering") << QVector<int>{} << "XXXXXXXXXXXX";
    // Only the value 0 counts as pressed, so -1, 3, 2 and 1 all give X.
    QTest::newRow("five entries, none pressed") << QVector<int>{-1, 3, 2, 1, 1} << "XXXXXXXXXXXX";
    // A fingering shorter than 24 is read as far as it goes: the zeros at 0 and 4 are marked and
    // the missing positions are X.
    QTest::newRow("short fingering reads what it has") << QVector<int>{0, 1, 1, 1, 0} << "0XXX0XXXXXXX";
    // The two zeros appended at indices 24 and 25 lie past the 24 keys and leave the pattern
    // unpressed.
    QTest::newRow("entries past 24 unread") << (pianoKeys({}) << 0 << 0) << "XXXXXXXXXXXX";
}

void TestChordViewsNames::pianoPattern()
{
    QFETCH(QVector<int>, fingering);
    QFETCH(QString, pattern);
    ChordTabView view;
    view.setChord(0, fingering, "C");
    QCOMPARE(view.pianoPattern(), pattern);
}

void TestChordViewsNames::rootSpelling_data()
{
    // The flat flag needs a blank before the b, so "Eb" does not count; the sharp flag is set only
    // for B # and E #, not for F #.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("bOrESharp");
    QTest::newRow("C b") << "C b" << true << false;
    QTest::newRow("E bm7") << "E bm7" << true << false;
    QTest::newRow("G bsus4") << "G bsus4" << true << false;
    QTest::newRow("B #") << "B #" << false << true;
    QTest::newRow("E #m") << "E #m" << false << true;
    QTest::newRow("F #") << "F #" << false << false;
    QTest::newRow("C") << "C" << false << false;
    QTest::newRow("flat without blank") << "Eb" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestChordViewsNames::rootSpelling()
{
    QFETCH(QString, name);
    QFETCH(bool, flat);
    QFETCH(bool, bOrESharp);
    ChordStandardView view;
    // An empty fingering is enough here, since only the chord name is under test.
    view.setChord(3, {}, name);
    QCOMPARE(view.rootIsFlat(), flat);
    QCOMPARE(view.rootIsBSharpOrESharp(), bOrESharp);
}

void TestChordViewsNames::pictureNames_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QVector<int>>("fingering");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftHanded");
    QTest::addColumn<QString>("picture");
    const QVector<int> cMajor = pianoKeys({0, 4, 7});
    const QVector<int> eFlatMajor = pianoKeys({3, 7, 10});
    const QVector<int> fSharpMajor = pianoKeys({6, 10, 13});
    // Chart pictures are a_ plus the key pattern, with b added for a flat root and d for B # or E
    // #; tablature pictures are b_ plus the pattern with no suffix.
    QTest::newRow("chart C") << "chart" << "piano" << cMajor << "C" << false << "a_0XXX0XX0XXXX.png";
    QTest::newRow("chart E b") << "chart" << "piano" << eFlatMajor << "E b" << false << "a_XXX0XXX0XX0Xb.png";
    QTest::newRow("chart B #") << "chart" << "piano" << cMajor << "B #" << false << "a_0XXX0XX0XXXXd.png";
    // {5, 8, 12, 15} folds to 5, 8, 0 and 3, giving 0XX0X0XX0XXX, and the E # root adds d.
    QTest::newRow("chart E #m7") << "chart" << "piano" << pianoKeys({5, 8, 12, 15}) << "E #m7" << false
                                 << "a_0XX0X0XX0XXXd.png";
    QTest::newRow("chart F #") << "chart" << "piano" << fSharpMajor << "F #" << false << "a_X0XXXX0XXX0X.png";
    QTest::newRow("chart C b") << "chart" << "piano" << pianoKeys({11, 15, 18}) << "C b" << false
                               << "a_XXX0XX0XXXX0b.png";
    // Handedness does not change the chart or tablature picture names.
    QTest::newRow("chart left-handed") << "chart" << "piano" << cMajor << "C" << true << "a_0XXX0XX0XXXX.png";
    QTest::newRow("tablature E b") << "tab" << "piano" << eFlatMajor << "E b" << false << "b_XXX0XXX0XX0X.png";
    QTest::newRow("tablature B #") << "tab" << "piano" << cMajor << "B #" << false << "b_0XXX0XX0XXXX.png";
    QTest::newRow("tablature F #") << "tab" << "piano" << fSharpMajor << "F #" << true << "b_X0XXXX0XXX0X.png";
    QTest::newRow("photo guitar") << "photo" << "guitar" << QVector<int>{-1, 3, 2, 0, 1, 0} << "C" << false
                                  << "guitar_X32010.jpg";
    QTest::newRow("photo guitar left-handed") << "photo" << "guitar" << QVector<int>{-1, 3, 2, 0, 1, 0} << "C"
                                              << true << "guitar_X32010.jpg";
    // A photo name is the instrument, an underscore and each entry in turn, with X for a negative
    // one and no separator, so {10, 12, -3, 5} becomes 1012X5.
    QTest::newRow("photo frets above 9") << "photo" << "bass2" << QVector<int>{10, 12, -3, 5} << "D" << false
                                         << "bass2_1012X5.jpg";
    // Piano photos use the key pattern and get _l when left-handed, whereas the guitar photo keeps
    // the same name for both hands.
    QTest::newRow("photo piano") << "photo" << "piano" << cMajor << "C" << false << "piano_0XXX0XX0XXXX.jpg";
    QTest::newRow("photo piano left-handed") << "photo" << "piano" << cMajor << "C" << true
                                             << "piano_0XXX0XX0XXXX_l.jpg";
    QTest::newRow("photo before the first chord") << "photo" << "guitar" << QVector<int>{} << "" << false
                                                  << "guitar_.jpg";
}

void TestChordViewsNames::pictureNames()
{
    QFETCH(QString, view);
    QFETCH(QString, instrument);
    QFETCH(QVector<int>, fingering);
    QFETCH(QString, name);
    QFETCH(bool, leftHanded);
    QFETCH(QString, picture);
    // The hand is stored before any view is built, and the photo name receives the same flag
    // directly as an argument.
    QMWidgets::App::setSettingsValue("KeyLeftHand", leftHanded);
    const QString folder = ":/_resources/imgs/Chords/";
    if (view == "chart") {
        ChordStandardView chart;
        chart.setInstrument(instrument);
        chart.setChord(0, fingering, name);
        QCOMPARE(ChordViewAccess::pianoPictureName(chart), folder + picture);
    } else if (view == "tab") {
        ChordTabView tab;
        tab.setInstrument(instrument);
        tab.setChord(0, fingering, name);
        QCOMPARE(ChordViewAccess::pianoPictureName(tab), folder + picture);
    } else {
        ChordPhotoView photo;
        photo.setInstrument(instrument);
        photo.setChord(0, fingering, name);
        QCOMPARE(ChordViewAccess::photoName(photo, leftHanded), folder + picture);
    }
}

void TestChordViewsNames::resourcePrefix()
{
    // The prefix is placed before _resources, so "pro" yields :/pro_resources/; it is cleared
    // before the comparison so that a failure cannot leave it set for later tests.
    QMWidgets::App::instance()->setResourcePrefix("pro");
    ChordStandardView chart;
    chart.setInstrument("piano");
    chart.setChord(0, pianoKeys({0, 4, 7}), "C");
    const QString name = ChordViewAccess::pianoPictureName(chart);
    QMWidgets::App::instance()->setResourcePrefix(QString());
    QCOMPARE(name, QString(":/pro_resources/imgs/Chords/a_0XXX0XX0XXXX.png"));
}

void TestChordViewsNames::photoMirroredForTheLeftHand()
{
    // A view of the pictures' own shape, which they fill exactly.
    ChordPhotoView right;
    right.setInstrument("guitar");
    right.setChord(0, {-1, 3, 2, 0, 1, 0}, "C");
    // The rendering must match the picture scaled with kept aspect ratio and smooth filtering
    // exactly, with no tolerance.
    const QImage rightImage = render(right, 300, 200);
    const QImage picture = QImage(":/_resources/imgs/Chords/guitar_X32010.jpg")
                               .scaled(300, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    QCOMPARE(differingPixels(rightImage, picture), 0);
    // The hand changes after the view is built and before the second render, so the view has to
    // take up the new setting when it paints again.
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    const QImage leftImage = render(right, 300, 200);
    // Mirrored before it is scaled, so up to rounding.
    QCOMPARE(differingPixels(leftImage, rightImage.mirrored(true, false), 8), 0);
    // At least 1000 differing pixels show that the picture is not symmetric enough for the mirror
    // check to pass trivially.
    QVERIFY(differingPixels(leftImage, rightImage, 8) > 1000);
}

void TestChordViewsNames::pianoPhotoForTheLeftHand()
{
    // A left-handed piano photo uses its own _l picture as it is: it must match that picture
    // exactly and differ from its mirror image.
    QMWidgets::App::setSettingsValue("KeyLeftHand", true);
    ChordPhotoView photo;
    photo.setInstrument("piano");
    photo.setChord(0, pianoKeys({0, 4, 7}), "C");
    const QImage image = render(photo, 300, 200);
    const QImage own = QImage(":/_resources/imgs/Chords/piano_0XXX0XX0XXXX_l.jpg")
                           .scaled(300, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!own.isNull());
    QCOMPARE(differingPixels(image, own), 0);
    QVERIFY(differingPixels(image, own.mirrored(true, false)) > 1000);
}

void TestChordViewsNames::photoBackground()
{
    // A chord without a picture shows the background alone.
    ChordPhotoView photo;
    photo.setInstrument("guitar");
    photo.setChord(0, {9, 9, 9, 9, 9, 9}, "X");
    // Only every seventh pixel in each direction is sampled.
    const QImage image = render(photo, 200, 160);
    if (smallRun()) {
        // In the small-screen run the background is panelbackground.png tiled from the view's
        // top-left corner; otherwise it is the solid grey 71, 71, 71.
        const QImage tile = QImage(":/panelbackground.png").convertToFormat(QImage::Format_RGB32);
        QVERIFY(!tile.isNull());
        for (int y = 0; y < 160; y += 7) {
            for (int x = 0; x < 200; x += 7)
                QCOMPARE(image.pixel(x, y), tile.pixel(x % tile.width(), y % tile.height()));
        }
    } else {
        for (int y = 0; y < 160; y += 7) {
            for (int x = 0; x < 200; x += 7)
                QCOMPARE(image.pixel(x, y), qRgb(71, 71, 71));
        }
    }
}

TV_TEST_MAIN_APP(TestChordViewsNames)
#include "tst_chordviews_names.moc"
