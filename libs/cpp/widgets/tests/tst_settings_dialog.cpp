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

#include <memory>

using QMWidgets::SettingsDialog;

class TestSettingsDialog : public QObject
{
    Q_OBJECT
private slots:
    void tabsFollowRegistration();
    void pagesVisitedByName();
    void latePageAbsent();
    void secondDialogAfterFirstDestroyed();
};

namespace {

// The pages Zeta, Alpha (settings pages) and Plain (a plain widget),
// registered in that order, and a dialog shown over them. The registry
// lives as long as the process and takes each name once, so every test
// registers its pages under names of its own: the test's name, a slash and
// the page's; the tags the pages log stay Zeta and Alpha. Whatever the
// dialog did not adopt is deleted with the fixture.
class Fixture
{
public:
    Fixture()
        : prefix(QString::fromLatin1(QTest::currentTestFunction()) + '/')
    {
        zeta = add("Zeta");
        alpha = add("Alpha");
        plain = new QWidget;
        SettingsDialog::registerPage(name("Plain"), plain);
        dialog.reset(new SettingsDialog);
    }
    ~Fixture()
    {
        dialog.reset();
        for (const QPointer<QWidget>& page : {QPointer<QWidget>(zeta), QPointer<QWidget>(alpha), plain, late})
            delete page.data();
    }

    QString name(const QString& page) const { return prefix + page; }
    // A settings page registered after the dialog was shown.
    FakeSettingsPage* addLate()
    {
        auto* page = add("Late");
        late = page;
        return page;
    }
    bool show()
    {
        dialog->show();
        return QTest::qWaitForWindowExposed(dialog.get());
    }

    const QString prefix;
    QStringList log;
    QPointer<FakeSettingsPage> zeta;
    QPointer<FakeSettingsPage> alpha;
    QPointer<QWidget> plain;
    QPointer<QWidget> late;
    std::unique_ptr<SettingsDialog> dialog;

private:
    FakeSettingsPage* add(const QString& tag)
    {
        auto* page = new FakeSettingsPage(tag, &log);
        SettingsDialog::registerPage(name(tag), page);
        return page;
    }
};

} // namespace

void TestSettingsDialog::tabsFollowRegistration()
{
    Fixture f;
    QVERIFY(!f.dialog->tabWidget());
    QVERIFY(f.show());
    QTabWidget* tabs = f.dialog->tabWidget();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), f.name("Zeta"));
    QCOMPARE(tabs->tabText(1), f.name("Alpha"));
    QCOMPARE(tabs->tabText(2), f.name("Plain"));
    QCOMPARE(tabs->widget(2), f.plain.data());
    QCOMPARE(f.dialog->windowTitle(), QCoreApplication::applicationName() + " Settings");
    QVERIFY(f.dialog->findChild<QPushButton*>("StorageBrowserSS"));
    QVERIFY(f.dialog->findChild<QPushButton*>("StorageBrowserLS"));
}

void TestSettingsDialog::pagesVisitedByName()
{
    Fixture f;
    QVERIFY(f.show());
    f.dialog->slotApply();
    QCOMPARE(f.log, QStringList({"apply Alpha", "apply Zeta"}));

    f.log.clear();
    SettingsDialog::exportDocument();
    QCOMPARE(f.log, QStringList({"save Alpha", "save Zeta"}));

    f.log.clear();
    QVERIFY(SettingsDialog::loadDocument(QByteArray("<Settings><Zeta/><Alpha/></Settings>")));
    // Document order first, then name order among the pages.
    QCOMPARE(f.log, QStringList({"load Zeta", "load Alpha"}));

    f.log.clear();
    f.dialog->slotOk();
    QCOMPARE(f.log, QStringList({"apply Alpha", "apply Zeta"}));
    QCOMPARE(f.dialog->result(), int(QDialog::Accepted));
}

void TestSettingsDialog::latePageAbsent()
{
    Fixture f;
    QVERIFY(f.show());
    FakeSettingsPage* late = f.addLate();
    f.dialog->hide();
    QVERIFY(f.show());
    QCOMPARE(f.dialog->tabWidget()->count(), 3);
    QCOMPARE(f.dialog->tabWidget()->indexOf(late), -1);
    // Not shown, but registered: it takes part like any other page.
    f.dialog->slotApply();
    QCOMPARE(f.log, QStringList({"apply Alpha", "apply Late", "apply Zeta"}));
}

void TestSettingsDialog::secondDialogAfterFirstDestroyed()
{
    Fixture f;
    QVERIFY(f.show());
    f.dialog.reset();
    QVERIFY(f.zeta.isNull());
    QVERIFY(f.alpha.isNull());
    QVERIFY(f.plain.isNull());

    SettingsDialog second;
    second.show();
    QVERIFY(second.tabWidget());
    QCOMPARE(second.tabWidget()->count(), 0);
    second.slotApply();
    QVERIFY(SettingsDialog::loadDocument(QByteArray("<Settings><Zeta/><Alpha/></Settings>")));
    QCOMPARE(SettingsDialog::exportDocument(), QByteArray("<Settings/>\n"));
    QVERIFY(f.log.isEmpty());
}

TV_TEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
