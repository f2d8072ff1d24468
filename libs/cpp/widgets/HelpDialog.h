#pragma once

#include <QDialog>
#include <QFrame>
#include <QString>

#include <functional>

class QButtonGroup;
class QHBoxLayout;
class QPushButton;
class QSignalMapper;
class QTimer;
class QUrl;

namespace QMWidgets {

// Paints one picture file, read from disk on every paint, centred on black
// and scaled to fit at the screen's pixel ratio.
class HelpDisplay : public QFrame
{
    Q_OBJECT
public:
    explicit HelpDisplay(QWidget* parent = nullptr);
    void setSlidePath(const QString& path);
    QString slidePath() const { return m_slidePath; }

    // Where a picture of the given size is drawn on a display of the given
    // size at an integer pixel ratio n, and the size it is scaled to.
    static QRect targetRect(const QSize& display, const QSize& picture, int n, QSize* scaled = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_slidePath;
};

// The display, a row of numbered buttons (one per slide) and the timer that
// advances the slides every five seconds.
class HelpViewArea : public QFrame
{
    Q_OBJECT
public:
    explicit HelpViewArea(QWidget* parent = nullptr);
    void addSlide(const QString& path);

    QTimer* slideTimer() const { return m_slideTimer; }
    HelpDisplay* display() const { return m_display; }
    QButtonGroup* buttonGroup() const { return m_buttonGroup; }
    int slideCount() const { return m_slideCount; }

public slots:
    void slotButtonClicked();
    void slotShowSlide(const QString& path);
    void slotShowNextSlide();
    void slotStartSlideShow();
    void slotStopSlideShow();

private:
    QTimer* m_slideTimer;
    HelpDisplay* m_display;
    QHBoxLayout* m_buttonRow;
    QButtonGroup* m_buttonGroup;
    QSignalMapper* m_mapper;
    int m_slideCount = 0;
};

// The introduction: slides, a tutorial video button and "always skip".
class HelpDialog : public QDialog
{
    Q_OBJECT
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit HelpDialog(QWidget* parent = nullptr);

    void addSlide(const QString& path);
    void hideSkipButton();
    void setVideoLink(const QString& link);
    QString videoLink() const { return m_videoLink; }
    static bool shouldShowAtStart();

    HelpViewArea* area() const { return m_area; }
    QPushButton* skipButton() const { return m_skipButton; }
    QPushButton* videoButton() const { return m_videoButton; }

    // How the video link is opened; QDesktopServices::openUrl unless a
    // caller replaces it. An empty function restores the default.
    static void setUrlOpener(UrlOpener opener);
    // The maker's video page for a language, ending in "video.php?view=".
    static QString videoPageUrl(const QString& language);

public slots:
    void slotReject();
    void slotNeverShowItAgain();
    void slotWatchVideo();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* m_skipButton;
    HelpViewArea* m_area;
    bool m_skipHidden = false;
    QPushButton* m_videoButton;
    QString m_videoLink;
};

} // namespace QMWidgets
