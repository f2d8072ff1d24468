// The update dialog: its names, how it shows a build text from the
// network, the check box that is stored at once, and the update page.
#include "AppTestMain.h"
#include "HttpServer.h"
#include "config/ServiceConfig.h"
#include "widgets/AppUpdateDialog.h"
#include "widgets/UpdateCheck.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using QMWidgets::App;
using QMWidgets::UpdateCheck;

// Tests the update dialog and the available-version text built by UpdateCheck.
class TestUpdateDialog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void names();
    void buildTextIsEscapedAndShort_data();
    void buildTextIsEscapedAndShort();
    void buildTextFromServiceIsEscaped();
    void checkBoxIsStoredAtOnce();
    void yesOpensUpdatePage();

private:
    static QPushButton* button(QWidget* dialog, const QString& text);
};

// Returns the first push button whose text matches exactly, or null when none does.
QPushButton* TestUpdateDialog::button(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

void TestUpdateDialog::init()
{
    // Clears stored values so the check box starts from its default.
    App::instance()->settings()->clear();
    // Hosts under .test; most tests here contact no service, and the update page link is built
    // from the primary address.
    TvConfig::setServiceAddresses("https://primary.test", "https://secondary.test", "https://usage.test/");
}

void TestUpdateDialog::names()
{
    AppUpdateDialog dialog;
    QCOMPARE(dialog.objectName(), QString("UpdateDialog"));
    QCOMPARE(dialog.windowTitle(), QString("Tempovisor Updates Notification"));
    QPushButton* yes = button(&dialog, "Yes");
    QPushButton* no = button(&dialog, "No");
    QVERIFY(yes && no);
    // Both buttons share one object name, so tests find them by their text.
    QCOMPARE(yes->objectName(), QString("PushButton"));
    QCOMPARE(no->objectName(), QString("PushButton"));
    // With nothing stored the check box starts checked.
    QVERIFY(dialog.findChild<QCheckBox*>()->isChecked());
}

void TestUpdateDialog::buildTextIsEscapedAndShort_data()
{
    QTest::addColumn<QString>("build");
    QTest::addColumn<QString>("shown");
    // Markup in the build text is shown as escaped characters, never as a tag.
    QTest::newRow("markup") << "<img src=x>2.0" << "&lt;img src=x&gt;2.0";
    QTest::newRow("ampersand") << "2.0&beta" << "2.0&amp;beta";
    QTest::newRow("40 characters stay") << QString(40, 'a') << QString(40, 'a');
    // 44 characters are cut to the first 40, and the text goes on with " of".
    QTest::newRow("cut to 40") << QString(40, 'a') + "TAIL" << QString(40, 'a') + " of";
    // 39 letters plus "<b>" are cut to 39 letters plus "<", which is then escaped to "&lt;";
    // escaping before the cut would have counted the entity's characters.
    QTest::newRow("cut before escaping") << QString(39, 'a') + "<b>" << QString(39, 'a') + "&lt; of";
}

void TestUpdateDialog::buildTextIsEscapedAndShort()
{
    QFETCH(QString, build);
    QFETCH(QString, shown);
    const QString html = UpdateCheck::availableText(build);
    QVERIFY2(html.contains("The newer version " + shown), qPrintable(html));
    // None of the rows may leave raw markup or the cut-off tail in the result.
    QVERIFY(!html.contains("<img"));
    QVERIFY(!html.contains("<b>"));
    QVERIFY(!html.contains("TAIL"));
}

void TestUpdateDialog::buildTextFromServiceIsEscaped()
{
    TvTest::HttpServer server;
    QVERIFY(server.listen());
    // All three addresses point at the local server so checkOnDemand reaches it.
    TvConfig::setServiceAddresses(server.baseUrl(), server.baseUrl(), server.baseUrl() + "/");
    // The build field is 18 characters of script markup plus 60 nines; cut to 40 it keeps the
    // markup and 22 nines, matching the text expected below.
    server.route("/apps/buildsinfo/tempovisor_linux",
                 TvTest::HttpServer::Response::ok("build:<script>x</script>" + QByteArray(60, '9')
                                                  + ";date:2099-01-01;windows:all"));
    QString text;
    QString picture;
    // The callback gathers every label's text, notes whether any label carries a picture, then
    // closes the dialog so checkOnDemand can return.
    TvTest::whenModal([&](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            text += label->text();
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                picture = "set";
        }
        dialog->close();
    });
    // A temporary check object is enough, since the dialog is shown and closed inside this call.
    UpdateCheck().checkOnDemand();
    QVERIFY2(text.contains("&lt;script&gt;x&lt;/script&gt;" + QString(22, '9') + " of Tempovisor"), qPrintable(text));
    QVERIFY(!text.contains("<script>"));
    QCOMPARE(picture, QString("set"));
}

void TestUpdateDialog::checkBoxIsStoredAtOnce()
{
    QVariant storedWhileOpen;
    TvTest::whenModal([&](QWidget* dialog) {
        // Clicking the default checked box unchecks it; the stored value is read while the dialog
        // is still open.
        dialog->findChild<QCheckBox*>()->click();
        storedWhileOpen = App::settingsValue("checkupdates");
        button(dialog, "No")->click();
    });
    AppUpdateDialog dialog;
    // Closing with No ends the dialog as rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(storedWhileOpen, QVariant(false));
    QVERIFY(!AppUpdateDialog::checkUpdatesOnStart());
    // A new dialog shows what was stored, and switching back is stored too.
    AppUpdateDialog again;
    QCheckBox* box = again.findChild<QCheckBox*>();
    QVERIFY(!box->isChecked());
    // Checking the box again stores true without the dialog ever being run.
    box->click();
    QVERIFY(AppUpdateDialog::checkUpdatesOnStart());
}

void TestUpdateDialog::yesOpensUpdatePage()
{
    // Records the links opened while it exists.
    TvTest::LinkCatcher links;
    TvTest::whenModal([&](QWidget* dialog) { button(dialog, "Yes")->click(); });
    AppUpdateDialog dialog;
    // Yes also ends the dialog as rejected; what it does is open a link.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The update page is the primary address plus a fixed path and the lower-case app name.
    QCOMPARE(links.urls, QList<QUrl>{QUrl("https://primary.test/apps/updatepage.php?appname=tempovisor")});
}

TV_TEST_MAIN_APP(TestUpdateDialog)
#include "tst_update_dialog.moc"
