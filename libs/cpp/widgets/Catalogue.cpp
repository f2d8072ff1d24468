/*
 * Holds a fixed table of advertised applications and turns it into the "more apps" part of the
 * promotion menu bar. Each row has an id, a link key, a caption and an icon name; families and
 * categories map a name to groups of row ids, and a group or a single entry can carry a condition
 * that hides it for some running applications. addMoreApps picks groups from the category or the
 * running application's name, drops excluded groups and entries, and hands each id to
 * addCatalogueApp, which finds the row, skips the running application and adds a link with its
 * icon. standard() builds the table once, and both overloads without a catalogue argument use it.
 */
#include "widgets/Catalogue.h"

#include "widgets/App.h"
#include "widgets/LazyFileIcon.h"
#include "widgets/PromoMenuBar.h"

#include <QCoreApplication>
#include <QPixmap>

namespace QMWidgets {

bool CatalogueCondition::excludes(const QString& applicationName) const
{
    // An empty word never excludes. With lowerCaseName only the application name is lowered, so
    // the word must already be lower case: {"photo", true} hides a group for "PhotoLab", while
    // {"Recorder", false} matches case-sensitively.
    if (word.isEmpty())
        return false;
    return (lowerCaseName ? applicationName.toLower() : applicationName).contains(word);
}

const CatalogueRow* Catalogue::row(const QString& id) const
{
    // Linear search that returns the first row with the id, or null; the pointer stays valid while
    // the catalogue lives, and the standard one lives until the program ends.
    for (const CatalogueRow& r : rows)
        if (r.id == id)
            return &r;
    return nullptr;
}

QString Catalogue::crossPromotionUrl()
{
    return App::appsPagesUrl() + "crosspromo.php";
}

QString Catalogue::link(const CatalogueRow& r) const
{
    // For a row with link key "chordmaps" this gives appsPagesUrl() followed by
    // "crosspromo.php?appname=chordmaps".
    return crossPromotionUrl() + "?appname=" + r.linkKey;
}

QString Catalogue::runningKey()
{
    // "Guitar Tuner Lite" becomes "guitartuner", the form of the row ids; every "lite" is removed,
    // including one inside a longer word.
    QString key = QCoreApplication::applicationName().toLower();
    key.remove("lite");
    key.remove(' ');
    return key;
}

CatalogueGroup CatalogueGroup::of(const QStringList& ids, const CatalogueCondition& condition)
{
    CatalogueGroup g;
    // Entries start with an empty condition, which never excludes, so only the group condition can
    // hide them until one is set, as for audioFirst.
    for (const QString& id : ids)
        g.entries.append({id, {}});
    g.condition = condition;
    return g;
}

namespace {

CatalogueGroup group(const QStringList& ids, const CatalogueCondition& condition = {})
{
    return CatalogueGroup::of(ids, condition);
}

Catalogue makeStandard()
{
    Catalogue c;
    c.rows = {
        {"tempovisor", "tempovisor", "Tempovisor - Metronome for Every Musician", "Tempovisor"},
        {"tobrinetuner", "tobrinetuner", "Tobrine Tuner - Chromatic Tuner", "TobrineTuner"},
        {"guitartuner", "guitartuner", "Guitar Tuner - Tune by Ear or Microphone", "GuitarTuner"},
        {"guitarchords", "guitarchords", "Guitar Chords - Diagrams and Sounds", "GuitarChords"},
        {"guitarnotes", "guitarnotes", "Guitar Notes - Find Notes on the Fretboard", "GuitarNotes"},
        {"basstuner", "basstuner", "Bass Tuner - Four and Five Strings", "BassTuner"},
        {"bassnotes", "bassnotes", "Bass Notes - Learn the Bass Fretboard", "BassNotes"},
        {"ukuleletuner", "ukuleletuner", "Ukulele Tuner - Soprano to Baritone", "UkuleleTuner"},
        {"ukulelechords", "ukulelechords", "Ukulele Chords - Every Fingering", "UkuleleChords"},
        {"mandolintuner", "mandolintuner", "Mandolin Tuner - Pairs in Tune", "MandolinTuner"},
        {"mandolinchords", "mandolinchords", "Mandolin Chords - Diagrams and Sounds", "MandolinChords"},
        {"banjotuner", "banjotuner", "Banjo Tuner - Open G and More", "BanjoTuner"},
        {"banjochords", "banjochords", "Banjo Chords - Rolls and Shapes", "BanjoChords"},
        {"balalaikatuner", "balalaikatuner", "Balalaika Tuner - Prima Tuning", "BalalaikaTuner"},
        {"balalaikachords", "balalaikachords", "Balalaika Chords - Three Strings", "BalalaikaChords"},
        {"pianochords", "pianochords", "Piano Chords - See and Hear Every Chord", "PianoChords"},
        {"pianonotes", "pianonotes", "Piano Notes - Read and Play", "PianoNotes"},
        {"violintuner", "fiddletuner", "Violin Tuner - For Violin and Fiddle", "FiddleTuner"},
        {"violinnotes", "violinnotes", "Violin Notes - Find Notes on the Fingerboard", "ViolinNotes"},
        {"chordmaps", "chordmaps", "Chord Maps - Harmony at a Glance", "ChordMaps"},
        {"pixelpainter", "pixelpainter", "Pixel Painter - Draw Pixel Art", "PixelPainter"},
        {"vectorsketch", "vectorsketch", "Vector Sketch - Clean Lines and Shapes", "VectorSketch"},
        {"iconforge", "iconforge", "Icon Forge - Icons in Every Size", "IconForge"},
        {"colormixer", "colormixer", "Color Mixer - Palettes and Picker", "ColorMixer"},
        {"photoframer", "photoframer", "Photo Framer - Frames and Borders", "PhotoFramer"},
        {"photolab", "photolab", "Photo Lab - Light, Colour and Crop", "PhotoLab"},
        {"slideshowmaker", "slideshowmaker", "Slide Show Maker - Photos to Video", "SlideShowMaker"},
        {"codepad", "codepad", "Code Pad - A Quick Editor", "CodePad"},
        {"regexbench", "regexbench", "Regex Bench - Try Patterns Live", "RegexBench"},
        {"jsonlens", "jsonlens", "JSON Lens - Read and Format JSON", "JsonLens"},
        {"audiorecorder", "audiorecorder", "Audio Recorder - Record in One Click", "AudioRecorder"},
        {"soundcutter", "soundcutter", "Sound Cutter - Trim and Fade", "SoundCutter"},
        {"audioconverter", "audioconverter", "Audio Converter - Any Format", "AudioConverter"},
        {"tagsmith", "tagsmith", "Tag Smith - Edit Song Tags", "TagSmith"},
    };

    // Each instrument family lists its own applications first and one related application in a
    // second group; addMoreApps appends "common" after the instrument family.
    c.families["common"] = {group({"tempovisor", "tobrinetuner", "chordmaps"})};
    c.families["guitar"] = {group({"guitartuner", "guitarchords", "guitarnotes"}), group({"basstuner"})};
    c.families["bass"] = {group({"basstuner", "bassnotes"}), group({"guitartuner"})};
    c.families["ukulele"] = {group({"ukuleletuner", "ukulelechords"}), group({"guitarchords"})};
    c.families["mandolin"] = {group({"mandolintuner", "mandolinchords"}), group({"banjotuner"})};
    c.families["banjo"] = {group({"banjotuner", "banjochords"}), group({"mandolintuner"})};
    c.families["balalaika"] = {group({"balalaikatuner", "balalaikachords"}), group({"guitartuner"})};
    c.families["piano"] = {group({"pianochords", "pianonotes"}), group({"violintuner"})};
    c.families["violin"] = {group({"violintuner", "violinnotes"}), group({"pianonotes"})};

    c.categories["graphics"] = {group({"pixelpainter", "vectorsketch"}), group({"iconforge"}), group({"colormixer"}),
                                group({"photolab"})};
    // Photo applications do not advertise the other photo applications.
    c.categories["photo"] = {group({"photoframer", "photolab", "slideshowmaker"}, {"photo", true}),
                             group({"pixelpainter"}), group({"colormixer"}), group({"iconforge"})};
    c.categories["developer"] = {group({"codepad", "regexbench"}), group({"jsonlens"}), group({"iconforge"}),
                                 group({"colormixer"})};
    CatalogueGroup audioFirst = group({"audiorecorder", "soundcutter", "audioconverter"});
    // A recorder does not advertise the recorder.
    audioFirst.entries[0].condition = {"Recorder", false};
    c.categories["audio"] = {audioFirst, group({"tagsmith"}), group({"tempovisor"}), group({"tobrinetuner"})};
    c.categories["music"] = {group({"guitartuner", "ukuleletuner", "violintuner", "basstuner"}),
                             group({"pianochords", "guitarchords"})};
    return c;
}

} // namespace

const Catalogue& Catalogue::standard()
{
    // Built on the first call; C++ runs this initialisation once even when several threads call at
    // the same time.
    static const Catalogue catalogue = makeStandard();
    return catalogue;
}

// ---- the bar's catalogue operations ----------------------------------------

void PromoMenuBar::addCatalogueApp(const QString& id)
{
    addCatalogueApp(id, Catalogue::standard());
}

void PromoMenuBar::addMoreApps(const QString& category)
{
    addMoreApps(category, Catalogue::standard());
}

void PromoMenuBar::addCatalogueApp(const QString& id, const Catalogue& catalogue)
{
    const QString running = Catalogue::runningKey();
    for (const CatalogueRow& r : catalogue.rows) {
        // Comparing with runningKey keeps the running application out of its own menu; an unknown
        // id adds nothing. Icons are read from resources such as ":/Tempovisor64x64.png".
        if (r.id == id && r.id != running) {
            addLinkApp(lazyFileIcon(":/" + r.iconName + "64x64.png"), r.caption, catalogue.link(r));
            return;
        }
    }
}

void PromoMenuBar::addMoreApps(const QString& category, const Catalogue& catalogue)
{
    // Searched in this order, so a name containing two instrument words takes the first listed:
    // one with both "bass" and "guitar" gets the bass family.
    static const char* const instruments[] = {"balalaika", "banjo",  "bass",    "guitar",
                                              "mandolin",  "piano", "ukulele", "violin"};
    const QString name = QCoreApplication::applicationName();
    QVector<CatalogueGroup> groups;
    // value() returns an empty list for a missing name, so such a lookup adds no groups.
    auto appendFamily = [&](const QString& family) { groups += catalogue.families.value(family); };

    // Without a category the family comes from the application name: "BassTuner" gets the bass
    // family and then common, while a name with no instrument word gets common only.
    if (category.isEmpty()) {
        const QString lower = name.toLower();
        for (const char* word : instruments) {
            if (lower.contains(QLatin1String(word))) {
                appendFamily(QLatin1String(word));
                break;
            }
        }
        appendFamily("common");
    } else if (category == "violin") {
        // Violin pages advertise the piano family, as they always have.
        appendFamily("piano");
        appendFamily("common");
    } else if (category == "music") {
        groups += catalogue.categories.value("music");
        appendFamily("common");
    } else if (category == "graphics" || category == "photo" || category == "developer" || category == "audio") {
        // These four categories get their own groups and no common family.
        groups += catalogue.categories.value(category);
    } else {
        // Any other category naming an instrument gets its family plus common; an unknown category
        // gets no groups, so the menu ends with just the separators and the more apps entry.
        for (const char* word : instruments) {
            if (category == QLatin1String(word)) {
                appendFamily(category);
                appendFamily("common");
                break;
            }
        }
    }

    for (const CatalogueGroup& g : groups) {
        if (g.condition.excludes(name))
            continue;
        for (const CatalogueEntry& entry : g.entries)
            if (!entry.condition.excludes(name))
                addCatalogueApp(entry.id, catalogue);
        // A separator follows every group that passes its condition, even if all its entries were
        // hidden or skipped; one more separator comes before the more apps entry.
        addMoreMenuSeparator();
    }
    addMoreMenuSeparator();
    addMoreAppsEntry();
}

} // namespace QMWidgets
