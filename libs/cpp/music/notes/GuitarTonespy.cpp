#include "music/notes/GuitarTonespy.h"

#include "music/notes/DecoratedNotesWidget.h"
#include "music/notes/GuitarBoard.h"
#include "music/notes/TonespySettingsDialog.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"
#include "widgets/Label.h"
#include "widgets/MessageBox.h"

#include <QBoxLayout>
#include <QMessageBox>

namespace QMMusic {

GuitarTonespy::GuitarTonespy(QWidget* parent)
    : TonespyBase(parent)
{
    m_pNotesWidget = new DecoratedNotesWidget;
    m_pBoard = new GuitarBoard;

    connect(m_pBoard, &GuitarBoard::traningSelected, this, &GuitarTonespy::slotSetTraningMode);
    connect(m_pBoard, &GuitarBoard::findNoteSelected, this, &GuitarTonespy::slotSetFindNoteMode);
    connect(m_pBoard, &GuitarBoard::noteFileChanged, m_pNotesWidget, &DecoratedNotesWidget::slotSetCurrentNoteFile);
    connect(m_pNotesWidget, &DecoratedNotesWidget::needNextNote, m_pBoard, &GuitarBoard::slotNextNote);
    connect(m_pNotesWidget, &DecoratedNotesWidget::trainingStarted, m_pBoard, &GuitarBoard::slotSetInTraining);

    if (TonespySettingsDialog::isClef8())
        GuitarTonespy::applyOctaveClef();
    else
        GuitarTonespy::applyNormalClef();
    m_pNotesWidget->setObjectName(QStringLiteral("DecoratedNotesWidgetGuitar"));
    m_pNotesWidget->setInstrument(QStringLiteral("guitar"));

    m_pRightLabel = new QMWidgets::Label;
    m_pLeftLabel = new QMWidgets::Label;
    const QPixmap right(QStringLiteral(":/guitarright.jpg"));
    const QPixmap left(QStringLiteral(":/guitarleft.jpg"));
    m_pRightLabel->setObjectName(QStringLiteral("GuitarRightLabel"));
    m_pRightLabel->setScaleMode(1);
    m_pLeftLabel->setObjectName(QStringLiteral("GuitarLeftLabel"));
    m_pLeftLabel->setScaleMode(1);
    m_pRightLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pLeftLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pRightLabel->setPixmap(right);
    m_pLeftLabel->setPixmap(left);

    connect(m_pNotesWidget, &DecoratedNotesWidget::noteChanged, m_pBoard, &GuitarBoard::slotSetNote);
    connect(m_pBoard, &GuitarBoard::noteChanged, m_pNotesWidget, &DecoratedNotesWidget::slotShowNote);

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

    slotSetFindNoteMode();
}

void GuitarTonespy::applyOctaveClef()
{
    m_pNotesWidget->setFirstLine(4);
    m_pNotesWidget->setLineCount(22);
    m_pNotesWidget->setLineOffset(1);
    m_pNotesWidget->setStaffScale(1.3f);
    m_pNotesWidget->setBassStaffHidden(true);
    m_pNotesWidget->setOctaveClef();
    repaint();
}

void GuitarTonespy::applyNormalClef()
{
    m_pNotesWidget->setFirstLine(8);
    m_pNotesWidget->setLineCount(22);
    m_pNotesWidget->setLineOffset(5);
    m_pNotesWidget->setStaffScale(1.3f);
    m_pNotesWidget->setBassStaffHidden(false);
    m_pNotesWidget->setNormalClef();
    repaint();
}

void GuitarTonespy::slotSetFindNoteMode()
{
    if (m_pNotesWidget->isTrainingRunning()) {
        m_pBoard->selectTrainingButton();
        QMWidgets::MMessageBox::information(this, tr("Info"), tr("please click Stop before initiatiing new actions."),
                                            QMessageBox::Ok);
        return;
    }
    m_pNotesWidget->slotSetFindNoteMode();
}

void GuitarTonespy::slotSetTraningMode()
{
    m_pNotesWidget->slotSetTraningMode();
}

void GuitarTonespy::playTestNote()
{
    const QString path = QMWidgets::App::instance()->resourcesPath() + QStringLiteral("guitar_440_C4.mp3");
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    player->setVolume(TonespySettingsDialog::volume());
    player->play(path);
}

} // namespace QMMusic
