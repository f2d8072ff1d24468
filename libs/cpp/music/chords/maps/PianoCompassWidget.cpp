/*
 * Assembles the compass: the keyboard and both staff cards are created in the initializer list and
 * laid out under a play button. Chords and the adviser are passed to all three pictures, and each
 * picture's click or the button becomes this widget's clicked(). On resize the cards are kept
 * square at a third of the short side, and each paint draws the skin before the children.
 */
#include "music/chords/maps/PianoCompassWidget.h"

#include "music/chords/maps/PianoCompassKeyboard.h"
#include "music/chords/maps/PianoCompassPage.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace QMMusic {

PianoCompassWidget::PianoCompassWidget(QWidget* parent)
    : QWidget(parent)
    , m_keyboard(new PianoCompassKeyboard)
    , m_violinPage(new PianoCompassViolin)
    , m_bassPage(new PianoCompassBass)
{
    // A starting size that holds until the first resize sets it from the widget's size.
    m_violinPage->setFixedSize(120, 120);
    m_bassPage->setFixedSize(120, 120);

    auto* playButton = new QPushButton;
    playButton->setObjectName("PlayButton");
    playButton->setFlat(true);
    playButton->setFixedSize(64, 64);

    // Four sources, one signal: clicks on the keyboard, either card or the play button all become
    // clicked().
    connect(m_keyboard, &PianoCompassItem::clicked, this, &PianoCompassWidget::clicked);
    connect(m_violinPage, &PianoCompassItem::clicked, this, &PianoCompassWidget::clicked);
    connect(m_bassPage, &PianoCompassItem::clicked, this, &PianoCompassWidget::clicked);
    connect(playButton, &QPushButton::clicked, this, &PianoCompassWidget::clicked);

    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch(1);
    buttonRow->addWidget(playButton);
    buttonRow->addStretch(1);

    auto* staffRow = new QHBoxLayout;
    staffRow->setSpacing(7);
    staffRow->addStretch(1);
    staffRow->addWidget(m_violinPage);
    staffRow->addWidget(m_bassPage);
    staffRow->addStretch(1);

    // The stretches of 1 above and 2 below the cards place the button and cards a third of the way
    // down the free space, with the keyboard at the bottom.
    m_mainLayout = new QVBoxLayout;
    m_mainLayout->addStretch(1);
    m_mainLayout->addLayout(buttonRow);
    m_mainLayout->addLayout(staffRow);
    m_mainLayout->addStretch(2);
    m_mainLayout->addWidget(m_keyboard);
    setLayout(m_mainLayout);
}

void PianoCompassWidget::setNotes(const QStringList& notes, const QString& name)
{
    m_keyboard->setNotes(notes, name);
    m_violinPage->setNotes(notes, name);
    m_bassPage->setNotes(notes, name);
}

void PianoCompassWidget::setAdviser(PianoChordsAdviser* adviser)
{
    m_keyboard->setAdviser(adviser);
    m_violinPage->setAdviser(adviser);
    m_bassPage->setAdviser(adviser);
}

void PianoCompassWidget::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    // A 600×450 widget gives cards of 150×150.
    const int side = int(double(qMin(size.width(), size.height())) / 3.0);
    m_violinPage->setFixedSize(side, side);
    m_bassPage->setFixedSize(side, side);
    QWidget::resizeEvent(event);
}

void PianoCompassWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        // The skin is loaded from the resources on each paint and stretched over the whole widget;
        // children paint over it afterwards.
        painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/PianoSkin.jpg")));
    }
    QWidget::paintEvent(event);
}

} // namespace QMMusic
