/*
 * The slider's value picks one of four pictures by level. App::setSettingsValue stores the value
 * under the volume key, and volumeChanged announces it. When each happens depends on whether the
 * handle is held, on the drag mode, and on whether a pause timer exists.
 */
#include "widgets/VolumeRow.h"

#include "widgets/App.h"
#include "widgets/Label.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QSlider>
#include <QTimer>

namespace QMWidgets {

namespace {

const char* const volumeKey = "KeyVolume";

// Silent, up to 30, up to 60, louder.
int volumeLevel(int volume)
{
    // For 45 the first two tests fail and the third returns 2; negative values count as silent.
    if (volume <= 0)
        return 0;
    if (volume <= 30)
        return 1;
    if (volume <= 60)
        return 2;
    return 3;
}

} // namespace

VolumeRow::VolumeRow(DragMode mode, QWidget* parent)
    : QWidget(parent)
    , m_dragMode(mode)
{
    m_icon = new Label;
    m_icon->setFixedSize(80, 80);
    m_icon->setObjectName("VolumeLabel");
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setRange(0, 100);

    // In KeptEveryStep every step is already kept, so release needs no extra keep.
    if (m_dragMode != DragMode::KeptEveryStep)
        connect(m_slider, &QSlider::sliderReleased, this, &VolumeRow::keep);
    connect(m_slider, &QSlider::valueChanged, this, &VolumeRow::onValueChanged);

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_icon);
    layout->addWidget(m_slider);
    setLayout(layout);
}

void VolumeRow::showVolume(int volume)
{
    showPicture(volume);
    // Blocking signals stops onValueChanged from storing or announcing. The earlier blocking state
    // is put back, not simply cleared.
    const bool blocked = m_slider->blockSignals(true);
    m_slider->setValue(volume);
    m_slider->blockSignals(blocked);
}

void VolumeRow::showPicture(int volume)
{
    const int level = volumeLevel(volume);
    // m_iconLevel starts at -1, so the first call always loads a picture; later calls reload only
    // when the level changes.
    if (level == m_iconLevel)
        return;
    m_iconLevel = level;
    static const char* const pictures[4] = {":/Button_Volume.png", ":/Button_Volume_1.png", ":/Button_Volume_2.png",
                                            ":/Button_Volume_3.png"};
    m_icon->setPixmap(QPixmap(pictures[level]));
    // Which picture is shown, for whoever inspects the dialog.
    m_icon->setProperty("pictureName", QString(pictures[level]));
}

void VolumeRow::setAnnouncePause(int ms)
{
    // The timer is made once; later calls only change its interval.
    if (!m_pause) {
        m_pause = new QTimer(this);
        m_pause->setSingleShot(true);
        connect(m_pause, &QTimer::timeout, this, &VolumeRow::volumeChanged);
    }
    m_pause->setInterval(ms);
}

void VolumeRow::keep()
{
    if (m_pause)
        m_pause->stop();
    App::setSettingsValue(volumeKey, m_slider->value());
    emit volumeChanged();
}

void VolumeRow::onValueChanged(int value)
{
    showPicture(value);
    // start() restarts a running timer, so repeated key steps push the announcement back until
    // they stop, while each value is stored at once. A held handle in KeptAtRelease passes every
    // branch untouched, and sliderReleased keeps it.
    if (!m_slider->isSliderDown() && m_pause) {
        App::setSettingsValue(volumeKey, value);
        m_pause->start();
    } else if (!m_slider->isSliderDown() || m_dragMode == DragMode::KeptEveryStep)
        keep();
    else if (m_dragMode == DragMode::StoredWhileHeld)
        App::setSettingsValue(volumeKey, value);
}

} // namespace QMWidgets
