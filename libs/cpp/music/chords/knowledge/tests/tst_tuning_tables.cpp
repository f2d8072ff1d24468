// The advisers' tuning tables and the tuning a new adviser starts with, the
// class names of the advisers and their engines.
#include "TestSupport.h"
#include "music/chords/knowledge/BalalaikaChordsAdviser.h"
#include "music/chords/knowledge/BanjoChordsAdviser.h"
#include "music/chords/knowledge/BassChordsAdviser.h"
#include "music/chords/knowledge/GuitarChordsAdviser.h"
#include "music/chords/knowledge/MandolinChordsAdviser.h"
#include "music/chords/knowledge/PianoChordsAdviser.h"
#include "music/chords/knowledge/UkuleleChordsAdviser.h"

#include <functional>
#include <memory>

using Rows = QList<QPair<QString, QString>>;
using Table = QMap<QString, QString>;
using Factory = std::function<QMMusic::BaseChordsAdviser*()>;
// QTest columns need registered metatypes, so both aliases are declared for use in addColumn.
Q_DECLARE_METATYPE(Rows)
Q_DECLARE_METATYPE(Factory)

class TestTuningTables : public QObject
{
    Q_OBJECT
private slots:
    void tables_data();
    void tables();
    void eachCallIsANewMap_data();
    void eachCallIsANewMap();
    void newAdviserIsTunedToTheDefault_data();
    void newAdviserIsTunedToTheDefault();
    void rowsSoundWhatTheirNamesSay_data();
    void rowsSoundWhatTheirNamesSay();
    void classNames_data();
    void classNames();
};

