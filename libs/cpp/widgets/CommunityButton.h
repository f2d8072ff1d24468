#pragma once

#include <QPushButton>
#include <QString>

namespace QMWidgets {

// A button with a drop-down menu: the share command and the caller's pages
// on social services.
class CommunityButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CommunityButton(QWidget* parent = nullptr);

    void setFaceBookUrl(const QString& url) { faceBook_ = url; }
    void setYouTubeUrl(const QString& url) { youTube_ = url; }
    void setTwitterUrl(const QString& url) { twitter_ = url; }
    void setMoiMirUrl(const QString& url) { moiMir_ = url; }
    void setXingUrl(const QString& url) { xing_ = url; }

public slots:
    void slotFaceBook();
    void slotYouTube();
    void slotTwitter();
    void slotMoiMir();
    void slotXing();

private:
    QString faceBook_ = QLatin1String("");
    QString youTube_ = QLatin1String("");
    QString twitter_ = QLatin1String("");
    QString moiMir_;
    QString xing_;
};

// A push button that writes "Menu" in the lower half of its face.
class MenuButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MenuButton(const QString& text, QWidget* parent = nullptr);
    explicit MenuButton(QWidget* parent = nullptr);

    // Where the word goes on a button of the given size.
    static QRect textRect(int width, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace QMWidgets
