// The settings dialog: tabs in registration order, pages visited in name
// order, plain pages only shown, late pages left out, and a dialog built
// after the first one was destroyed never touching its deleted pages.
#include "FakeSettingsPage.h"
#include "TestSupport.h"
#include "widgets/SettingsDialog.h"

#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using QMWidgets::SettingsDialog;

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void tabsFollowRegistration();
    void pagesVisitedByName();
    void latePageAbsent();
    void secondDialogAfterFirstDestroyed();

private:
    QStringList log_;
    QPointer<FakeSettingsPage> zeta_;
    QPointer<FakeSettingsPage> alpha_;
    QPointer<QWidget> plain_;
    SettingsDialog* dialog_ = nullptr;
};

void TestSettingsDialog::initTestCase()
{
    zeta_ = new FakeSettingsPage("Zeta", &log_);
    alpha_ = new FakeSettingsPage("Alpha", &log_);
    plain_ = new QWidget;
    SettingsDialog::registerPage("Zeta", zeta_);
    SettingsDialog::registerPage("Alpha", alpha_);
    SettingsDialog::registerPage("Plain", plain_);
    dialog_ = new SettingsDialog;
    QVERIFY(!dialog_->tabWidget());
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog_));
}

void TestSettingsDialog::tabsFollowRegistration()
{
    QTabWidget* tabs = dialog_->tabWidget();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QString("Zeta"));
    QCOMPARE(tabs->tabText(1), QString("Alpha"));
    QCOMPARE(tabs->tabText(2), QString("Plain"));
    QCOMPARE(tabs->widget(2), plain_.data());
    QCOMPARE(dialog_->windowTitle(), QCoreApplication::applicationName() + " Settings");
    QVERIFY(dialog_->findChild<QPushButton*>("StorageBrowserSS"));
    QVERIFY(dialog_->findChild<QPushButton*>("StorageBrowserLS"));
}

void TestSettingsDialog::pagesVisitedByName()
{
    log_.clear();
    dialog_->slotApply();
    QCOMPARE(log_, QStringList({"apply Alpha", "apply Zeta"}));

    log_.clear();
    SettingsDialog::exportDocument();
    QCOMPARE(log_, QStringList({"save Alpha", "save Zeta"}));

    log_.clear();
    QVERIFY(SettingsDialog::loadDocument(QByteArray("<Settings><Zeta/><Alpha/></Settings>")));
    // Document order first, then name order among the pages.
    QCOMPARE(log_, QStringList({"load Zeta", "load Alpha"}));

    log_.clear();
    dialog_->slotOk();
    QCOMPARE(log_, QStringList({"apply Alpha", "apply Zeta"}));
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
}

void TestSettingsDialog::latePageAbsent()
{
    auto* late = new FakeSettingsPage("Late", &log_);
    SettingsDialog::registerPage("Late", late);
    dialog_->show();
    QCOMPARE(dialog_->tabWidget()->count(), 3);
    QCOMPARE(dialog_->tabWidget()->indexOf(late), -1);
    // Not shown, but registered: it takes part like any other page.
    log_.clear();
    dialog_->slotApply();
    QCOMPARE(log_, QStringList({"apply Alpha", "apply Late", "apply Zeta"}));
    delete late;
}

void TestSettingsDialog::secondDialogAfterFirstDestroyed()
{
    delete dialog_;
    dialog_ = nullptr;
    QVERIFY(zeta_.isNull());
    QVERIFY(alpha_.isNull());
    QVERIFY(plain_.isNull());

    SettingsDialog second;
    second.show();
    QVERIFY(second.tabWidget());
    QCOMPARE(second.tabWidget()->count(), 0);
    log_.clear();
    second.slotApply();
    QVERIFY(SettingsDialog::loadDocument(QByteArray("<Settings><Zeta/><Alpha/></Settings>")));
    QCOMPARE(SettingsDialog::exportDocument(), QByteArray("<Settings/>\n"));
    QVERIFY(log_.isEmpty());
}

TV_TEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
