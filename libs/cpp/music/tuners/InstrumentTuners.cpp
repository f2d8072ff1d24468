/*
 * Configures one tuner page per instrument from an InstrumentTuning. The base constructor gives
 * the gauge its open strings and frequency range, and sets the instrument picture at the screen's
 * resolution. It shows and labels one string button per string, in order. A QSignalMapper turns
 * each button's play signal into slotPlay with that string's sample path. The subclasses only
 * supply their tuning; the bass guitar also adds a menu that shows or hides its lowest string.
 */
#include "music/tuners/InstrumentTuners.h"

#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/ChromaticWidget.h"
#include "music/tuners/ModesPanel.h"
#include "widgets/App.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalMapper>

namespace QMMusic {

QString InstrumentTunerPage::pictureFor(const QString& picture)
{
    // Both a small screen and an exact ratio of 1 take the plain picture.
    if (QMWidgets::App::isSmallScreen() || QMWidgets::App::devicePixelRatio() == 1.0)
        return QStringLiteral(":/%1.jpg").arg(picture);
    return QStringLiteral(":/%1_2x.jpg").arg(picture);
}

InstrumentTunerPage::InstrumentTunerPage(const InstrumentTuning& tuning, QWidget* parent)
    : TunerBasePage(parent)
{
    // The gauge shows notes outside this range as the Below or Above lamp with no text.
    m_gauge->stringNotes = tuning.strings;
    m_gauge->minFrequency = tuning.lowestFrequency;
    m_gauge->maxFrequency = tuning.highestFrequency;
    setInstrumentPixmap(QPixmap(pictureFor(tuning.picture)));

    // Buttons past the last string stay hidden.
    for (int index = 0; index < tuning.strings.size(); ++index)
        tuneButton(index)->show();
    for (int index = 0; index < tuning.strings.size(); ++index)
        tuneButton(index)->setText(tuning.strings.at(index));

    m_signalMapper = new QSignalMapper(this);
    connect(m_signalMapper, &QSignalMapper::mappedString, this, &TunerBasePage::slotPlay);
    // The "%1" stays in the path literally. For example, the guitar's first button maps to
    // m_resourcesPath + "guitar_%1_E2.mp3".
    const QString stem = m_resourcesPath + tuning.samplePrefix + QStringLiteral("_%1_");
    for (int index = 0; index < tuning.strings.size(); ++index) {
        TuneButton* button = tuneButton(index);
        // The mapper finds the string from the sender, so each button plays its own sample.
        connect(button, &TuneButton::play, m_signalMapper, qOverload<>(&QSignalMapper::map));
        m_signalMapper->setMapping(button, stem + tuning.strings.at(index) + QStringLiteral(".mp3"));
    }
    setVolumeNoteFile(m_resourcesPath + tuning.volumeNote);
}

ViolinTuner::ViolinTuner(QWidget* parent)
    : InstrumentTunerPage({{"G3", "D4", "A4", "E5"}, "violine", 155.998, 699.255, "Violin", "violine_%1_G3.mp3"},
                          parent)
{
}

ViolaTuner::ViolaTuner(QWidget* parent)
    : InstrumentTunerPage({{"C3", "G3", "D4", "A4"}, "violine", 90.813, 480, "Viola", "violine_%1_A4.mp3"}, parent)
{
}

CelloTuner::CelloTuner(QWidget* parent)
    : InstrumentTunerPage({{"C2", "G2", "D3", "A3"}, "cello", 45.4064, 240, "Cello", "cello_%1_C2.mp3"}, parent)
{
}

DoubleBassTuner::DoubleBassTuner(QWidget* parent)
    : InstrumentTunerPage(
          {{"E1", "A1", "D2", "G2"}, "doublebass", 31.2035, 117.9989, "DoubleBass", "doublebass_%1_E1.mp3"}, parent)
{
}

GuitarTuner::GuitarTuner(QWidget* parent)
    : InstrumentTunerPage(
          {{"E2", "A2", "D3", "G3", "B3", "E4"}, "guitar", 62.4069, 369.628, "Guitar", "guitar_%1_E4.mp3"}, parent)
{
}

UkuleleTuner::UkuleleTuner(QWidget* parent)
    : InstrumentTunerPage({{"G4", "C4", "E4", "A4"}, "ukulele", 221.626, 506.164, "Ukulele", "ukulele_%1_G4.mp3"},
                          parent)
{
}

BanjoTuner::BanjoTuner(QWidget* parent)
    : InstrumentTunerPage({{"G4", "D3", "G3", "B3", "D4"}, "banjo", 106.832, 431.995, "Banjo", "banjo_%1_D4.mp3"},
                          parent)
{
}

BalalaikaTuner::BalalaikaTuner(QWidget* parent)
    : InstrumentTunerPage({{"E4", "E4", "A4"}, "balalaika", 289.628, 480, "Balalaika", "balalaika_%1_E4.mp3"}, parent)
{
}

MandolinTuner::MandolinTuner(QWidget* parent)
    : InstrumentTunerPage({{"G3", "D4", "A4", "E5"}, "mandolin", 155.998, 699.255, "Mandolin", "mandolin_%1_D4.mp3"},
                          parent)
{
}

DombraTuner::DombraTuner(QWidget* parent)
    : InstrumentTunerPage({{"D3", "G3"}, "dombra", 116.832, 225.998, "Dombra", "dombra_%1_G3.mp3"}, parent)
{
}

BassGuitarTuner::BassGuitarTuner(QWidget* parent)
    : InstrumentTunerPage({{"B0", "E1", "A1", "D2", "G2"}, "bassguitar", 23.8677, 117.9989, "BassGuitar",
                           "bassguitar_%1_G2.mp3"},
                          parent)
{
    // Button 0 is the B0 string, so the page starts in four-string mode while the gauge keeps the
    // full range.
    tuneButton(0)->hide();
    QPushButton* modes = m_modesPanel->modesButton();
    modes->show();
    // The menu is parented to the button, which owns it.
    auto* menu = new QMenu(modes);
    QAction* five = menu->addAction(tr("5 Strings"));
    connect(five, &QAction::triggered, this, &BassGuitarTuner::slot5Strings);
    QAction* four = menu->addAction(tr("4 Strings"));
    connect(four, &QAction::triggered, this, &BassGuitarTuner::slot4Strings);
    modes->setMenu(menu);
}

void BassGuitarTuner::slot5Strings()
{
    tuneButton(0)->show();
}

void BassGuitarTuner::slot4Strings()
{
    tuneButton(0)->hide();
}

} // namespace QMMusic
