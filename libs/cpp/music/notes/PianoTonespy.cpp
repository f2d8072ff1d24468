#include "music/notes/PianoTonespy.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/PianoBoard.h"
#include "music/notes/TonespySettingsDialog.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"
#include "widgets/Label.h"

#include <QBoxLayout>

namespace QMMusic {

PianoTonespy::PianoTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pNotesWidget = new DecoratedNotesWidget;
    m_pBoard = new PianoBoard;
    m_pNotesWidget->setObjectName(QStringLiteral("DecoratedNotesWidgetPiano"));
    m_pNotesWidget->setInstrument(QStringLiteral("piano"));

    m_pRightLabel = new QMWidgets::Label;
    m_pLeftLabel = new QMWidgets::Label;
    m_pRightLabel->setObjectName(QStringLiteral("PianoRightLabel"));
    m_pLeftLabel->setObjectName(QStringLiteral("PianoLeftLabel"));
    for (QMWidgets::Label* label : {m_pRightLabel, m_pLeftLabel}) {
        label->setScaleMode(1);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    m_pRightLabel->setPixmap(QPixmap(QStringLiteral(":/pianoright.jpg")));
    m_pLeftLabel->setPixmap(QPixmap(QStringLiteral(":/pianoleft.jpg")));

    connect(m_pNotesWidget, &DecoratedNotesWidget::noteChanged, m_pBoard, &PianoBoard::slotSetNote);
    connect(m_pBoard, &PianoBoard::noteChanged, m_pNotesWidget, &DecoratedNotesWidget::slotShowNote);
    connect(m_pBoard, &PianoBoard::noteFileChanged, m_pNotesWidget, &DecoratedNotesWidget::slotSetCurrentNoteFile);

    auto* row = new QHBoxLayout;
    row->addWidget(m_pLeftLabel);
    row->addWidget(m_pNotesWidget);
    row->addWidget(m_pRightLabel);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addWidget(m_pBoard);
    setLayout(layout);
}

void PianoTonespy::playTestNote()
{
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    player->setVolume(TonespySettingsDialog::volume());
    player->play(QMWidgets::App::instance()->resourcesPath() + QStringLiteral("piano_440_C4.mp3"));
}

} // namespace QMMusic