namespace {

// The tables in the order a map hands them out: by name, capitals before
// small letters, a blank before any letter, a name before its longer
// namesakes.
const Rows GuitarRows = {
    {"All Fourth", "E2-A2-D3-G3-C4-F4"},
    {"DADADD", "D2-A2-D3-A3-D3-D4"},
    {"DADGAD", "D2-A2-D3-G3-A3-D4"},
    {"Double dropped D", "D2-A2-D3-G3-B3-D4"},
    {"Drop B", "B2-F#2-B3-E3-G#3-C#4"},
    {"Drop C", "C2-G2-C3-F3-A3-D4"},
    {"Drop C#", "C#2-G#2-C#3-F#3-A#3-D#4"},
    {"Drop D", "D2-A2-D3-G3-B3-E4"},
    {"Esus", "E2-B2-E3-A3-B3-E4"},
    {"Half tone flat", "D#2-G#2-C#3-F#3-A#3-D#4"},
    {"Half tone sharp", "F2-A#2-D#3-G#3-C4-F4"},
    {"Low C", "C2-G2-D3-G3-A3-D4"},
    {"Lute", "E2-A2-D3-F#3-B3-E4"},
    {"New standard", "C2-G2-D3-A3-E3-G4"},
    {"Open A", "E2-A2-C#3-E3-A3-E4"},
    {"Open C", "C2-G2-C3-G3-C3-E4"},
    {"Open D", "D2-A2-D3-F#3-A3-D4"},
    {"Open E", "E2-B2-E3-G#3-B3-E4"},
    {"Open G", "D2-G2-D3-G3-B3-D4"},
    {"Slide open A", "E2-A2-E3-A3-C#3-E4"},
    {"Standard", "E2-A2-D3-G3-B3-E4"},
    {"Standard C", "C2-F2-A#2-D#3-G3-C4"},
    {"Whole tone flat", "D2-G2-C3-F3-A3-D4"},
    {"Whole tone sharp", "F#2-B2-E3-A3-C#4-F#4"},
};

// These rows follow the same map order, so "Sopranino" rows precede "Soprano" rows, because 'i'
// sorts before 'o'.
const Rows UkuleleRows = {
    {"Baritone Canadian", "A3-D4-F#4-B4"},
    {"Baritone Standard", "D3-G3-B3-E4"},
    {"Open A", "E4-A4-C#4-E4"},
    {"Open B", "F#4-B4-D#4-F#4"},
    {"Open C", "G4-C4-E4-G4"},
    {"Open D", "D4-F#4-A4-D4"},
    {"Open E", "E4-G#4-B4-E4"},
    {"Open F", "F4-A4-C4-F4"},
    {"Open G", "D4-G4-B4-D4"},
    {"Sopranino New", "C5-F4-A4-D4"},
    {"Sopranino Standard", "C5-C4-E4-A4"},
    {"Soprano C", "A4-D4-F#4-B4"},
    {"Soprano Standard", "G4-C4-E4-A4"},
    {"Tenor Low G", "G3-C4-E4-A4"},
    {"Tenor New", "D4-C3-B3-E4"},
};

const Rows MandolinRows = {
    {"Mandocello Standard", "C2-G2-D3-A3"},
    {"Mandola Standard", "C3-G3-D4-A4"},
    {"Mandolin Standard", "G3-D4-A4-E5"},
};

const Rows BalalaikaRows = {
    {"Academic", "E4-E4-A4"},
    {"Traditional", "C4-E4-G4"},
};

// Rows sort by name, not by string count, so "Alternative (6 String)" comes before "Standard (4
// String)".
const Rows BassRows = {
    {"Alternative (6 String)", "B0-E1-A1-D2-F#2-B2"},
    {"Standard (4 String)", "E1-A1-D2-G2"},
    {"Standard (5 String)", "B0-E1-A1-D2-G2"},
    {"Standard (6 String)", "B0-E1-A1-D2-G2-C3"},
    {"Tenor (5 String)", "E1-A1-D2-G2-C3"},
};

// "Old-Time" falls between "Guitar" and "Open" because 'l' sorts before 'p'. Four- and five-string
// rows share one table.
const Rows BanjoRows = {
    {"Chicago (4 String)", "D3-G3-B3-E4"},
    {"Cumberland Gap (5 String)", "G4-E3-A3-D3-E4"},
    {"D Add4 (5 String)", "F#4-D3-G3-A3-D4"},
    {"Double C (5 String)", "G4-C3-G3-C3-D4"},
    {"G Minor (5 String)", "G4-D3-G3-A#3-D4"},
    {"G Sus2 (5 String)", "G4-D3-G3-A3-D4"},
    {"Guitar (5 String)", "G4-D3-G3-B3-E4"},
    {"Old-Time D (5 String)", "A4-D3-A3-D4-E4"},
    {"Open A (5 String)", "A4-E3-A3-C#4-E4"},
    {"Open C (5 String)", "G4-C3-G3-C3-E4"},
    {"Open D (5 String)", "F#4-D3-F#3-A3-D4"},
    {"Open G (5 String)", "G4-D3-G3-B3-D4"},
    {"Plectrum (4 String)", "C3-G3-B3-D4"},
    {"Sawmil (5 String)", "G4-D3-G3-C3-D4"},
    {"Standard C (5 String)", "G4-C3-G3-B3-D4"},
    {"Tenor (4 String)", "C3-G3-D4-A4"},
};

// The pitch class of a note name with or without octave, C being 0.
int pitchClass(const QString& note)
{
    // The index in this list is the pitch class.
    static const QStringList letters = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    QString letter = note;
    // Trailing digits are stripped, so "C#4" becomes "C#" and "C#10" loses both digits. The
    // emptiness check keeps back() off an empty string.
    while (!letter.isEmpty() && letter.back().isDigit())
        letter.chop(1);
    // A name outside the list, such as "Db" or "c", gives -1 from indexOf.
    return letters.indexOf(letter);
}

// Bundles one adviser class's static table functions with a factory, so data rows can pick an
// instrument by its name.
struct Instrument {
    // Compared against QString test data with ==.
    const char* name;
    std::function<Table()> tunings;
    std::function<QString()> defaultTuning;
    // Returns a new adviser with no parent, and the caller must delete it.
    Factory make;
};

// Taking &Adviser::tunings as a std::function<Table()> compiles only when tunings and
// defaultTuning are static members.
template <class Adviser>
Instrument instrument(const char* name)
{
    return {name, &Adviser::tunings, &Adviser::defaultTuning, [] { return new Adviser; }};
}

const QList<Instrument>& instruments()
{
    // Built once on the first call. Its order is the row order of eachCallIsANewMap.
    static const QList<Instrument> all = {
        instrument<QMMusic::GuitarChordsAdviser>("guitar"),
        instrument<QMMusic::UkuleleChordsAdviser>("ukulele"),
        instrument<QMMusic::MandolinChordsAdviser>("mandolin"),
        instrument<QMMusic::BalalaikaChordsAdviser>("balalaika"),
        instrument<QMMusic::BassChordsAdviser>("bass"),
        instrument<QMMusic::BanjoChordsAdviser>("banjo"),
        instrument<QMMusic::PianoChordsAdviser>("piano"),
    };
    return all;
}

// This is a linear search by name. An unknown name gives an empty map, so a misspelt instrument
// fails the comparison instead of crashing.
Table tunings(const QString& name)
{
    for (const Instrument& each : instruments()) {
        if (name == each.name)
            return each.tunings();
    }
    return {};
}

} // namespace

