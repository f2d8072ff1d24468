/*
 * Fills the piano chord page from the shared chord tables. The constructor resolves the piano's
 * sample paths first, then records each chord's key values and sample paths, and only then shows
 * chord 0 as "A". addChord takes the chord index off the front of each record before storing the
 * rest.
 */
#include "PianoChordsMainPage.h"

#include "ChordPageSamples.h"

#include "music/chords/views/ChordView.h"
#include "music/pages/MusicShops.h"

namespace QMMusic {

namespace {
constexpr ChordTables::Instrument kInstrument = ChordTables::Instrument::Piano;
}

PianoChordsMainPage::PianoChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_sampleFiles(chordPageSampleFiles(kInstrument, resourcesPath()))
{
    setInstrument(ChordTables::word(kInstrument));
    setInstrumentParameter(ChordTables::parameter(kInstrument));
    // Called qualified, so this class's version runs; both stores must be filled before chord 0 is
    // read below.
    PianoChordsMainPage::fillChordsTable();
    chordView()->setChord(0, m_chordFingerings.at(0), QStringLiteral("A"));
    chordView()->setSampleFiles(m_chordSampleFiles.at(0));
}

PianoChordsMainPage::~PianoChordsMainPage() = default;

void PianoChordsMainPage::installShop()
{
    musicShop = new PianoShop(this);
    addShopActions();
}

void PianoChordsMainPage::fillChordsTable()
{
    for (int index = 0; index < ChordTables::chordCount; ++index)
        addChord(QVector<int>{index} + ChordTables::fingering(kInstrument, index));
}

void PianoChordsMainPage::addChord(QVector<int> record)
{
    // takeFirst leaves only the 24 key values, which the fingering and the sample lookup then
    // share.
    const int index = record.takeFirst();
    m_chordSampleFiles[index] = chordPageSamples(kInstrument, m_sampleFiles, record);
    m_chordFingerings[index] = record;
}

} // namespace QMMusic
