// Share and follow columns and dialogs: which buttons show, which pages
// they open with and without the maker's redirect pages.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/MessageBox.h"
#include "widgets/ShareWidgets.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>

using namespace QMWidgets;

namespace {

// Collects the object names of buttons not explicitly hidden, in findChildren order; isHidden is
// used instead of isVisible so this works on widgets that were never shown.
QStringList visibleButtons(QWidget* w)
{
    QStringList names;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (!b->isHidden())
            names << b->objectName();
    }
    return names;
}

// Percent-encodes a whole link, the way it must appear as the value of the link query item on the
// redirect pages.
QString encoded(const QString& link)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(link));
}

} // namespace

// Every test reads the shared App settings that init resets: English, the independent build and
// both share links set.
class TestShareFollow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void shareButtonsFollowTheLinks();
    void followButtonsByLanguage_data();
    void followButtonsByLanguage();
    void shareTargets_data();
    void shareTargets();
    void followTargets_data();
    void followTargets();
    void followFacebookAsksFirst();
    void dialogs();
    void shellSlotsRunAndDiscard();
};

void TestShareFollow::init()
{
    App* app = App::instance();
    app->language();
    app->setLanguage("en");
    // In the independent build, links pass through the redirect pages; shareTargets and
    // followTargets also run with this switched off.
    app->setIndependentBuild(true);
    app->setFacebookShareUrl("https://apps.tempovisor.example/tempovisor/tempovisor_facebook.php?u=x&y=1");
    app->setTwitterShareUrl("https://apps.tempovisor.example/tempovisor/tempovisor_twitter.php?u=x");
}

void TestShareFollow::shareButtonsFollowTheLinks()
{
    TellWidget full;
    // With both share links set, all three share buttons show, in this order.
    QCOMPARE(visibleButtons(&full), (QStringList{"FaceBookShareButton", "TwitterShareButton", "EmailShareButton"}));
    for (QPushButton* b : full.findChildren<QPushButton*>()) {
        // Each button is flat, checkable, icon-only and fixed at 190 by 35.
        QCOMPARE(b->size(), QSize(190, 35));
        QVERIFY(b->isFlat() && b->isCheckable());
        QVERIFY(b->text().isEmpty());
    }
    // An empty share link hides the matching button, leaving only e-mail.
    App::instance()->setFacebookShareUrl(QString());
    App::instance()->setTwitterShareUrl(QString());
    TellWidget empty;
    QCOMPARE(visibleButtons(&empty), QStringList{"EmailShareButton"});
}

void TestShareFollow::followButtonsByLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("vkontakte");
    QTest::newRow("ru") << "ru" << true;
    // Only the exact code ru shows the VKontakte button; ru_RU and rus do not, so the check is an
    // exact match and not a prefix match.
    QTest::newRow("ru_RU") << "ru_RU" << false;
    QTest::newRow("rus") << "rus" << false;
    QTest::newRow("de") << "de" << false;
}

void TestShareFollow::followButtonsByLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, vkontakte);
    App::instance()->setLanguage(language);
    JoinWidget w;
    QStringList expected{"YouTubeJoinButton", "FaceBookJoinButton", "TwitterJoinButton"};
    if (vkontakte)
        expected << "VKontakteJoinButton";
    QCOMPARE(visibleButtons(&w), expected);
}

void TestShareFollow::shareTargets_data()
{
    QTest::addColumn<bool>("independent");
    QTest::newRow("independent build") << true;
    QTest::newRow("store build") << false;
}

void TestShareFollow::shareTargets()
{
    QFETCH(bool, independent);
    App* app = App::instance();
    app->setIndependentBuild(independent);
    TvTest::LinkCatcher links;
    TellWidget w;
    w.slotFaceBookClicked();
    w.slotTwitterClicked();
    // LinkedIn opens nothing from this column, so three clicks give two links.
    w.slotLinkedinClicked();
    QCOMPARE(links.urls.size(), 2);
    const QString facebook = app->facebookShareUrl();
    const QString twitter = app->twitterShareUrl();
    if (independent) {
        // Facebook goes through the share host's redirect page and Twitter through the apps host,
        // each carrying the whole stored link encoded.
        QCOMPARE(links.urls[0].toString(QUrl::FullyEncoded),
                 "https://share.tempovisor.example/social/share.php?link=" + encoded(facebook));
        QCOMPARE(links.urls[1].toString(QUrl::FullyEncoded),
                 "https://apps.tempovisor.example/social/share.php?link=" + encoded(twitter));
        // Decoding the link item gives back the stored share link exactly, including its own
        // query.
        QCOMPARE(QUrlQuery(links.urls[0]).queryItemValue("link", QUrl::FullyDecoded), facebook);
    } else {
        // The store build opens the stored links as they are.
        QCOMPARE(links.urls[0].toString(), facebook);
        QCOMPARE(links.urls[1].toString(), twitter);
    }
    links.clear();
    w.slotEmailClicked();
    // E-mail opens a mailto link in either build.
    QCOMPARE(links.urls.size(), 1);
    QCOMPARE(links.urls.first().scheme(), QString("mailto"));
}

