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
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    previewLabel_ = new QLabel;
    previewLabel_->setObjectName("PreviewLabel");
    previewLabel_->setAlignment(Qt::AlignCenter);
    scrollArea_->setWidget(previewLabel_);

    nextButton_ = new QPushButton(this);
    nextButton_->setObjectName("NextImageButton");
    previousButton_ = new QPushButton(this);
    previousButton_->setObjectName("PreviousImageButton");
    infoLabel_ = new QLabel(this);

    loadingLabel_ = new QLabel(this);
    loadingLabel_->setObjectName("ImageLoadingLabel");
    loadingLabel_->setAlignment(Qt::AlignCenter);
    loadingLabel_->setFixedSize(144, 144);
    loadingMovie_ = new QMovie(":/loading_image.gif", QByteArray(), this);
    loadingMovie_->setScaledSize(QSize(96, 96));
    loadingLabel_->setMovie(loadingMovie_);
    loadingLabel_->hide();

    QHBoxLayout* rowA = tightRow();
    rowA->addWidget(previousButton_);
    rowA->addStretch();
    rowA->addWidget(loadingLabel_);
    rowA->addStretch();
    rowA->addWidget(nextButton_);
    QHBoxLayout* rowB = tightRow();
    rowB->addStretch();
    rowB->addWidget(infoLabel_);
    rowB->addStretch();
    auto* overlay = new QVBoxLayout(this);
    overlay->setContentsMargins(0, 0, 0, 0);
    overlay->setSpacing(0);
    overlay->addStretch();
    overlay->addLayout(rowA);
    overlay->addStretch();
    overlay->addLayout(rowB);

    connect(nextButton_, SIGNAL(clicked()), this, SLOT(slotNextClicked()));
    connect(previousButton_, SIGNAL(clicked()), this, SLOT(slotPreviousClicked()));
}

void ImageArea::setPixmap(const QPixmap& pixmap)
{
    picture_ = pixmap;
    refresh();
    loadingMovie_->stop();
    loadingLabel_->hide();
}

void ImageArea::refresh()
{
    if (fitMode_)
        fitToWindow();
    else
        applyZoom(zoom_);
}

