/*
 * Provides two buttons: one whose drop-down menu offers a share command and links to the caller's
 * social pages, and one that writes "Menu" over the lower half of its face. Each social entry
 * calls a slot that opens the address held by the matching setter. That address is read when the
 * entry is chosen, so setting it after construction still takes effect. An address left empty
 * opens nothing.
 */
#include "widgets/CommunityButton.h"

#include "widgets/App.h"

#include <QDesktopServices>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QUrl>

namespace QMWidgets {

namespace {
// An unset link opens nothing.
void openLink(const QString& link)
{
    if (link.isEmpty())
        return;
    // Tolerant parsing corrects common slips in an address, such as stray spaces, instead of
    // rejecting it.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}
} // namespace

CommunityButton::CommunityButton(QWidget* parent)
    : QPushButton(parent)
{
    // The menu has the button as its parent, so it is deleted with the button.
    auto* menu = new QMenu(this);
    QAction* share = menu->addAction(QIcon(QStringLiteral(":/share_hover.png")), tr("Share"));
    // Without an application object the Share entry is still listed but does nothing.
    if (App* app = App::instance())
        connect(share, &QAction::triggered, app, &App::slotShareApp);
    menu->addSeparator();
    menu->addAction(QIcon(QStringLiteral(":/pix/facebook.png")), QStringLiteral("FaceBook"), this,
                    &CommunityButton::slotFaceBook);
    menu->addAction(QIcon(QStringLiteral(":/pix/youtube.png")), QStringLiteral("YouTube"), this,
                    &CommunityButton::slotYouTube);
    menu->addAction(QIcon(QStringLiteral(":/pix/xing.png")), QStringLiteral("Xing"), this,
                    &CommunityButton::slotXing);
    menu->addAction(QIcon(QStringLiteral(":/pix/mailru.png")), QStringLiteral("MoiMir"), this,
                    &CommunityButton::slotMoiMir);
    setMenu(menu);
}

void CommunityButton::slotFaceBook()
{
    openLink(m_faceBook);
}

void CommunityButton::slotYouTube()
{
    openLink(m_youTube);
}

void CommunityButton::slotTwitter()
{
    openLink(m_twitter);
}

void CommunityButton::slotMoiMir()
{
    openLink(m_moiMir);
}

void CommunityButton::slotXing()
{
    openLink(m_xing);
}

MenuButton::MenuButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

MenuButton::MenuButton(QWidget* parent)
    : QPushButton(parent)
{
}

QRect MenuButton::textRect(int width, int height)
{
    // The lower half of the face, for example width 80 and height 41: half is 20, giving the rect
    // from (0,20) to (79,39); an odd height leaves the last row out.
    const int half = height / 2;
    return QRect(QPoint(0, half), QPoint(width - 1, 2 * half - 1));
}

void MenuButton::paintEvent(QPaintEvent* event)
{
    // The base face is painted first so the word lies on top of it.
    QPushButton::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::white);
    p.drawText(textRect(width(), height()), Qt::AlignCenter, tr("Menu"));
}

} // namespace QMWidgets