void TestShareFollow::followTargets_data()
{
    // These are the same two build rows as in shareTargets.
    shareTargets_data();
}

void TestShareFollow::followTargets()
{
    QFETCH(bool, independent);
    App::instance()->setIndependentBuild(independent);
    TvTest::LinkCatcher links;
    JoinWidget w;
    w.slotYouTubeClicked();
    w.slotTwitterClicked();
    w.slotVKontakteClicked();
    w.slotEmailClicked();
    // E-mail opens nothing from the follow column, so four clicks give three links.
    QCOMPARE(links.urls.size(), 3);
    const QString channel = "https://video.tempovisor.example/user/Tobrine?sub_confirmation=1";
    const QString twitter = "https://twitter.tempovisor.example/Tobrine";
    if (independent) {
        QCOMPARE(links.urls[0].toString(QUrl::FullyEncoded),
                 "https://apps.tempovisor.example/social/join.php?link=" + encoded(channel));
        QCOMPARE(links.urls[1].toString(QUrl::FullyEncoded),
                 "https://apps.tempovisor.example/social/join.php?link=" + encoded(twitter));
    } else {
        QCOMPARE(links.urls[0].toString(), channel);
        QCOMPARE(links.urls[1].toString(), twitter);
    }
    // The VKontakte link is never redirected, in either build.
    QCOMPARE(links.urls[2].toString(), QString("https://vk.tempovisor.example/tobrine"));
}

void TestShareFollow::followFacebookAsksFirst()
{
    TvTest::LinkCatcher links;
    QString title;
    QString text;
    // -1 stays only if the question never came up.
    int linksWhileAsking = -1;
    DialogTest::ModalDriver driver([&](QWidget* w) {
        title = w->windowTitle();
        text = qobject_cast<MMessageBox*>(w)->textLabel()->text();
        // Counting links while the question is still open shows that nothing opens before it is
        // answered.
        linksWhileAsking = links.urls.size();
        DialogTest::click(w, "Ok");
    });
    JoinWidget w;
    w.slotFaceBookClicked();
    QCOMPARE(title, QString("Information"));
    QCOMPARE(text, QString("<H3>\"Like\" Tobrine on Facebook to join us!<br>Thank you!</H3>"));
    QCOMPARE(linksWhileAsking, 0);
    QCOMPARE(links.urls.size(), 1);
    // After OK, the page opens through the join redirect, because init set the independent build.
    QCOMPARE(links.urls[0].toString(QUrl::FullyEncoded),
             "https://apps.tempovisor.example/social/join.php?link="
                 + encoded("https://facebook.tempovisor.example/Tobrine"));
}

void TestShareFollow::dialogs()
{
    // The small-screen switch must agree with how the run is set up, or the layout checks below
    // would test the wrong branch.
    QCOMPARE(App::isSmallScreen(), DialogTest::smallRun());
    // Small screens stack the buttons from top to bottom, large ones lay them out left to right.
    const QBoxLayout::Direction expected = App::isSmallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    TellDialog tell;
    QCOMPARE(tell.windowTitle(), QString("Share Tempovisor"));
    // The heading size follows the screen size as well.
    const QString h = App::isSmallScreen() ? "H4" : "H2";
    QLabel* text = tell.findChild<QLabel*>();
    QVERIFY(text);
    QCOMPARE(text->text(), QString("<CENTER><%1>If you like the app<br>please share it with<br>your friends.<br>"
                                   "Thanks!</%1></CENTER>")
                               .arg(h));
    QCOMPARE(DialogTest::directionOf(DialogTest::button(&tell, "&Close")), expected);
    JoinDialog join;
    QCOMPARE(join.windowTitle(), QString("Join us"));
    QCOMPARE(DialogTest::directionOf(DialogTest::button(&join, "&Close")), expected);
    DialogTest::ModalDriver driver([](QWidget* w) { DialogTest::click(w, "&Close"); });
    // Pressing Close accepts the dialog, as the exec result shows.
    QCOMPARE(tell.exec(), int(QDialog::Accepted));
}

void TestShareFollow::shellSlotsRunAndDiscard()
{
    // QPointer goes null once its dialog is deleted, which shows that both slots discard their
    // dialog after it closes.
    QList<QPointer<QWidget>> shown;
    DialogTest::ModalDriver driver([&shown](QWidget* w) {
        shown << w;
        DialogTest::click(w, "&Close");
    });
    App::instance()->slotShareApp();
    App::instance()->slotJoin();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].isNull() && shown[1].isNull());
}

TV_TEST_MAIN_APP(TestShareFollow)
#include "tst_share_follow.moc"