void TestTuningTables::tables_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<Rows>("rows");
    // The six string instruments are listed here; the piano row is absent from this table.
    QTest::newRow("guitar") << "guitar" << GuitarRows;
    QTest::newRow("ukulele") << "ukulele" << UkuleleRows;
    QTest::newRow("mandolin") << "mandolin" << MandolinRows;
    QTest::newRow("balalaika") << "balalaika" << BalalaikaRows;
    QTest::newRow("bass") << "bass" << BassRows;
    QTest::newRow("banjo") << "banjo" << BanjoRows;
}

// The map is copied into a list of pairs so the comparison checks order as well as contents. QMap
// iterates in key order, so each expected list must be sorted the same way.
void TestTuningTables::tables()
{
    QFETCH(QString, instrument);
    QFETCH(Rows, rows);

    const Table table = tunings(instrument);
    Rows found;
    for (auto row = table.cbegin(); row != table.cend(); ++row)
        found.append({row.key(), row.value()});
    QCOMPARE(found, rows);
}

void TestTuningTables::eachCallIsANewMap_data()
{
    QTest::addColumn<QString>("instrument");
    for (const Instrument& each : instruments())
        QTest::newRow(each.name) << each.name;
}

// Only the third copy is mutated, and a fourth call must still equal the first.
void TestTuningTables::eachCallIsANewMap()
{
    QFETCH(QString, instrument);

    const Table pristine = tunings(instrument);
    QCOMPARE(tunings(instrument), pristine);
    Table changed = tunings(instrument);
    // operator[] inserts the key with an empty value. This also guarantees that firstKey and
    // lastKey have a key to return, even for a one-row table.
    changed["No such tuning"];
    // For the piano's single "Standard" row, the inserted "No such tuning" sorts first and is the
    // key removed. "Standard" is then set to "C0".
    changed.remove(changed.firstKey());
    changed[changed.lastKey()] = "C0";
    QCOMPARE(tunings(instrument), pristine);
}

void TestTuningTables::newAdviserIsTunedToTheDefault_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("guitar") << "guitar" << QStringList {"E2", "A2", "D3", "G3", "B3", "E4"};
    QTest::newRow("ukulele") << "ukulele" << QStringList {"G4", "C4", "E4", "A4"};
    QTest::newRow("mandolin") << "mandolin" << QStringList {"G3", "D4", "A4", "E5"};
    QTest::newRow("balalaika") << "balalaika" << QStringList {"E4", "E4", "A4"};
    QTest::newRow("bass") << "bass" << QStringList {"E1", "A1", "D2", "G2"};
    QTest::newRow("banjo") << "banjo" << QStringList {"G4", "D3", "G3", "B3", "D4"};
    // The piano names its lowest key for each of the six zeros.
    QTest::newRow("piano") << "piano" << QStringList {"C4", "C4", "C4", "C4", "C4", "C4"};
}

