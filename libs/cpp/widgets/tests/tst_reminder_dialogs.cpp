// The reminder dialogs: result codes of every answer, the never button by
// setting, exact texts and the small-screen layout.
#include "AppTestMain.h"
#include "DialogTestTools.h"
#include "widgets/ReminderDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <functional>
#include <memory>

using namespace QMWidgets;
using DialogFactory = std::function<ReminderDialog*()>;
// Registers the factory type with the meta-type system so that QTest::addColumn and QFETCH can
// carry it in data rows.
Q_DECLARE_METATYPE(DialogFactory)

class TestReminderDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void results_data();
    void results();
    void neverButtonFollowsSetting_data();
    void neverButtonFollowsSetting();
    void rateTexts();
    void mailTexts();
    void columnRemindersShowOnlyColumnAndClose();
    void focusGoesToLaterWithoutMail();
    void layoutBySize();
    void translated_data();
    void translated();
};

void TestReminderDialogs::init()
{
    // Clears the stored settings before each test function, so an AutoReminder value written by
    // neverButtonFollowsSetting cannot change which buttons a later test sees.
    App::instance()->settings()->clear();
}

namespace {
// Each factory returns a lambda rather than a dialog, so data rows hold no widgets and each row
// builds a fresh dialog only when it runs; the caller owns what the lambda returns.
DialogFactory rate() { return [] { return new RateAppStoreDialog; }; }
DialogFactory mail() { return [] { return new RateMailDialog; }; }
DialogFactory tell() { return [] { return new TellReminderDialog; }; }
DialogFactory join() { return [] { return new JoinReminderDialog; }; }
} // namespace

// Expected result codes, as the rows show: 0 rate, 1 write email, 2 later, 3 never again, and 4
// for Escape, a closed window or the Close button.
void TestReminderDialogs::results_data()
{
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("rate: rate it now") << rate() << "&Rate It Now" << 0;
    QTest::newRow("rate: later") << rate() << "&Later" << 2;
    QTest::newRow("rate: never") << rate() << "&Don't ask me again" << 3;
    QTest::newRow("rate: escape") << rate() << "<Escape>" << 4;
    QTest::newRow("rate: window closed") << rate() << "<close>" << 4;
    QTest::newRow("mail: rate") << mail() << "&Rate" << 0;
    QTest::newRow("mail: write email") << mail() << "&Write email" << 1;
    QTest::newRow("mail: later") << mail() << "&Later" << 2;
    QTest::newRow("mail: never") << mail() << "&Don't ask me again" << 3;
    QTest::newRow("mail: escape") << mail() << "<Escape>" << 4;
    QTest::newRow("tell: close") << tell() << "&Close" << 4;
    QTest::newRow("tell: never") << tell() << "&Don't ask me again" << 3;
    QTest::newRow("tell: escape") << tell() << "<Escape>" << 4;
    QTest::newRow("join: close") << join() << "&Close" << 4;
    QTest::newRow("join: never") << join() << "&Don't ask me again" << 3;
    QTest::newRow("join: window closed") << join() << "<close>" << 4;
}

void TestReminderDialogs::results()
{
    QFETCH(DialogFactory, make);
    QFETCH(QString, action);
    QFETCH(int, expected);
    std::unique_ptr<ReminderDialog> dialog(make());
    // An unanswered dialog already reads 4, the same code as a dismissal, so the comparison after
    // exec() only proves something for rows that expect other codes.
    QCOMPARE(dialog->state(), 4);
    // The handler must be registered before exec(), which blocks until the dialog ends; "<Escape>"
    // and "<close>" are pseudo-actions, and any other action is a button caption with its mnemonic
    // ampersand.
    TvTest::whenModal([action](QWidget* w) {
        if (action == "<Escape>")
            QTest::keyClick(w, Qt::Key_Escape);
        else if (action == "<close>")
            w->close();
        else
            DialogTest::click(w, action);
    });
    dialog->exec();
    QCOMPARE(dialog->state(), expected);
}

void TestReminderDialogs::neverButtonFollowsSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("shown");
    // With no AutoReminder value stored, the never button is shown.
    QTest::newRow("missing") << QVariant() << true;
    QTest::newRow("true") << QVariant(true) << true;
    QTest::newRow("false") << QVariant(false) << false;
}

void TestReminderDialogs::neverButtonFollowsSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, shown);
    // Only a valid variant is written, so the "missing" row leaves the key absent after init()
    // cleared the store.
    if (stored.isValid())
        App::setSettingsValue("AutoReminder", stored);
    for (const DialogFactory& make : {rate(), mail(), tell(), join()}) {
        std::unique_ptr<ReminderDialog> dialog(make());
        // isHidden() is used because these dialogs are never shown, and isVisible() would be false
        // for every one of them.
        QCOMPARE(!dialog->neverButton()->isHidden(), shown);
    }
}

void TestReminderDialogs::rateTexts()
{
    RateAppStoreDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Rate \"Tempovisor\""));
    // Heading levels drop one step on a small screen: the title uses H2 and the body H3, or H3 and
    // H4 when the screen is small.
    const QString big = App::isSmallScreen() ? "H3" : "H2";
    const QString body = App::isSmallScreen() ? "H4" : "H3";
    QCOMPARE(dialog.textLabel()->text(),
             QString("<CENTER><%1>Enjoying \"Tempovisor\" ?</%1><%2>Please rate the app on the App Store.<br>"
                     "This will help us improve <br>the app's features in the future.<br></%2></CENTER>")
                 .arg(big, body));
    QVERIFY(dialog.mailButton()->isHidden());
    QCOMPARE(dialog.rateButton()->text(), QString("&Rate It Now"));
    QCOMPARE(dialog.logoLabel()->objectName(), QString("LogoLabel"));
    // The logo's fixed 90-pixel size is the offset that layoutBySize relies on.
    QCOMPARE(dialog.logoLabel()->size(), QSize(90, 90));
}

