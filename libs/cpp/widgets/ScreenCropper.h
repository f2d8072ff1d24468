#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

class QPainter;

namespace QMWidgets {

// Freezes the desktop into a picture, shows it and lets the user drag a
// rectangle over it. On release the rectangle is cut out of the picture,
// the frame hides and the cut-out is handed on; slotSave writes it as a
// dated PNG file that never replaces an earlier one. The host creates the
// frame, connects its signals and calls grabScreen; window flags and object
// names are the host's to set.
class ScreenCropper : public QFrame
{
    Q_OBJECT
public:
    explicit ScreenCropper(QWidget* parent = nullptr);
    ~ScreenCropper() override;

    void setHelpText(const QString& text) { m_helpText = text; }
    // 0 full screen, 1 maximized, anything else a normal window.
    void setShowMode(int mode) { m_showMode = mode; }
    void resetView() { m_displayed = m_grab; }
    QPixmap croppedPixmap() const { return m_cropped; }
    // The text of the help box unless the host sets its own.
    QString helpText() const;
    // A shorter text that hosts may pass to setHelpText.
    QString shortHelpText() const;

    // The folder that slotSave writes into: the desktop when it exists,
    // else the home folder; the help text names the place.
    virtual void chooseSaveLocation();

signals:
    void done();
    void done(const QPixmap& picture);
    void saved();
    void closed();
    void escaped();

public slots:
    virtual void grabScreen();
    virtual void slotClose();
    void slotSave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

    void showPerMode();
    // The help box of both frames: a rounded, translucent box in the middle
    // with the host's text or the default one.
    void paintHelpBox(QPainter& painter, int pixelSize, int marginX, int marginY) const;
    // The widget holds at most one override cursor of its own: the first
    // call pushes it, later calls change it, restoreCursor pops it.
    void overrideCursor(Qt::CursorShape shape);
    void restoreCursor();

    QPixmap m_grab;
    bool m_selecting = false;
    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
    QString m_saveFolder;
    QString m_locationPhrase;
    QString m_helpText;
    QPixmap m_cropped;
    bool m_showInFileManager = false;
    int m_showMode = 0;
    QPixmap m_displayed;
    double m_measureScale = 1.0;

private:
    bool m_ownsOverrideCursor = false;
};

// The cropper turned into a ruler: the frozen picture unscaled on a grey
// ground, and the size of the dragged rectangle in pixels. Nothing is cut.
class ScreenMeasurer : public ScreenCropper
{
    Q_OBJECT
public:
    explicit ScreenMeasurer(QWidget* parent = nullptr);

    void chooseSaveLocation() override;

signals:
    // A fresh grab is ready; a ruler never sends the cropper's done signals.
    void done();
    // The ruler was closed (Escape).
    void doQuit();

public slots:
    void slotClose() override;
    void grabScreen() override;

protected:
    // "<width>x<height>" of the current selection in pixels, both corner
    // pixels included.
    QString sizeText() const;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

} // namespace QMWidgets