void TestTuningTables::newAdviserIsTunedToTheDefault()
{
    QFETCH(QString, instrument);
    QFETCH(QStringList, notes);

    // The rows name each instrument once, so only one pass of this loop does any work.
    for (const Instrument& each : instruments()) {
        if (instrument != each.name)
            continue;
        const Table table = each.tunings();
        QVERIFY(table.contains(each.defaultTuning()));
        // The unique_ptr deletes the raw pointer returned by make.
        const std::unique_ptr<QMMusic::BaseChordsAdviser> adviser(each.make());
        // An all-zero fingering sounds the open notes, so this reads back the tuning the
        // constructor set.
        QCOMPARE(adviser->noteNamesOfFingering(QVector<int>(adviser->stringsCount(), 0)), notes);
        // The string instruments' default row holds those notes.
        if (instrument != "piano")
            QCOMPARE(table.value(each.defaultTuning()).split('-'), notes);
    }
}

void TestTuningTables::rowsSoundWhatTheirNamesSay_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("name");
    // The letter of each string, or with "chord" the letters all strings
    // together sound, in any order.
    QTest::addColumn<QString>("letters");

    // Adds a row whose letters must match the strings one by one, in order.
    const auto strings = [](const char* instrument, const char* name, const char* letters) {
        QTest::addRow("%s %s", instrument, name) << instrument << name << letters;
    };
    // Adds a row whose letters are prefixed with "chord ", so the test compares sets of pitch
    // classes instead.
    const auto chord = [](const char* instrument, const char* name, const char* letters) {
        QTest::addRow("%s %s", instrument, name) << instrument << name << QString("chord ") + letters;
    };

    // Guitar: standard tuning, its drops, the whole and half tones, and
    // the open chords.
    strings("guitar", "Standard", "E A D G B E");
    strings("guitar", "Drop D", "D A D G B E");
    strings("guitar", "Double dropped D", "D A D G B D");
    strings("guitar", "Drop C#", "C# G# C# F# A# D#");
    strings("guitar", "Drop C", "C G C F A D");
    strings("guitar", "Drop B", "B F# B E G# C#");
    strings("guitar", "Half tone flat", "D# G# C# F# A# D#");
    strings("guitar", "Half tone sharp", "F A# D# G# C F");
    strings("guitar", "Whole tone flat", "D G C F A D");
    strings("guitar", "Whole tone sharp", "F# B E A C# F#");
    strings("guitar", "Standard C", "C F A# D# G C");
    strings("guitar", "All Fourth", "E A D G C F");
    strings("guitar", "DADGAD", "D A D G A D");
    strings("guitar", "DADADD", "D A D A D D");
    strings("guitar", "Lute", "E A D F# B E");
    // C2-G2-D3-A3-E3-G4 gives C G D A E G. The octave is ignored, so E3 after A3 still matches.
    strings("guitar", "New standard", "C G D A E G");
    // E2-A2-C#3-E3-A3-E4 collapses to {E, A, C#}, which equals A C# E.
    chord("guitar", "Open A", "A C# E");
    chord("guitar", "Slide open A", "A C# E");
    chord("guitar", "Open C", "C E G");
    chord("guitar", "Open D", "D F# A");
    chord("guitar", "Open E", "E G# B");
    chord("guitar", "Open G", "G B D");
    // E2-B2-E3-A3-B3-E4 collapses to {E, B, A}.
    chord("guitar", "Esus", "E A B");
    // Ukulele: the standard re-entrant tuning, the baritone as a guitar's
    // top four strings, and the open chords.
    strings("ukulele", "Soprano Standard", "G C E A");
    // This is the same letters as the soprano tuning, with G an octave lower, so pitch classes
    // cannot tell the two apart.
    strings("ukulele", "Tenor Low G", "G C E A");
    strings("ukulele", "Baritone Standard", "D G B E");
    chord("ukulele", "Open A", "A C# E");
    chord("ukulele", "Open B", "B D# F#");
    chord("ukulele", "Open C", "C E G");
    chord("ukulele", "Open D", "D F# A");
    chord("ukulele", "Open E", "E G# B");
    chord("ukulele", "Open F", "F A C");
    chord("ukulele", "Open G", "G B D");
    // The mandolin family in fifths.
    strings("mandolin", "Mandolin Standard", "G D A E");
    strings("mandolin", "Mandola Standard", "C G D A");
    // This is the same letters as the mandola, an octave lower.
    strings("mandolin", "Mandocello Standard", "C G D A");
    strings("balalaika", "Academic", "E E A");
    // Bass in fourths, a low B below, a high C above.
    strings("bass", "Standard (4 String)", "E A D G");
    strings("bass", "Standard (5 String)", "B E A D G");
    strings("bass", "Standard (6 String)", "B E A D G C");
    strings("bass", "Tenor (5 String)", "E A D G C");
    // Banjo: the short string first, then the open chords.
    chord("banjo", "Open G (5 String)", "G B D");
    chord("banjo", "Open A (5 String)", "A C# E");
    chord("banjo", "Open C (5 String)", "C E G");
    chord("banjo", "Open D (5 String)", "D F# A");
    chord("banjo", "G Minor (5 String)", "G A# D");
    chord("banjo", "G Sus2 (5 String)", "G A D");
    // F#4-D3-G3-A3-D4 gives {F#, D, G, A}, the letters D F# A G.
    chord("banjo", "D Add4 (5 String)", "D F# A G");
    strings("banjo", "Guitar (5 String)", "G D G B E");
    strings("banjo", "Chicago (4 String)", "D G B E");
    strings("banjo", "Tenor (4 String)", "C G D A");
}

