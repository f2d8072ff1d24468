/*
 * Builds the tuner page: the modes bar on top, the gauge centred between stretches, the string
 * buttons at the bottom, all drawn over a black ground with the instrument picture anchored to the
 * bottom-right corner. The gauge is registered as a view of the process-wide chromatic tuner
 * manager, and every A4 change from the bar is passed to that manager. Repeat changes go straight
 * to the buttons panel. Reference tones are played through the shared audio pool after the stored
 * pitch has been filled into a file-name template.
 */
#include "music/tuners/TunerBasePage.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/ChromaticTunerManager.h"
#include "music/tuners/ChromaticWidget.h"
#include "music/tuners/ModesPanel.h"
#include "music/tuners/TunerSettingsDialog.h"
#include "widgets/App.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace QMMusic {

TunerBasePage::TunerBasePage(QWidget* parent)
    : QFrame(parent)
{
    // The constructor sets the pool volume to 50; slotPlay overrides it with the stored dialog
    // volume before every tone.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    setObjectName("TunerPage");
    // When there is no App instance, the resources path falls back to the Resources folder beside
    // the executable.
    if (QMWidgets::App* app = QMWidgets::App::instance())
        m_resourcesPath = app->resourcesPath();
    else
        m_resourcesPath = QCoreApplication::applicationDirPath() + "/Resources/";
    setMinimumWidth(300);

    m_modesPanel = new ModesPanel;
    m_buttonsPanel = new ButtonsPanel;
    m_gauge = new ChromaticWidget;
    connect(m_modesPanel, &ModesPanel::goBack, this, &TunerBasePage::goBack);

    m_tunerManager = ChromaticTunerManager::instance();
    m_tunerManager->addView(m_gauge);
    connect(m_modesPanel, &ModesPanel::a4pitchChanged, this, &TunerBasePage::slotA4PitchChanged);
    connect(m_modesPanel, &ModesPanel::repeatModeChangedTo, m_buttonsPanel, &ButtonsPanel::slotSetRepeatMode);
    // The bar already emitted its stored pitch while it was being built, before this connection
    // existed, so the page sends the stored value (440 when unset) itself.
    slotA4PitchChanged(QMWidgets::App::settingsValue("Pitch", 440).toInt());

    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(m_gauge);
    middle->addStretch(1);
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_modesPanel);
    layout->addStretch(1);
    layout->addLayout(middle);
    layout->addStretch(1);
    layout->addWidget(m_buttonsPanel);
    setLayout(layout);
}

TuneButton* TunerBasePage::tuneButton(int index) const
{
    return m_buttonsPanel->button(index);
}

void TunerBasePage::setInstrumentPixmap(const QPixmap& picture)
{
    m_instrumentPixmap = picture;
}

void TunerBasePage::setVolumeNoteFile(const QString& sampleTemplate)
{
    m_volumeNoteFile = sampleTemplate;
}

void TunerBasePage::showBackButton()
{
    m_modesPanel->showBackButton();
}

void TunerBasePage::hidePanelButtons()
{
    m_modesPanel->hidePanelButtons();
}

void TunerBasePage::addStoreLinkAction(const QPixmap& icon, const QString& text, const QString& link)
{
    QMWidgets::App* app = QMWidgets::App::instance();
    // Without an App the link is used unchanged; an empty result adds no entry.
    const QString address = app ? app->storeUrl(link) : link;
    if (!address.isEmpty())
        m_modesPanel->addLinkAction(icon, text, address);
}

void TunerBasePage::slotPlay(const QString& sampleTemplate)
{
    // Hidden pages stay silent, so only the page that is showing sounds.
    if (!isVisible())
        return;
    const int pitch = QMWidgets::App::settingsValue("Pitch", 440).toInt();
    // The pitch is read at each call. For example, the template "notes/%1/E2.wav" with Pitch 442
    // becomes "notes/442/E2.wav".
    const QString path = sampleTemplate.arg(QString::number(pitch));
    QMMultiMedia::AudioPoolPlayer* pool = QMMultiMedia::AudioPoolPlayer::instance();
    // The volume is reread from KeyVolume for each tone, so a change made in the dialog applies to
    // the next note.
    pool->setVolume(TunerSettingsDialog::volume());
    pool->play(path);
}

void TunerBasePage::slotPlayVolumeNote()
{
    if (!m_volumeNoteFile.isEmpty())
        slotPlay(m_volumeNoteFile);
}

void TunerBasePage::slotSetRepeatMode(bool on)
{
    m_buttonsPanel->slotSetRepeatMode(on);
}

void TunerBasePage::slotA4PitchChanged(int hz)
{
    m_tunerManager->setA4(double(hz));
}

void TunerBasePage::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRect(0, 0, width(), height()));
    if (m_scaledPixmap.isNull())
        return;
    // The scaled copy is in device pixels; dividing by the ratio gives its logical size. Placing
    // it at width - w, height - h anchors it to the bottom-right corner, and since it was scaled
    // by expanding, any overflow is cut off at the top or left. For example, a 400x300 page at
    // ratio 2 turns a 1000x500 picture into 1200x600, which is 600x300 logical and is drawn at x =
    // -200.
    const qreal dpr = QMWidgets::App::devicePixelRatio();
    const int w = int(m_scaledPixmap.width() / dpr);
    const int h = int(m_scaledPixmap.height() / dpr);
    painter.drawPixmap(QRect(int(width() - m_scaledPixmap.width() / dpr), int(height() - m_scaledPixmap.height() / dpr),
                             w, h),
                       m_scaledPixmap);
}

void TunerBasePage::resizeEvent(QResizeEvent* event)
{
    // The divisor is a single-precision 1.7 (1.70000005) and the division
    // is done in double, so a side of 340 gives 199, not 200.
    const int side = int(std::min(width(), height()) / double(1.7f));
    m_gauge->setFixedSize(side, side);
    const qreal dpr = QMWidgets::App::devicePixelRatio();
    // Each resize rescales from the original picture, never from the previous copy, so quality
    // does not wear down; with no picture the old scaled copy is kept.
    if (!m_instrumentPixmap.isNull())
        m_scaledPixmap = m_instrumentPixmap.scaled(int(width() * dpr), int(height() * dpr),
                                                   Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QFrame::resizeEvent(event);
}

void TunerBasePage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
}

} // namespace QMMusic
