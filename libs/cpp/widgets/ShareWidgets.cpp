// Share and follow buttons and the two small dialogs that carry them.
#include "widgets/ShareWidgets.h"

#include "config/ServiceConfig.h"
#include "widgets/App.h"
#include "widgets/DialogKit.h"
#include "widgets/MessageBox.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

namespace QMWidgets {

namespace {

// Each button of both columns is flat, checkable and 190 by 35 pixels, with no caption; its object
// name is what tells it apart.
QPushButton* columnButton(const QString& name)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(190, 35);
    button->setObjectName(name);
    button->setCheckable(true);
    return button;
}

bool independent()
{
    // Checked for null, so without an App prefixedLink hands the link back unchanged.
    return App::instance() && App::instance()->isIndependentBuild();
}

// The share links carry their own query ("?u=..."), so the appended link is
// encoded as the value of "link" rather than pasted in.
QString behind(const char* prefix, const QString& link)
{
    // The link is percent-encoded before the prefix goes in front: "a b?c=d" is appended as
    // "a%20b%3Fc%3Dd".
    return TellWidget::prefixedLink(QString::fromUtf8(prefix), link);
}

QString headingTag(const QString& normal, const QString& small)
{
    // Small screens get the smaller heading tag.
    return App::isSmallScreen() ? small : normal;
}

QString heading(bool open, const QString& normal, const QString& small)
{
    // heading(true, "H2", "H4") gives "<H2>" on a normal screen, and heading(false, "H2", "H4")
    // gives "</H4>" on a small one.
    return (open ? "<" : "</") + headingTag(normal, small) + ">";
}

} // namespace

QString TellWidget::prefixedLink(const QString& prefix, const QString& link)
{
    // Builds that are not independent open the share link as it is, without the prefix.
    if (!independent())
        return link;
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(link));
}