void TestTuningTables::rowsSoundWhatTheirNamesSay()
{
    QFETCH(QString, instrument);
    QFETCH(QString, name);
    QFETCH(QString, letters);

    const Table table = tunings(instrument);
    QVERIFY(table.contains(name));
    // Note names are joined with '-', so splitting yields one name per string.
    const QStringList notes = table.value(name).split('-');
    QVector<int> sounded;
    for (const QString& note : notes) {
        // Fails on any name outside the twelve letters and prints that name.
        QVERIFY2(pitchClass(note) >= 0, qPrintable(note));
        sounded.append(pitchClass(note));
    }
    QStringList expected = letters.split(' ');
    // For "chord A C# E", the first word is the marker and is removed before the letters are read.
    if (expected.first() == "chord") {
        expected.removeFirst();
        QSet<int> chord;
        for (const QString& letter : expected)
            chord.insert(pitchClass(letter));
        // Comparing sets ignores order and repeats, so six strings on three notes match three
        // letters.
        QCOMPARE(QSet<int>(sounded.cbegin(), sounded.cend()), chord);
    } else {
        QVector<int> byString;
        for (const QString& letter : expected)
            byString.append(pitchClass(letter));
        // Comparing vectors checks order and string count as well as the letters.
        QCOMPARE(sounded, byString);
    }
}