void TestReminderDialogs::mailTexts()
{
    RateMailDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Feedback about \"Tempovisor\""));
    const QString body = App::isSmallScreen() ? "H4" : "H3";
    QCOMPARE(dialog.textLabel()->text(),
             QString("<CENTER><%1>Please rate it on the app store or send us a quick e-mail<br>and tell us what you "
                     "didn't enjoy. <br>Your feedback will help us improve this app.</%1></CENTER>")
                 .arg(body));
}

void TestReminderDialogs::columnRemindersShowOnlyColumnAndClose()
{
    TellReminderDialog tell;
    JoinReminderDialog join;
    QCOMPARE(tell.windowTitle(), QString("Share"));
    QCOMPARE(join.windowTitle(), QString("Join Us"));
    // The casts give the initializer list a single element type, so both dialogs are checked
    // through the base class.
    for (ReminderDialog* d : {static_cast<ReminderDialog*>(&tell), static_cast<ReminderDialog*>(&join)}) {
        QVERIFY(d->textLabel()->isHidden());
        QVERIFY(d->laterButton()->isHidden());
        QVERIFY(d->mailButton()->isHidden());
        QVERIFY(!d->logoLabel()->isHidden());
        QCOMPARE(d->rateButton()->text(), QString("&Close"));
    }
    // Each column reminder carries its own extra button, found by object name.
    QVERIFY(tell.findChild<QWidget*>("EmailShareButton"));
    QVERIFY(join.findChild<QWidget*>("YouTubeJoinButton"));
}

void TestReminderDialogs::focusGoesToLaterWithoutMail()
{
    RateAppStoreDialog rateDialog;
    rateDialog.show();
    // The focus event is sent directly instead of waiting for window activation, and the same
    // event object is reused for the second dialog.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&rateDialog, &in);
    // With its mail button hidden, the rate dialog puts focus on Later; the mail dialog puts it on
    // the mail button.
    QCOMPARE(rateDialog.focusWidget(), static_cast<QWidget*>(rateDialog.laterButton()));
    RateMailDialog mailDialog;
    mailDialog.show();
    QCoreApplication::sendEvent(&mailDialog, &in);
    QCOMPARE(mailDialog.focusWidget(), static_cast<QWidget*>(mailDialog.mailButton()));
}

void TestReminderDialogs::layoutBySize()
{
    QCOMPARE(App::isSmallScreen(), DialogTest::smallRun());
    RateMailDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // mapTo with a null point gives each widget's top-left corner in the dialog's coordinates.
    const QPoint logo = dialog.logoLabel()->mapTo(&dialog, QPoint());
    const QPoint text = dialog.textLabel()->mapTo(&dialog, QPoint());
    // On a small screen the buttons stack top to bottom in this order; otherwise they form a row
    // in which each next button lies further left, so the never button ends up leftmost.
    QList<QPushButton*> order = {dialog.mailButton(), dialog.rateButton(), dialog.laterButton(),
                                 dialog.neverButton()};
    if (App::isSmallScreen()) {
        // 90 is the logo's height, so the text must start at or below the logo's bottom edge.
        QVERIFY2(logo.y() + 90 <= text.y(), "logo above the text");
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(order[i - 1]->mapTo(&dialog, QPoint()).y() < order[i]->mapTo(&dialog, QPoint()).y());
    } else {
        QVERIFY2(logo.x() + 90 <= text.x(), "logo left of the text");
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(order[i - 1]->mapTo(&dialog, QPoint()).x() > order[i]->mapTo(&dialog, QPoint()).x());
    }
}

void TestReminderDialogs::translated_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rateNow");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QString>("title");
    QTest::newRow("de") << "de" << "&Jetzt bewerten" << "&Sp\u00e4ter" << "Bewerten Sie \u201ETempovisor\u201C";
    QTest::newRow("ru") << "ru" << "&\u041e\u0446\u0435\u043d\u0438\u0442\u044c \u0441\u0435\u0439\u0447\u0430\u0441"
                        << "&\u041f\u043e\u0437\u0436\u0435"
                        << "\u041e\u0446\u0435\u043d\u0438\u0442\u0435 \u00ABTempovisor\u00BB";
}

void TestReminderDialogs::translated()
{
    QFETCH(QString, code);
    QFETCH(QString, rateNow);
    QFETCH(QString, later);
    QFETCH(QString, title);
    QTranslator translator;
    // For code "de" this loads ":/Translations/Tempovisor_de.qm" from the resources.
    QVERIFY(translator.load(":/Translations/Tempovisor_" + code + ".qm"));
    QCoreApplication::installTranslator(&translator);
    RateAppStoreDialog dialog;
    // The translator is removed right after construction, yet the texts are still expected
    // translated, which shows that the dialog takes its captions when it is built; removing it
    // also keeps the following rows and tests in English.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.rateButton()->text(), rateNow);
    QCOMPARE(dialog.laterButton()->text(), later);
    QCOMPARE(dialog.windowTitle(), title);
}

TV_TEST_MAIN_APP(TestReminderDialogs)
#include "tst_reminder_dialogs.moc"
