// Pictures of the training and settings widgets as a user sees them, with
// the note finder's style sheet: the trainer after a run, its report and
// the settings dialogs of the guitar and the bass. They land in the folder
// TV_SCREENS_DIR names, for people to look at; the checks here only make
// sure that each picture shows what it should.
#include "AppTestMain.h"
#include "music/notes/NotesLernBar.h"
#include "music/notes/NotesTrainerWidget.h"
#include "music/notes/TonespySettingsDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

using namespace QMMusic;

namespace {

QString sheet()
{
    QFile file(":/NoteFinder.qss");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool save(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TV_SCREENS_DIR");
    if (dir.isEmpty())
        return true;
    QDir().mkpath(dir);
    return w->grab().save(dir + "/" + name);
}

// A button whose picture is all one colour shows nothing.
bool isBlank(QWidget* w)
{
    const QImage image = w->grab().toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return false;
    return true;
}

} // namespace

class TestNotesScreensTraining : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void trainerAndReport();
    void settings_data();
    void settings();
};

void TestNotesScreensTraining::initTestCase()
{
    QVERIFY(!sheet().isEmpty());
}

void TestNotesScreensTraining::trainerAndReport()
{
    NotesTrainerWidget trainer;
    trainer.setStyleSheet(sheet());
    trainer.resize(420, 400);
    trainer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&trainer));
    const QStringList notes = {"C4", "D4", "E4", "F4"};
    int given = 0;
    connect(&trainer, &NotesTrainerWidget::needNextNote, [&] { trainer.setNote(notes.value(given++ % 4), 0); });
    QTest::mouseClick(trainer.findChild<QPushButton*>("RoundButton"), Qt::LeftButton);
    auto key = [&](const QString& caption) {
        for (QPushButton* b : trainer.findChildren<QPushButton*>())
            if (b->text().startsWith(caption + "\n"))
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    QTest::mouseClick(key("C"), Qt::LeftButton); // C asked: right
    QTest::mouseClick(key("D"), Qt::LeftButton); // D asked: right
    QTest::mouseClick(key("G#"), Qt::LeftButton); // E asked: wrong
    trainer.slotTimeOut();
    for (QPushButton* b : trainer.findChildren<QPushButton*>())
        QVERIFY2(!isBlank(b), qPrintable(b->text()));
    QVERIFY(save(&trainer, "trainer.png"));

    bool reported = false;
    TvTest::whenModal([&](QWidget* w) {
        w->setStyleSheet(sheet());
        reported = w->findChildren<NotesLernBar*>().size() == 3;
        QVERIFY(save(w, "report.png"));
        static_cast<QDialog*>(w)->accept();
    });
    QTest::mouseClick(trainer.findChild<QPushButton*>("ReportButton"), Qt::LeftButton);
    QVERIFY(reported);
}

void TestNotesScreensTraining::settings_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("guitar") << "guitar";
    QTest::newRow("bass") << "bass";
}

void TestNotesScreensTraining::settings()
{
    QFETCH(QString, word);
    TonespySettingsDialog d(word);
    d.setStyleSheet(sheet());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (QPushButton* b : d.findChildren<QPushButton*>()) {
        if (b->isVisible())
            QVERIFY2(!isBlank(b), qPrintable(b->objectName()));
    }
    QVERIFY(save(&d, "settings-" + word + ".png"));
    // The fret row gets its full width, and the range bar is as wide.
    auto* frets = d.findChild<QWidget*>("FretsBar");
    QCOMPARE(frets->width(), frets->minimumSizeHint().width());
    QCOMPARE(d.findChild<QWidget*>("RangeBar")->width(), frets->width());
}

TV_TEST_MAIN_APP(TestNotesScreensTraining)
#include "tst_notes_screens_training.moc"