void TestTuningTables::classNames_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("className");
    // This is the name of the adviser's direct superclass.
    QTest::addColumn<QString>("engine");
    // The engines a bass or banjo adviser owns, in the order it made them.
    QTest::addColumn<QStringList>("children");

    QTest::newRow("guitar") << Factory([] { return new QMMusic::GuitarChordsAdviser; })
                            << "QMMusic::GuitarChordsAdviser" << "QMMusic::SixStringsChordsAdviser" << QStringList();
    QTest::newRow("ukulele") << Factory([] { return new QMMusic::UkuleleChordsAdviser; })
                             << "QMMusic::UkuleleChordsAdviser" << "QMMusic::FourStringsChordsAdviser" << QStringList();
    QTest::newRow("mandolin") << Factory([] { return new QMMusic::MandolinChordsAdviser; })
                              << "QMMusic::MandolinChordsAdviser" << "QMMusic::FourStringsChordsAdviser"
                              << QStringList();
    QTest::newRow("balalaika") << Factory([] { return new QMMusic::BalalaikaChordsAdviser; })
                               << "QMMusic::BalalaikaChordsAdviser" << "QMMusic::ThreeStringsChordsAdviser"
                               << QStringList();
    // Bass and banjo advisers, like the piano, derive straight from BaseChordsAdviser and hold
    // their engines as children.
    QTest::newRow("bass") << Factory([] { return new QMMusic::BassChordsAdviser; }) << "QMMusic::BassChordsAdviser"
                          << "QMMusic::BaseChordsAdviser"
                          << QStringList {"QMMusic::BassChordsAdviser4", "QMMusic::BassChordsAdviser5",
                                          "QMMusic::BassChordsAdviser6"};
    QTest::newRow("banjo") << Factory([] { return new QMMusic::BanjoChordsAdviser; }) << "QMMusic::BanjoChordsAdviser"
                           << "QMMusic::BaseChordsAdviser"
                           << QStringList {"QMMusic::BanjoChordsAdviser4", "QMMusic::BanjoChordsAdviser5",
                                           "QMMusic::BanjoChordsAdviser6"};
    QTest::newRow("piano") << Factory([] { return new QMMusic::PianoChordsAdviser; }) << "QMMusic::PianoChordsAdviser"
                           << "QMMusic::BaseChordsAdviser" << QStringList();
}

void TestTuningTables::classNames()
{
    QFETCH(Factory, make);
    QFETCH(QString, className);
    QFETCH(QString, engine);
    QFETCH(QStringList, children);

    // Parenting the adviser to a stack QObject makes Qt delete it when the parent goes out of
    // scope.
    QObject parent;
    QMMusic::BaseChordsAdviser* adviser = make();
    adviser->setParent(&parent);
    QObject* object = adviser;
    // className reports the subclass only if that subclass declares Q_OBJECT. Otherwise it would
    // report its base's name.
    QCOMPARE(QString(object->metaObject()->className()), className);
    QCOMPARE(QString(object->metaObject()->superClass()->className()), engine);
    QCOMPARE(qobject_cast<QMMusic::BaseChordsAdviser*>(object), adviser);

    static const QStringList engines = {"QMMusic::FourStringsChordsAdviser", "QMMusic::FiveStringsChordsAdviser",
                                        "QMMusic::SixStringsChordsAdviser"};
    QStringList found;
    // findChildren lists children in the order they were added, so the list order is the order of
    // creation.
    const QList<QMMusic::BaseChordsAdviser*> owned =
        adviser->findChildren<QMMusic::BaseChordsAdviser*>(QString(), Qt::FindDirectChildrenOnly);
    for (int i = 0; i < owned.size(); ++i) {
        found.append(owned.at(i)->metaObject()->className());
        // Each is its engine under its own name, and nothing more.
        QCOMPARE(QString(owned.at(i)->metaObject()->superClass()->className()), engines.value(i));
        // methodCount includes inherited meta-methods. Equality with QObject's count means no
        // class between QObject and this child declares signals, slots or invokable methods.
        QCOMPARE(owned.at(i)->metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
    }
    // Advisers without engines give an empty list, which matches the empty column.
    QCOMPARE(found, children);
}

TV_TEST_MAIN_CORE(TestTuningTables)
#include "tst_tuning_tables.moc"