TellWidget::TellWidget(QWidget* parent)
    : QFrame(parent)
{
    App* app = App::instance();
    QPushButton* facebook = columnButton("FaceBookShareButton");
    QPushButton* twitter = columnButton("TwitterShareButton");
    QPushButton* vkontakte = columnButton("VKontakteShareButton");
    QPushButton* linkedin = columnButton("LinkedinShareButton");
    QPushButton* email = columnButton("EmailShareButton");

    // Facebook and Twitter show only when App has a share link for them; VKontakte and LinkedIn
    // stay hidden but are still connected.
    facebook->setVisible(!app->facebookShareUrl().isEmpty());
    twitter->setVisible(!app->twitterShareUrl().isEmpty());
    vkontakte->hide();
    linkedin->hide();

    connect(facebook, &QPushButton::clicked, this, &TellWidget::slotFaceBookClicked);
    connect(twitter, &QPushButton::clicked, this, &TellWidget::slotTwitterClicked);
    connect(vkontakte, &QPushButton::clicked, this, &TellWidget::slotVKontakteClicked);
    connect(email, &QPushButton::clicked, this, &TellWidget::slotEmailClicked);
    connect(linkedin, &QPushButton::clicked, this, &TellWidget::slotLinkedinClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(10, 10, 10, 10);
    // LinkedIn comes before VKontakte in the column; hidden buttons take no space in the layout.
    for (QPushButton* b : {facebook, twitter, linkedin, vkontakte, email})
        layout->addWidget(b);
}

void TellWidget::slotLinkedinClicked() {}

void TellWidget::slotFaceBookClicked()
{
    App::openLink(behind(TvConfig::facebookSharePrefix, App::instance()->facebookShareUrl()));
}

void TellWidget::slotTwitterClicked()
{
    App::openLink(behind(TvConfig::twitterSharePrefix, App::instance()->twitterShareUrl()));
}

void TellWidget::slotVKontakteClicked()
{
    // Unlike Facebook and Twitter, this link is opened without a prefix.
    App::openLink(App::instance()->vkontakteShareUrl());
}

void TellWidget::slotEmailClicked()
{
    // E-mail sharing is left to App's tell-a-friend action.
    App::instance()->slotTellFriend();
}

JoinWidget::JoinWidget(QWidget* parent)
    : QFrame(parent)
{
    QPushButton* video = columnButton("YouTubeJoinButton");
    QPushButton* facebook = columnButton("FaceBookJoinButton");
    QPushButton* twitter = columnButton("TwitterJoinButton");
    QPushButton* vkontakte = columnButton("VKontakteJoinButton");
    QPushButton* email = columnButton("EmailJoinButton");
    email->hide();
    // VKontakte shows only when the App language is "ru"; the e-mail button is always hidden.
    vkontakte->setVisible(App::instance()->language() == "ru");

    connect(video, &QPushButton::clicked, this, &JoinWidget::slotYouTubeClicked);
    connect(facebook, &QPushButton::clicked, this, &JoinWidget::slotFaceBookClicked);
    connect(twitter, &QPushButton::clicked, this, &JoinWidget::slotTwitterClicked);
    connect(vkontakte, &QPushButton::clicked, this, &JoinWidget::slotVKontakteClicked);
    connect(email, &QPushButton::clicked, this, &JoinWidget::slotEmailClicked);

    // One text: the heading's sentence runs on into the list, so the
    // translators see both; %1 and %2 are the heading's and the list's tags.
    auto* text = new QLabel(tr("<%1>Follow us and stay informed<br>about our</%1><%2>   1. Important News<br>"
                               "   2. New APPs<br>   3. APP Updates<br>   and more...</%2>")
                                .arg(headingTag("H3", "H5"), headingTag("H3", "H4")));

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(10, 10, 10, 10);
    for (QPushButton* b : {video, facebook, twitter, vkontakte, email})
        buttons->addWidget(b);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(0);
    row->addLayout(buttons);
    row->addStretch(0);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    layout->addLayout(row);
}

void JoinWidget::slotYouTubeClicked()
{
    App::openLink(behind(TvConfig::joinPrefix, QString::fromUtf8(TvConfig::followVideoChannelUrl)));
}

void JoinWidget::slotFaceBookClicked()
{
    // The note is raised before the page opens.
    MMessageBox::information(App::instance()->mainWidget(), tr("Information"),
                             tr("<H3>\"Like\" Tobrine on Facebook to join us!<br>Thank you!</H3>"), QMessageBox::Ok);
    App::openLink(behind(TvConfig::joinPrefix, QString::fromUtf8(TvConfig::followFacebookUrl)));
}

void JoinWidget::slotTwitterClicked()
{
    App::openLink(behind(TvConfig::joinPrefix, QString::fromUtf8(TvConfig::followTwitterUrl)));
}

void JoinWidget::slotVKontakteClicked()
{
    // The VKontakte follow link is opened directly, without joinPrefix.
    App::openLink(QString::fromUtf8(TvConfig::followVkontakteUrl));
}

void JoinWidget::slotEmailClicked()
{
    // With no template there is no link to open.
    if (m_mailLinkTemplate.isEmpty())
        return;
    // %1 takes the application name and %2 takes "email".
    App::openLink(m_mailLinkTemplate.arg(QCoreApplication::applicationName(), QStringLiteral("email")));
}

namespace {

// Close centred below the column: stacked on a small screen.
QBoxLayout* closeRow(QDialog* dialog, const QString& caption)
{
    auto* close = new QPushButton(caption);
    close->setMinimumHeight(32);
    close->setFlat(true);
    close->setObjectName("PushButton");
    // Close accepts the dialog rather than rejecting it.
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    QBoxLayout* box = newButtonBox();
    box->setContentsMargins(10, 10, 10, 10);
    box->setSpacing(7);
    box->addStretch(1);
    box->addWidget(close);
    box->addStretch(1);
    return box;
}

QHBoxLayout* columnRow(QWidget* column)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(7);
    row->setContentsMargins(15, 15, 15, 15);
    row->addStretch(1);
    // Equal stretches on both sides keep the column centred as the dialog widens.
    row->addWidget(column);
    row->addStretch(1);
    return row;
}

} // namespace

TellDialog::TellDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Share %1").arg(QCoreApplication::applicationName()));
    setObjectName("Dialog");
    // The heading tags wrap the translated text, and the whole is centred.
    auto* text = new QLabel("<CENTER>" + heading(true, "H2", "H4")
                            + tr("If you like the app<br>please share it with<br>your friends.<br>Thanks!")
                            + heading(false, "H2", "H4") + "</CENTER>");
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(7);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(text);
    // The layout makes the new column a child of the dialog, which then owns it.
    layout->addLayout(columnRow(new TellWidget));
    layout->addLayout(closeRow(this, tr("&Close")));
}

JoinDialog::JoinDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Join us"));
    setObjectName("Dialog");
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(7);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(columnRow(new JoinWidget));
    layout->addLayout(closeRow(this, tr("&Close")));
}

} // namespace QMWidgets
