// The about box with its legal page, the frameless frame, the licence
// agreement and the tutorial offer.
#include "DialogTestTools.h"
#include "TestSupport.h"
#include "widgets/AboutDialog.h"
#include "widgets/LicenseDialog.h"
#include "widgets/LinkDialog.h"
#include "widgets/TopWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

using namespace QMWidgets;

// The suite's application object with a resources folder that a test can
// point at a fixture.
class TestApp : public App
{
public:
    using App::App;
    // Overwrites the protected path directly, so every later resourcesPath() call in the process
    // reads the fixture; each test that calls this restores the earlier value itself. The path is
    // joined to file names by plain concatenation, so it must end in a slash.
    void setResourcesFolder(const QString& path) { m_resourcesPath = path; }
};

// Qt Test runs each private slot as a case in the order declared, calling init before each; a slot
// ending in _data supplies the rows for the slot of the same name.
class TestAboutFrameLicense : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void aboutPagesKeepTheSize();
    void aboutInfoText();
    void okReturnsToTheAboutPage();
    void lgplLinkShowsTheLicenceUpToNul_data();
    void lgplLinkShowsTheLicenceUpToNul();
    void webLinkOpensTheBrowser();
    void installedLicenceIsDebiansLgpl3();
    void frameRejectAndAcceptOutsideExec();
    void frameExecResults();
    void frameClosedFromOutsideEndsTheRun();
    void frameIconAndFloatingWidget();
    void licenceAgreement_data();
    void licenceAgreement();
    void linkDialogRemembers();
    void linkDialogOpensTutorial_data();
    void linkDialogOpensTutorial();

private:
    // The downcast holds because main builds a TestApp as the one application object.
    TestApp* app() const { return static_cast<TestApp*>(App::instance()); }
};

void TestAboutFrameLicense::init()
{
    // Clearing the store before every case keeps an accepted licence or a tutorial choice from one
    // case out of the next; licenceAgreement's check for an empty store depends on it.
    app()->settings()->clear();
}

// The legal button toggles between two pages: the caption flips between "&Legal Notices" and
// "&Back", the browser replaces the logo and info labels, and the dialog keeps the size it had on
// the first page.
void TestAboutFrameLicense::aboutPagesKeepTheSize()
{
    AboutDialog about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QSize size = about.size();
    QCOMPARE(about.legalButton()->text(), QString("&Legal Notices"));
    QVERIFY(about.legalBrowser()->isHidden());
    DialogTest::click(&about, "&Legal Notices");
    QCOMPARE(about.legalButton()->text(), QString("&Back"));
    QVERIFY(!about.legalBrowser()->isHidden());
    QVERIFY(about.logoLabel()->isHidden() && about.infoLabel()->isHidden());
    QVERIFY(about.legalBrowser()->toHtml().contains("LICENSE.LGPL"));
    QCOMPARE(about.size(), size);
    DialogTest::click(&about, "&Back");
    QCOMPARE(about.legalButton()->text(), QString("&Legal Notices"));
    QVERIFY(!about.logoLabel()->isHidden());
    QCOMPARE(about.size(), size);
    QCOMPARE(about.windowTitle(), QString("Tempovisor Info"));
}

void TestAboutFrameLicense::aboutInfoText()
{
    QCoreApplication::setApplicationVersion("1.9");
    const QDate built = App::buildDate();
    QVERIFY(built.isValid());
    QCOMPARE(AboutDialog::infoText(),
             QString("<BODY BGCOLOR=#000000><FONT COLOR=#00A0E0 SIZE=2><CENTER>Tempovisor v1.9 Build: %1"
                     "<BR>Copyright \u00A9 %2 Tobrine<BR>"
                     "<A HREF=\"https://www.tempovisor.example/\">www.tempovisor.example</A><BR>"
                     "<IMG SRC=\":/pix/dodiduvoriv.png\"></CENTER>")
                 .arg(built.toString("dd.MM.yyyy"))
                 .arg(built.year()));
    // With external links off, the anchor becomes bare text between the two line breaks; the flag
    // is turned back on so later cases get the link.
    app()->setNoExternalLinks(true);
    QVERIFY(AboutDialog::infoText().contains("Tobrine<BR>www.tempovisor.example<BR><IMG"));
    app()->setNoExternalLinks(false);
    // The picture the info text refers to must be present in the compiled resources.
    QVERIFY(!QImage(":/pix/dodiduvoriv.png").isNull());
}

void TestAboutFrameLicense::okReturnsToTheAboutPage()
{
    AboutDialog about;
    // Both clicks happen inside exec: the driver switches to the legal page, then Ok ends the
    // dialog; once exec returns, the dialog is back on the about page.
    DialogTest::ModalDriver driver([](QWidget* w) {
        DialogTest::click(w, "&Legal Notices");
        DialogTest::click(w, "&Ok");
    });
    about.exec();
    QCOMPARE(driver.count, 1);
    QVERIFY(!about.logoLabel()->isHidden());
    QCOMPARE(about.legalButton()->text(), QString("&Legal Notices"));
}

