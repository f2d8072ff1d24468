/*
 * Builds the chord picture area and fans each setter out to the standard, tab and photo views, so
 * the three show the same chord, samples and instrument. The play button only re-emits its click
 * as play, and whoever listens does the playing.
 */
#include "music/chords/views/ChordView.h"

#include "music/chords/views/ChordPhotoView.h"
#include "music/chords/views/ChordStandardView.h"
#include "music/chords/views/ChordTabView.h"
#include "widgets/App.h"

#include <QBoxLayout>
#include <QPushButton>

namespace QMMusic {

ChordView::ChordView(QWidget* parent)
    : QFrame(parent)
    , m_standardView(new ChordStandardView)
    , m_tabView(new ChordTabView)
    , m_photoView(new ChordPhotoView)
    , m_instrumentLabel(new QFrame)
{
    // Small screens get tighter margins and a narrower options column.
    const bool small = QMWidgets::App::isSmallScreen();
    setObjectName("ChordView");
    setMinimumSize(150, 150);

    // The picture frame expands until setInstrument fixes its size.
    m_instrumentLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* playButton = new QPushButton;
    playButton->setObjectName("PlayButton");
    connect(playButton, &QPushButton::clicked, this, &ChordView::play);

    auto* options = new QFrame;
    options->setObjectName("ViewOptionsFrame");
    options->setMaximumWidth(small ? 56 : 64);
    auto* optionsLayout = new QVBoxLayout(options);
    if (small) {
        optionsLayout->setContentsMargins(2, 2, 2, 2);
        optionsLayout->setSpacing(2);
    } else {
        optionsLayout->setContentsMargins(0, 0, 0, 0);
        optionsLayout->setSpacing(2);
        optionsLayout->addSpacing(5);
    }
    optionsLayout->addWidget(playButton);
    optionsLayout->addWidget(m_instrumentLabel);
    // The stretch keeps the button and the picture at the top of the column.
    optionsLayout->addStretch(1);
    optionsLayout->setAlignment(Qt::AlignCenter);

    auto* charts = new QVBoxLayout;
    charts->addWidget(m_standardView);
    charts->addWidget(m_tabView);

    auto* layout = new QHBoxLayout(this);
    if (small) {
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(1);
    }
    layout->addWidget(options);
    layout->addLayout(charts);
    layout->addWidget(m_photoView);
}

void ChordView::setInstrument(const QString& word)
{
    m_instrument = word;
    m_standardView->setInstrument(word);
    m_tabView->setInstrument(word);
    m_photoView->setInstrument(word);
    // Each instrument word gives the picture frame its own object name, such as
    // InstrumentLabel_piano, which the frame is styled by.
    m_instrumentLabel->setObjectName("InstrumentLabel_" + word);
    m_instrumentLabel->setFixedSize(40, 105);
}

void ChordView::setChord(int index, const QVector<int>& fingering, const QString& name)
{
    // The index and fingering are passed on unchecked; ChordsMainPage checks the index range
    // before it calls here.
    m_standardView->setChord(index, fingering, name);
    m_tabView->setChord(index, fingering, name);
    m_photoView->setChord(index, fingering, name);
}

void ChordView::setSampleFiles(const QStringList& files)
{
    m_standardView->setSampleFiles(files);
    m_tabView->setSampleFiles(files);
    m_photoView->setSampleFiles(files);
}

} // namespace QMMusic
