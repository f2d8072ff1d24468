// The whole road of a reference tone: a press on the guitar page's A2
// string plays its sample through the process-wide pool and the media
// player into the test sound server's null sink; the tuner's capture
// listens on that sink's monitor, and the guitar page's own gauge shows A2.
#include "AppTestMain.h"
#include "music/tuners/ButtonsPanel.h"
#include "music/tuners/ChromaticWidget.h"
#include "music/tuners/ChromaticWidget_p.h"
#include "music/tuners/InstrumentTuners.h"
#include "widgets/App.h"

#include <QFile>
#include <QPaintEvent>

#include <cmath>

using namespace QMMusic;

namespace {

struct Reading
{
    QString note;
    double frequency;
};

// Paints the gauge itself and notes what each paint showed.
class GaugeWatch : public QObject
{
public:
    explicit GaugeWatch(ChromaticWidget* gauge)
        : m_gauge(gauge)
    {
        gauge->installEventFilter(this);
    }
    QList<Reading> readings;

    // The longest run of readings in a row that show A2 within 2 cents of 110 Hz.
    int longestGoodRun() const
    {
        int best = 0;
        int run = 0;
        for (const Reading& r : readings) {
            const bool good = r.note == "A2" && std::fabs(1200 * std::log2(r.frequency / 110.0)) < 2;
            run = good ? run + 1 : 0;
            best = std::max(best, run);
        }
        return best;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_gauge || event->type() != QEvent::Paint)
            return false;
        static_cast<QObject*>(m_gauge)->event(event);
        const QStringList texts = ChromaticWidgetAccess::texts(*m_gauge);
        if (texts.size() == 2) {
            QString frequency = texts.at(1);
            frequency.chop(2); // "Hz"
            readings.append({texts.at(0), frequency.toDouble()});
        }
        return true;
    }

private:
    ChromaticWidget* m_gauge;
};

} // namespace

class TestTunerHeard : public QObject
{
    Q_OBJECT
private slots:
    void guitarHearsItsA2String();
};

void TestTunerHeard::guitarHearsItsA2String()
{
    const QString sample = QMWidgets::App::instance()->resourcesPath() + "guitar_440_A2.mp3";
    QVERIFY2(QFile::exists(sample), qPrintable(sample));
    GuitarTuner page;
    page.resize(700, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    GaugeWatch watch(page.gauge());

    TuneButton* a2 = page.tuneButton(1);
    QCOMPARE(a2->text(), QString("A2"));
    QTest::mousePress(a2, Qt::LeftButton);
    QTest::mouseRelease(a2, Qt::LeftButton);
    auto heard = [&watch] {
        QStringList list;
        for (const Reading& r : watch.readings)
            list << QString("%1 %2").arg(r.note).arg(r.frequency);
        return list.join(", ");
    };
    QTRY_VERIFY2_WITH_TIMEOUT(watch.longestGoodRun() >= 3, qPrintable(heard()), 20000);
}

TV_SOUND_TEST_MAIN_APP(TestTunerHeard)
#include "tst_tuner_heard.moc"