// Both links point outside the fixture folder, yet both rows expect the text of LICENSE.LGPL from
// the resources folder.
void TestAboutFrameLicense::lgplLinkShowsTheLicenceUpToNul_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("the named file") << "file:///anywhere/LICENSE.LGPL";
    QTest::newRow("another LGPL file") << "file:///elsewhere/COPYING.LGPL.txt";
}

void TestAboutFrameLicense::lgplLinkShowsTheLicenceUpToNul()
{
    QFETCH(QString, link);
    QTemporaryDir fixture;
    QFile file(fixture.filePath("LICENSE.LGPL"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The NUL byte splits the file: only the part before it may reach the browser.
    file.write(QByteArray("Visible licence words") + '\0' + "hidden tail");
    file.close();
    const QString before = app()->resourcesPath();
    app()->setResourcesFolder(fixture.path() + "/");
    AboutDialog about;
    // The dialog is never shown; the anchor slot is called directly.
    about.showAboutPage(false);
    about.slotAnchorClicked(QUrl(link));
    // Restored before the checks, so that a failing check cannot leave the fixture path set for
    // later cases.
    app()->setResourcesFolder(before);
    const QString text = about.legalBrowser()->toPlainText();
    QVERIFY2(text.contains("Visible licence words"), qPrintable(text));
    QVERIFY(!text.contains("hidden tail"));

    // Without the file the page stays as it was.
    app()->setResourcesFolder(fixture.path() + "/missing/");
    // A resources folder without the file leaves the browser text exactly as the first click left
    // it.
    about.slotAnchorClicked(QUrl(link));
    app()->setResourcesFolder(before);
    QCOMPARE(about.legalBrowser()->toPlainText(), text);
}

void TestAboutFrameLicense::webLinkOpensTheBrowser()
{
    TvTest::LinkCatcher links;
    AboutDialog about;
    about.showAboutPage(false);
    const QString before = about.legalBrowser()->toHtml();
    // A web address goes to the link catcher as the one URL it records, and the legal browser's
    // HTML stays unchanged.
    about.slotAnchorClicked(QUrl("https://www.qt.io"));
    QCOMPARE(links.urls, QList<QUrl>{QUrl("https://www.qt.io")});
    QCOMPARE(about.legalBrowser()->toHtml(), before);
}

void TestAboutFrameLicense::installedLicenceIsDebiansLgpl3()
{
    // The installed licence must match the system's LGPL-3 text byte for byte, so this case needs
    // that file on the machine.
    QFile installed(app()->resourcesPath() + "LICENSE.LGPL");
    QFile debian("/usr/share/common-licenses/LGPL-3");
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QVERIFY(debian.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(), debian.readAll());
}

void TestAboutFrameLicense::frameRejectAndAcceptOutsideExec()
{
    // Outside exec, accept leaves the frame visible while reject hides it. Without an icon the
    // icon label stays hidden, and the frame has no window decoration.
    TopWidget frame;
    frame.show();
    frame.accept();
    QVERIFY(frame.isVisible());
    frame.reject();
    QVERIFY(!frame.isVisible());
    QVERIFY(frame.iconLabel()->isHidden());
    QVERIFY(frame.windowFlags() & Qt::FramelessWindowHint);
}

void TestAboutFrameLicense::frameExecResults()
{
    TopWidget frame;
    frame.show();
    // The frame must be active for the key to reach it; before any exec, Esc leaves it open.
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    QTest::keyClick(&frame, Qt::Key_Escape);
    QVERIFY2(frame.isVisible(), "Esc does nothing before the first run");

    // The 50 ms timer fires inside exec's loop; accept ends it with 1 and hides the frame.
    QTimer::singleShot(50, &frame, &TopWidget::accept);
    QCOMPARE(frame.exec(), 1);
    QVERIFY(!frame.isVisible());

    // The driver polls every 10 ms, finds the frame as the active modal widget and sends Esc; exec
    // then returns 0, and the count shows the frame was driven only once.
    DialogTest::ModalDriver driver([](QWidget* w) {
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, Qt::Key_Escape);
    });
    QCOMPARE(frame.exec(), 0);
    QCOMPARE(driver.count, 1);
}

void TestAboutFrameLicense::frameClosedFromOutsideEndsTheRun()
{
    TopWidget frame;
    // Closing the frame from outside during exec ends the run with 0, the same result as a
    // rejection.
    QTimer::singleShot(50, &frame, &QWidget::close);
    QCOMPARE(frame.exec(), 0);
    QVERIFY(!frame.isVisible());
}

void TestAboutFrameLicense::frameIconAndFloatingWidget()
{
    // Kept on the heap so the test can delete it and check what goes with it.
    auto* frame = new TopWidget;
    QPixmap big(48, 48);
    big.fill(Qt::red);
    // The 48 x 48 picture is shown at 24 x 24 in the icon label.
    frame->setIcon(big);
    QVERIFY(!frame->iconLabel()->isHidden());
    QCOMPARE(frame->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));

    // QPointer turns null when the widget is deleted, which is how the test sees the replacement
    // remove the first widget.
    QPointer<QWidget> first = new QLabel("first");
    frame->setFloatingWidget(first, QPoint(4, 4));
    QCOMPARE(first->windowType(), Qt::ToolTip);
    frame->setTitlePixmap(big, QPoint(10, 0));
    QVERIFY2(first.isNull(), "the replaced floating widget is deleted");
    QPointer<QWidget> second = frame->titleLabel()->floatingWidget();
    QVERIFY(second);
    // The title pixmap's floating widget takes the pixmap's 48 x 48 size, and it is shown and
    // hidden along with the frame.
    QCOMPARE(second->size(), QSize(48, 48));
    frame->show();
    QVERIFY(second->isVisible());
    frame->hide();
    QVERIFY(!second->isVisible());
    delete frame;
    QVERIFY2(second.isNull(), "the floating widget goes with the frame");
}

