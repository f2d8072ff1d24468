#pragma once

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QString>

class QLabel;
class QMovie;
class QPushButton;
class QScrollArea;
class QSlider;

namespace QMWidgets {

// A scrollable picture area: the picture is shown scaled to a zoom
// percentage or fitted to the area, with previous / next buttons at the
// edges, an information label at the bottom and a loading animation in the
// middle, all drawn above the picture.
class ImageArea : public QFrame
{
    Q_OBJECT
public:
    explicit ImageArea(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return m_picture; }
    // Shows the picture again in the current mode, for the current size.
    void refresh();
    // A non-empty text is shown in the information label; an empty one
    // only hides the label.
    void setInfoText(const QString& text);
    void setNavigationHidden(bool hidden);

    int zoom() const { return m_zoom; }
    bool isFitMode() const { return m_fitMode; }
    QMovie* loadingMovie() const { return m_loadingMovie; }

signals:
    void next();
    void previous();
    void infoChanged();

public slots:
    void slotZoom(int percent);
    void slotFitScreen();
    void slotHideInfo();
    void slotShowInfo();
    void slotNextClicked();
    void slotPreviousClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyZoom(int percent);
    void fitToWindow();
    QPixmap scaledPicture(const QSize& size) const;
    void startLoading();

    QScrollArea* m_scrollArea;
    QLabel* m_previewLabel;
    int m_zoom = 100;
    QPixmap m_picture;
    bool m_fitMode = true;
    QPushButton* m_nextButton;
    QPushButton* m_previousButton;
    QLabel* m_infoLabel;
    QLabel* m_loadingLabel;
    QMovie* m_loadingMovie;
    bool m_navigationHidden = false;
};

// The picture area in a frame with a zoom slider, zoom step buttons,
// "Actual Pixels" and "Fit To Window", and a button that opens the picture
// in the desktop's own viewer. It does not walk through pictures itself:
// it passes the previous / next wishes on to its owner.
class ImageViewer : public QFrame
{
    Q_OBJECT
public:
    explicit ImageViewer(QWidget* parent = nullptr);

    void setInfoText(const QString& text);
    void setNavigationHidden(bool hidden);
    ImageArea* imageArea() const { return m_imageArea; }

signals:
    void next();
    void previous();
    void systemPreviewOpened();
    void infoChanged();

public slots:
    void slotLoad(const QString& path);
    void slotLoad(const QImage& image);
    void slotActualPixels();
    void slotZoom(int value);
    void slotFitScreen();
    void slotIncZoom();
    void slotDecZoom();
    void slotSysPreview();
    void slotShowInfo();

private:
    ImageArea* m_imageArea;
    QSlider* m_slider;
    QPushButton* m_fitButton;
    QPushButton* m_actualPixelsButton;
};

// Opens a local file, or else an address, with the desktop's default
// handler.
void openPath(const QString& text);

} // namespace QMWidgets
