/*
 * Shows one picture in an ImageArea, either fitted to the area or scaled to a zoom percentage,
 * inside an ImageViewer frame of controls. The viewer's slider (1 to 100) and its buttons all end
 * in ImageArea::slotZoom or ImageArea::slotFitScreen. The area keeps the mode and the percentage,
 * and redoes the scaling on each resize and each new picture. Pictures arrive through slotLoad and
 * become the area's pixmap. Previous and next clicks start a loading animation and travel up as
 * signals; the animation runs until the owner answers with a new picture through slotLoad.
 */
#include "widgets/ImageViewer.h"

#include "widgets/App.h"
#include "widgets/KitHelpers.h"

#include "MTools/PictureGuard.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QUrl>

#include <cmath>

namespace QMWidgets {

// ---- ImageArea ------------------------------------------------------------

ImageArea::ImageArea(QWidget* parent)
    : QFrame(parent)
{
    // The scroll area lies under the overlay of buttons and labels, which
    // are created after it and so drawn above it; the zoom routines give it
    // the area's full size.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_previewLabel = new QLabel;
    m_previewLabel->setObjectName("PreviewLabel");
    m_previewLabel->setAlignment(Qt::AlignCenter);
    m_scrollArea->setWidget(m_previewLabel);

    m_nextButton = new QPushButton(this);
    m_nextButton->setObjectName("NextImageButton");
    m_previousButton = new QPushButton(this);
    m_previousButton->setObjectName("PreviousImageButton");
    m_infoLabel = new QLabel(this);

    m_loadingLabel = new QLabel(this);
    m_loadingLabel->setObjectName("ImageLoadingLabel");
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_loadingLabel->setFixedSize(144, 144);
    // The animation is scaled to 96x96 inside the 144x144 label and stays hidden until a
    // navigation click.
    m_loadingMovie = new QMovie(":/loading_image.gif", QByteArray(), this);
    m_loadingMovie->setScaledSize(QSize(96, 96));
    m_loadingLabel->setMovie(m_loadingMovie);
    m_loadingLabel->hide();

    // Arrows sit at the edges with the animation between them. The overlay's stretches put this
    // row in the vertical middle and the information row at the bottom.
    QHBoxLayout* rowA = tightRow();
    rowA->addWidget(m_previousButton);
    rowA->addStretch();
    rowA->addWidget(m_loadingLabel);
    rowA->addStretch();
    rowA->addWidget(m_nextButton);
    QHBoxLayout* rowB = tightRow();
    rowB->addStretch();
    rowB->addWidget(m_infoLabel);
    rowB->addStretch();
    auto* overlay = new QVBoxLayout(this);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addStretch();
    overlay->addLayout(rowA);
    overlay->addStretch();
    overlay->addLayout(rowB);

    connect(m_nextButton, &QPushButton::clicked, this, &ImageArea::slotNextClicked);
    connect(m_previousButton, &QPushButton::clicked, this, &ImageArea::slotPreviousClicked);
}

void ImageArea::setPixmap(const QPixmap& pixmap)
{
    m_picture = pixmap;
    refresh();
    m_loadingMovie->stop();
    // The animation stops only here, so one started by a click lasts until the next picture
    // arrives.
    m_loadingLabel->hide();
}

void ImageArea::refresh()
{
    if (m_fitMode)
        fitToWindow();
    else
        applyZoom(m_zoom);
}

void ImageArea::applyZoom(int percent)
{
    m_zoom = percent;
    // qint64 keeps width times percent from overflowing int. Example: 1000x600 at 37 gives
    // 370x222.
    const QSize target(int(std::lround(std::lround(qint64(m_picture.width()) * percent) / 100.0)),
                       int(std::lround(std::lround(qint64(m_picture.height()) * percent) / 100.0)));
    const QPixmap scaled = scaledPicture(target);
    m_previewLabel->setPixmap(scaled);
    const int w = scaled.width();
    const int h = scaled.height();
    const int aw = width();
    const int ah = height();
    // The label never gets smaller than the area, so that a small picture
    // sits centred; only a side that outgrows the area may scroll.
    const bool wide = w >= aw;
    const bool tall = h >= ah;
    // With the area at 400x300 and a 1000x600 picture: at 37% the label is 400x300 with no scroll
    // bars; at 100% it is 1000x600 with both bars as needed.
    m_previewLabel->setFixedSize(wide ? w : aw, tall ? h : ah);
    m_scrollArea->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_scrollArea->setGeometry(0, 0, aw, ah);
}

QPixmap ImageArea::scaledPicture(const QSize& size) const
{
    // A null picture gives a null pixmap, which clears the label.
    if (m_picture.isNull())
        return QPixmap();
    return m_picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ImageArea::fitToWindow()
{
    const QSize area = size();
    // The picture fits within the area while keeping its shape. The label matches the area, so the
    // picture sits centred and no scroll bars appear.
    m_previewLabel->setPixmap(scaledPicture(area));
    m_scrollArea->setGeometry(0, 0, area.width(), area.height());
    m_previewLabel->setFixedSize(area);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ImageArea::slotZoom(int percent)
{
    // Any zoom leaves fit mode until slotFitScreen is called again.
    m_fitMode = false;
    applyZoom(percent);
}

void ImageArea::slotFitScreen()
{
    // Only the text changes; the label keeps its visibility, so the words appear when it is next
    // shown, for example on mouse entry.
    m_infoLabel->setText(tr("<H1>Fit to Window</H1>"));
    m_fitMode = true;
    fitToWindow();
}

void ImageArea::slotHideInfo()
{
    m_infoLabel->hide();
}

void ImageArea::slotShowInfo()
{
    m_infoLabel->show();
}

void ImageArea::setInfoText(const QString& text)
{
    if (text.isEmpty()) {
        m_infoLabel->hide();
        return;
    }
    m_infoLabel->setText(text);
    m_infoLabel->show();
}

void ImageArea::setNavigationHidden(bool hidden)
{
    m_navigationHidden = hidden;
    // Unhiding shows nothing at once; the buttons come back on the next mouse entry.
    if (hidden) {
        m_nextButton->hide();
        m_previousButton->hide();
        m_infoLabel->hide();
    }
}

void ImageArea::startLoading()
{
    m_loadingMovie->start();
    m_loadingLabel->show();
}

void ImageArea::slotNextClicked()
{
    startLoading();
    // next is emitted before infoChanged, so the owner can update its state before the information
    // is read.
    emit next();
    emit infoChanged();
}

void ImageArea::slotPreviousClicked()
{
    startLoading();
    emit previous();
    emit infoChanged();
}

void ImageArea::enterEvent(QEvent* event)
{
    if (!m_navigationHidden) {
        m_nextButton->show();
        m_previousButton->show();
    }
    // The information label shows on entry even when navigation is hidden.
    m_infoLabel->show();
    QFrame::enterEvent(event);
}

void ImageArea::leaveEvent(QEvent* event)
{
    m_nextButton->hide();
    m_previousButton->hide();
    m_infoLabel->hide();
    QFrame::leaveEvent(event);
}

void ImageArea::resizeEvent(QResizeEvent* event)
{
    // Scaling is redone for the new size in whichever mode is active.
    refresh();
    QFrame::resizeEvent(event);
}

// ---- ImageViewer ----------------------------------------------------------

ImageViewer::ImageViewer(QWidget* parent)
    : QFrame(parent)
{
    setMinimumHeight(400);
    m_imageArea = new ImageArea(this);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName("ImageViewSlider");
    m_slider->setRange(1, 100);
    // The slider starts at 100 while the area starts in fit mode, and the checked fit button
    // matches that.
    m_slider->setValue(100);
    m_slider->setTickPosition(QSlider::TicksBothSides);
    m_slider->setMinimumWidth(200);

    m_fitButton = flatButton(QString(), "FitToScreenButton", this);
    m_fitButton->setToolTip(tr("Fit To Window"));
    m_fitButton->setCheckable(true);
    m_fitButton->setChecked(true);

    m_actualPixelsButton = flatButton(tr("Actual Pixels"), "ActualPixelsButton", this);
    m_actualPixelsButton->setToolTip(tr("100%"));
    m_actualPixelsButton->setFixedHeight(32);
    m_actualPixelsButton->setCheckable(true);

    QPushButton* previewButton = flatButton(tr("Open with Preview"), "SysPreviewButton", this);
    previewButton->setFixedHeight(32);
    // Named after the way the picture grows: the button left of the slider
    // shrinks it, the one on the right enlarges it, as the slider does.
    QPushButton* zoomInButton = flatButton(QString(), "ZoomInButton", this);
    zoomInButton->setFixedSize(44, 44);
    QPushButton* zoomOutButton = flatButton(QString(), "ZoomOutButton", this);
    zoomOutButton->setFixedSize(44, 44);

    QHBoxLayout* top = tightRow();
    top->addStretch();
    top->addWidget(previewButton);
    top->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(5, 5, 5, 5);
    bottom->addStretch();
    bottom->addWidget(zoomInButton);
    bottom->addWidget(m_slider);
    bottom->addWidget(zoomOutButton);
    bottom->addSpacing(5);
    bottom->addWidget(m_actualPixelsButton);
    bottom->addSpacing(20);
    bottom->addWidget(m_fitButton);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(m_imageArea);
    layout->addLayout(bottom);

    connect(m_imageArea, &ImageArea::next, this, &ImageViewer::next);
    connect(m_imageArea, &ImageArea::previous, this, &ImageViewer::previous);
    connect(m_imageArea, &ImageArea::infoChanged, this, &ImageViewer::infoChanged);
    connect(m_slider, &QSlider::valueChanged, this, &ImageViewer::slotZoom);
    // Pressing the slider runs slotZoom with its current value, so the press alone leaves fit mode
    // and shows the percentage.
    connect(m_slider, &QSlider::sliderPressed, this, &ImageViewer::slotShowInfo);
    connect(m_slider, &QSlider::sliderReleased, m_imageArea, &ImageArea::slotHideInfo);
    connect(m_fitButton, &QPushButton::clicked, this, &ImageViewer::slotFitScreen);
    connect(m_actualPixelsButton, &QPushButton::clicked, this, &ImageViewer::slotActualPixels);
    connect(previewButton, &QPushButton::clicked, this, &ImageViewer::slotSysPreview);
    connect(zoomOutButton, &QPushButton::clicked, this, &ImageViewer::slotIncZoom);
    connect(zoomInButton, &QPushButton::clicked, this, &ImageViewer::slotDecZoom);
}

void ImageViewer::setInfoText(const QString& text)
{
    m_imageArea->setInfoText(text);
}

void ImageViewer::setNavigationHidden(bool hidden)
{
    m_imageArea->setNavigationHidden(hidden);
}

void ImageViewer::slotLoad(const QString& path)
{
    // Any file may be opened here: an oversized picture shows as none.
    QImageReader reader(path);
    slotLoad(MTools::readBoundedPicture(reader));
}

void ImageViewer::slotLoad(const QImage& image)
{
    m_imageArea->setPixmap(QPixmap::fromImage(image));
}

void ImageViewer::slotZoom(int value)
{
    // Example text: "<H1>37%</H1>".
    m_imageArea->setInfoText("<H1>" + QString::number(value) + "%</H1>");
    {
        // Signals are blocked so this programmatic check change reaches no slot connected to the
        // button.
        const QSignalBlocker block(m_fitButton);
        m_fitButton->setChecked(false);
    }
    {
        const QSignalBlocker block(m_actualPixelsButton);
        // Actual Pixels is checked exactly when the slider stands at 100.
        m_actualPixelsButton->setChecked(m_slider->value() == 100);
    }
    m_imageArea->slotZoom(value);
}

void ImageViewer::slotActualPixels()
{
    {
        const QSignalBlocker block(m_fitButton);
        m_fitButton->setChecked(false);
    }
    // A click that unchecks the button returns here without changing the zoom.
    if (!m_actualPixelsButton->isChecked())
        return;
    // At 100 already the slider reports no change, so zoom here.
    if (m_slider->value() == 100)
        slotZoom(100);
    // From any other value, this change fires valueChanged and so slotZoom.
    m_slider->setValue(100);
}

void ImageViewer::slotFitScreen()
{
    m_imageArea->setInfoText(QString());
    m_imageArea->slotHideInfo();
    // setChecked emits no clicked signal, so slotActualPixels does not run again.
    m_actualPixelsButton->setChecked(false);
    m_imageArea->slotFitScreen();
}

void ImageViewer::slotIncZoom()
{
    // The step stops at the slider's top of 100.
    if (m_slider->value() <= 99)
        m_slider->setValue(m_slider->value() + 1);
}

void ImageViewer::slotDecZoom()
{
    // The step stops at the slider's bottom of 1.
    if (m_slider->value() >= 2)
        m_slider->setValue(m_slider->value() - 1);
}

void ImageViewer::slotShowInfo()
{
    slotZoom(m_slider->value());
}

void ImageViewer::slotSysPreview()
{
    // The program's own scratch file, replaced on every call. It is handed
    // to the desktop only when the picture really got there.
    const QString path = App::workDirectory(true) + "preview.png";
    QSaveFile file(path);
    // A failure to open, encode the PNG or commit returns silently with no signal. QSaveFile
    // replaces the old file only on commit.
    if (!file.open(QIODevice::WriteOnly) || !m_imageArea->pixmap().save(&file, "png") || !file.commit())
        return;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        emit systemPreviewOpened();
}

void openPath(const QString& text)
{
    // The result of openUrl is discarded, so a failure to open goes unreported.
    if (QFile::exists(text))
        QDesktopServices::openUrl(QUrl::fromLocalFile(text));
    else
        QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

} // namespace QMWidgets