void TestAboutFrameLicense::licenceAgreement_data()
{
    // "<Escape>" is not a caption: it tells the driver to press Esc instead of clicking.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::newRow("agree") << "&Agree" << 1;
    QTest::newRow("disagree") << "&Disagree" << 0;
    QTest::newRow("escape") << "<Escape>" << 0;
}

void TestAboutFrameLicense::licenceAgreement()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    LicenseDialog dialog;
    dialog.setLicenseText("<b>Terms</b>");
    // The close and minimize buttons are hidden, so the test ends the dialog through the answer
    // buttons or through Esc.
    QCOMPARE(dialog.windowTitle(), QString("Tempovisor License Agreement"));
    QVERIFY(dialog.closeButton()->isHidden() && dialog.minimizeButton()->isHidden());
    DialogTest::ModalDriver driver([answer](QWidget* w) {
        if (answer == "<Escape>") {
            QVERIFY(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_Escape);
        } else {
            DialogTest::click(w, answer);
        }
    });
    QCOMPARE(dialog.exec(), result);
    // Flushes the store so the checks read what the dialog wrote. Agreeing stores true under the
    // prefixed License key; disagreeing or Esc leaves the store empty, which holds only because
    // init cleared it.
    app()->settings()->sync();
    if (result == 1) {
        QCOMPARE(app()->settings()->value("Tempovisor/Tempovisor/License").toBool(), true);
        QVERIFY(LicenseDialog::accepted());
    } else {
        QVERIFY(app()->settings()->allKeys().isEmpty());
        QVERIFY(!LicenseDialog::accepted());
    }
}

void TestAboutFrameLicense::linkDialogRemembers()
{
    LinkDialog dialog;
    // The check box writes the inverse of its state at once: checked stores false under
    // "ShowTutoralDialog", unchecked stores true. A new dialog reads a stored false back as
    // checked.
    QVERIFY(!dialog.rememberCheckBox()->isChecked());
    dialog.rememberCheckBox()->setChecked(true);
    QCOMPARE(App::settingsValue("ShowTutoralDialog").toBool(), false);
    dialog.rememberCheckBox()->setChecked(false);
    QCOMPARE(App::settingsValue("ShowTutoralDialog").toBool(), true);
    App::setSettingsValue("ShowTutoralDialog", false);
    LinkDialog again;
    QVERIFY(again.rememberCheckBox()->isChecked());
    QCOMPARE(again.windowTitle(), QString("Tempovisor Information"));
}

void TestAboutFrameLicense::linkDialogOpensTutorial_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    // German gets its own path, while "en" and the regional "en_GB" share the default tutorial
    // page.
    QTest::newRow("de") << "de" << "https://www.tempovisor.example/de/tutorial/tutorial.htm";
    QTest::newRow("en") << "en" << "https://www.tempovisor.example/tutorial/tutorial.htm";
    QTest::newRow("en_GB") << "en_GB" << "https://www.tempovisor.example/tutorial/tutorial.htm";
}

void TestAboutFrameLicense::linkDialogOpensTutorial()
{
    QFETCH(QString, language);
    QFETCH(QString, page);
    app()->language();
    app()->setLanguage(language);
    TvTest::LinkCatcher links;
    LinkDialog dialog;
    // The driver answers the dialog's own Yes button; exec returns Accepted, and exactly one URL,
    // the tutorial page, is opened.
    DialogTest::ModalDriver driver([](QWidget* w) { DialogTest::click(w, "&Yes"); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(links.urls, QList<QUrl>{QUrl(page)});
    // Puts the language back to English so the next row and later cases start from it.
    app()->setLanguage("en");
}

int main(int argc, char** argv)
{
    TvTest::isolateEnvironment();
    TestApp app(argc, argv, "Tobrine", "Tempovisor");
    App::restoreDefaultMessageHandler();
    TestAboutFrameLicense tc;
    // Lets QFINDTESTDATA look for files relative to this source file.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_about_frame_license.moc"