void ImageArea::applyZoom(int percent)
{
    zoom_ = percent;
    const QSize target(int(std::lround(std::lround(qint64(picture_.width()) * percent) / 100.0)),
                       int(std::lround(std::lround(qint64(picture_.height()) * percent) / 100.0)));
    const QPixmap scaled = scaledPicture(target);
    previewLabel_->setPixmap(scaled);
    const int w = scaled.width();
    const int h = scaled.height();
    const int aw = width();
    const int ah = height();
    // The label never gets smaller than the area, so that a small picture
    // sits centred; only a side that outgrows the area may scroll.
    const bool wide = w >= aw;
    const bool tall = h >= ah;
    previewLabel_->setFixedSize(wide ? w : aw, tall ? h : ah);
    scrollArea_->setHorizontalScrollBarPolicy(wide ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scrollArea_->setGeometry(0, 0, aw, ah);
}

QPixmap ImageArea::scaledPicture(const QSize& size) const
{
    if (picture_.isNull())
        return QPixmap();
    return picture_.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void ImageArea::fitToWindow()
{
    const QSize area = size();
    previewLabel_->setPixmap(scaledPicture(area));
    scrollArea_->setGeometry(0, 0, area.width(), area.height());
    previewLabel_->setFixedSize(area);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ImageArea::slotZoom(int percent)
{
    fitMode_ = false;
    applyZoom(percent);
}

void ImageArea::slotFitScreen()
{
    infoLabel_->setText(tr("<H1>Fit to Window</H1>"));
    fitMode_ = true;
    fitToWindow();
}

void ImageArea::slotHideInfo()
{
    infoLabel_->hide();
}

void ImageArea::slotShowInfo()
{
    infoLabel_->show();
}

void ImageArea::setInfoText(const QString& text)
{
    if (text.isEmpty()) {
        infoLabel_->hide();
        return;
    }
    infoLabel_->setText(text);
    infoLabel_->show();
}

void ImageArea::setNavigationHidden(bool hidden)
{
    navigationHidden_ = hidden;
    if (hidden) {
        nextButton_->hide();
        previousButton_->hide();
        infoLabel_->hide();
    }
}

void ImageArea::startLoading()
{
    loadingMovie_->start();
    loadingLabel_->show();
}

void ImageArea::slotNextClicked()
{
    startLoading();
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
    if (!navigationHidden_) {
        nextButton_->show();
        previousButton_->show();
    }
    infoLabel_->show();
    QFrame::enterEvent(event);
}

void ImageArea::leaveEvent(QEvent* event)
{
    nextButton_->hide();
    previousButton_->hide();
    infoLabel_->hide();
    QFrame::leaveEvent(event);
}

void ImageArea::resizeEvent(QResizeEvent* event)
{
    refresh();
    QFrame::resizeEvent(event);
}

// ---- ImageViewer ----------------------------------------------------------

ImageViewer::ImageViewer(QWidget* parent)
    : QFrame(parent)
{
    setMinimumHeight(400);
    imageArea_ = new ImageArea(this);

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("ImageViewSlider");
    slider_->setRange(1, 100);
    slider_->setValue(100);
    slider_->setTickPosition(QSlider::TicksBothSides);
    slider_->setMinimumWidth(200);

    fitButton_ = flatButton(QString(), "FitToScreenButton", this);
    fitButton_->setToolTip(tr("Fit To Window"));
    fitButton_->setCheckable(true);
    fitButton_->setChecked(true);

    actualPixelsButton_ = flatButton(tr("Actual Pixels"), "ActualPixelsButton", this);
    actualPixelsButton_->setToolTip(tr("100%"));
    actualPixelsButton_->setFixedHeight(32);
    actualPixelsButton_->setCheckable(true);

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
    bottom->addWidget(slider_);
    bottom->addWidget(zoomOutButton);
    bottom->addSpacing(5);
    bottom->addWidget(actualPixelsButton_);
    bottom->addSpacing(20);
    bottom->addWidget(fitButton_);
    bottom->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(top);
    layout->addWidget(imageArea_);
    layout->addLayout(bottom);

    connect(imageArea_, SIGNAL(next()), this, SIGNAL(next()));
    connect(imageArea_, SIGNAL(previous()), this, SIGNAL(previous()));
    connect(imageArea_, SIGNAL(infoChanged()), this, SIGNAL(infoChanged()));
    connect(slider_, SIGNAL(valueChanged(int)), this, SLOT(slotZoom(int)));
    connect(slider_, SIGNAL(sliderPressed()), this, SLOT(slotShowInfo()));
    connect(slider_, SIGNAL(sliderReleased()), imageArea_, SLOT(slotHideInfo()));
    connect(fitButton_, SIGNAL(clicked()), this, SLOT(slotFitScreen()));
    connect(actualPixelsButton_, SIGNAL(clicked()), this, SLOT(slotActualPixels()));
    connect(previewButton, SIGNAL(clicked()), this, SLOT(slotSysPreview()));
    connect(zoomOutButton, SIGNAL(clicked()), this, SLOT(slotIncZoom()));
    connect(zoomInButton, SIGNAL(clicked()), this, SLOT(slotDecZoom()));
}

void ImageViewer::setInfoText(const QString& text)
{
    imageArea_->setInfoText(text);
}

void ImageViewer::setNavigationHidden(bool hidden)
{
    imageArea_->setNavigationHidden(hidden);
}

void ImageViewer::slotLoad(const QString& path)
{
    // Any file may be opened here: an oversized picture shows as none.
    QImageReader reader(path);
    slotLoad(MTools::readBoundedPicture(reader));
}

void ImageViewer::slotLoad(const QImage& image)
{
    imageArea_->setPixmap(QPixmap::fromImage(image));
}

void ImageViewer::slotZoom(int value)
{
    imageArea_->setInfoText("<H1>" + QString::number(value) + "%</H1>");
    {
        const QSignalBlocker block(fitButton_);
        fitButton_->setChecked(false);
    }
    {
        const QSignalBlocker block(actualPixelsButton_);
        actualPixelsButton_->setChecked(slider_->value() == 100);
    }
    imageArea_->slotZoom(value);
}

void ImageViewer::slotActualPixels()
{
    {
        const QSignalBlocker block(fitButton_);
        fitButton_->setChecked(false);
    }
    if (!actualPixelsButton_->isChecked())
        return;
    // At 100 already the slider reports no change, so zoom here.
    if (slider_->value() == 100)
        slotZoom(100);
    slider_->setValue(100);
}

void ImageViewer::slotFitScreen()
{
    imageArea_->setInfoText(QString());
    imageArea_->slotHideInfo();
    actualPixelsButton_->setChecked(false);
    imageArea_->slotFitScreen();
}

void ImageViewer::slotIncZoom()
{
    if (slider_->value() <= 99)
        slider_->setValue(slider_->value() + 1);
}

void ImageViewer::slotDecZoom()
{
    if (slider_->value() >= 2)
        slider_->setValue(slider_->value() - 1);
}

void ImageViewer::slotShowInfo()
{
    slotZoom(slider_->value());
}

void ImageViewer::slotSysPreview()
{
    // The program's own scratch file, replaced on every call. It is handed
    // to the desktop only when the picture really got there.
    const QString path = App::workDirectory(true) + "preview.png";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !imageArea_->pixmap().save(&file, "png") || !file.commit())
        return;
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        emit systemPreviewOpened();
}

void openPath(const QString& text)
{
    if (QFile::exists(text))
        QDesktopServices::openUrl(QUrl::fromLocalFile(text));
    else
        QDesktopServices::openUrl(QUrl(text, QUrl::TolerantMode));
}

} // namespace QMWidgets
