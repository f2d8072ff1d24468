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

    void setFaceBookUrl(const QString& url) { m_faceBook = url; }
    void setYouTubeUrl(const QString& url) { m_youTube = url; }
    void setTwitterUrl(const QString& url) { m_twitter = url; }
    void setMoiMirUrl(const QString& url) { m_moiMir = url; }
    void setXingUrl(const QString& url) { m_xing = url; }

public slots:
    void slotFaceBook();
    void slotYouTube();
    void slotTwitter();
    void slotMoiMir();
    void slotXing();

private:
    QString m_faceBook = QLatin1String("");
    QString m_youTube = QLatin1String("");
    QString m_twitter = QLatin1String("");
    QString m_moiMir;
    QString m_xing;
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
