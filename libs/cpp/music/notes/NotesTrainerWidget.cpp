/*
 * Runs the note-naming drill. Twelve key buttons, indexed by the chromatic Key values, each send
 * pressed to their own slot, which calls answer with that key. The checkable Start button holds
 * the running state. Checking it asks for a note, resets the statistics, restarts the clock and
 * the 500 ms tick, enables the keys and emits trainingStarted(true). Unchecking it stops the tick
 * and disables the keys. answer judges the press against the note last stored by setNote, counts
 * the result in NotesLernStatistic and requests the next note. The clock label shows elapsedMsecs,
 * which NotesTrainerClock can redirect.
 */
#include "music/notes/NotesTrainerWidget.h"

#include "MTools/DateTexts.h"
#include "music/notes/NotesLernStatistic.h"
#include "music/notes/NotesLogging.h"
#include "music/notes/tables/TrainerJudge.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace QMMusic {

namespace {

// Chromatic order from C, values 0 to 11. A value is both the index into m_pKeys and into
// keySlots; a D suffix marks the key a semitone above its letter.
enum Key { C, CD, D, DD, E, F, FD, G, GD, A, AD, B };

// The two lists together name each of the twelve keys exactly once, so loops over both reach every
// button.
const int naturalKeys[] = {C, D, E, F, G, A, B};
const int sharpKeys[] = {CD, DD, FD, GD, AD};

// Two-line captions: naturals give the letter and its solfège syllable, and sharps give both
// spellings. The default case covers B and any value outside 0 to 11.
QString keyCaption(int key)
{
    const QChar flat(0x266D);
    switch (key) {
    case C: return QStringLiteral("C\n(do)");
    case CD: return QStringLiteral("C#\nD") + flat;
    case D: return QStringLiteral("D\n(re)");
    case DD: return QStringLiteral("D#\nE") + flat;
    case E: return QStringLiteral("E\n(mi)");
    case F: return QStringLiteral("F\n(fa)");
    case FD: return QStringLiteral("F#\nG") + flat;
    case G: return QStringLiteral("G\n(sol)");
    case GD: return QStringLiteral("G#\nA") + flat;
    case A: return QStringLiteral("A\n(la)");
    case AD: return QStringLiteral("A#\nB") + flat;
    default: return QStringLiteral("B\n(si)");
    }
}

QString clockText(const QString& time)
{
    return "<FONT COLOR='black'><H3>" + time + "</H3></FONT>";
}

// Layout helpers with the same margin on all four sides.
QHBoxLayout* row(int margin, int spacing)
{
    auto* box = new QHBoxLayout;
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(spacing);
    return box;
}

QVBoxLayout* column(int margin, int spacing)
{
    auto* box = new QVBoxLayout;
    box->setContentsMargins(margin, margin, margin, margin);
    box->setSpacing(spacing);
    return box;
}

} // namespace

NotesTrainerWidget::NotesTrainerWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("DecoratedNotesWidget");

    m_pStatistic = new NotesLernStatistic;

    m_pTimer = new QTimer(this);
    // Ticking twice a second keeps the hh:mm:ss label at most half a second behind the clock.
    m_pTimer->setInterval(500);
    connect(m_pTimer, &QTimer::timeout, this, &NotesTrainerWidget::slotTimeOut);

    for (int key = 0; key < trainerKeyCount; ++key)
        m_pKeys[key] = new QPushButton(keyCaption(key));
    // Keys stay disabled until a run starts, so presses before Start never reach answer.
    setKeysDisabled(true);

    m_pTimeLabel = new QLabel(clockText("00:00:00"));

    // The first caption is what the button shows before any run; it changes
    // to the translated texts once the user presses it.
    m_pStartButton = new QPushButton(QStringLiteral("Start"));
    m_pStartButton->setFlat(true);
    m_pStartButton->setFixedSize(64, 64);
    m_pStartButton->setObjectName("RoundButton");
    // The checked state is the run state: isStarted reads it, and each click toggles it before
    // slotStartClicked sees it.
    m_pStartButton->setCheckable(true);
    connect(m_pStartButton, &QPushButton::clicked, this, &NotesTrainerWidget::slotStartClicked);

    for (QPushButton* key : m_pKeys)
        setupKeyButton(key);
    for (int key : naturalKeys)
        m_pKeys[key]->setObjectName("Key");
    for (int key : sharpKeys)
        m_pKeys[key]->setObjectName("Keyd");

    // A key answers when the mouse button goes down.
    using Slot = void (NotesTrainerWidget::*)();
    // The table is ordered like Key, so the loop connects button i to the slot that passes i back
    // to answer.
    const Slot keySlots[trainerKeyCount] = {
        &NotesTrainerWidget::slotCClicked, &NotesTrainerWidget::slotCDClicked, &NotesTrainerWidget::slotDClicked,
        &NotesTrainerWidget::slotDDClicked, &NotesTrainerWidget::slotEClicked, &NotesTrainerWidget::slotFClicked,
        &NotesTrainerWidget::slotFDClicked, &NotesTrainerWidget::slotGClicked, &NotesTrainerWidget::slotGDClicked,
        &NotesTrainerWidget::slotAClicked, &NotesTrainerWidget::slotADClicked, &NotesTrainerWidget::slotBClicked,
    };
    for (int key = 0; key < trainerKeyCount; ++key)
        connect(m_pKeys[key], &QPushButton::pressed, this, keySlots[key]);

    auto* startBox = column(1, 2);
    startBox->addWidget(m_pStartButton);
    auto* startRow = row(0, 0);
    startRow->addStretch(1);
    startRow->addLayout(startBox);
    startRow->addStretch(1);

    auto* clockBox = column(1, 2);
    clockBox->addWidget(m_pTimeLabel);
    auto* clockRow = row(0, 0);
    clockRow->addStretch(1);
    clockRow->addLayout(clockBox);
    clockRow->addStretch(1);

    // A small keyboard: the sharps above the naturals, with a gap where a
    // keyboard has no black key between E and F.
    auto* blackRow = row(1, 2);
    blackRow->addStretch(1);
    blackRow->addWidget(m_pKeys[CD]);
    blackRow->addWidget(m_pKeys[DD]);
    // The 42-pixel spacer plus the two 2-pixel spacings beside it make 46 pixels, one 44-pixel key
    // plus its spacing, so the gap is one key wide.
    blackRow->addSpacing(42);
    blackRow->addWidget(m_pKeys[FD]);
    blackRow->addWidget(m_pKeys[GD]);
    blackRow->addWidget(m_pKeys[AD]);
    blackRow->addStretch(1);

    auto* whiteRow = row(1, 2);
    whiteRow->addStretch(1);
    for (int key : naturalKeys)
        whiteRow->addWidget(m_pKeys[key]);
    whiteRow->addStretch(1);

    // From top to bottom: statistics, then the Start button and the clock centred between
    // stretches, then the keyboard at the bottom.
    auto* layout = column(1, 2);
    layout->addWidget(m_pStatistic);
    layout->addStretch(1);
    layout->addLayout(startRow);
    layout->addLayout(clockRow);
    layout->addStretch(1);
    layout->addLayout(blackRow);
    layout->addLayout(whiteRow);
    setLayout(layout);
}

// Only stores the note; the next key press is judged against it.
void NotesTrainerWidget::setNote(const QString& name, int sign)
{
    m_strNote = name;
    m_nSig = sign;
    qCDebug(lcNotes).noquote() << "StrNote:" + name + "; " + QString::number(sign);
}

bool NotesTrainerWidget::isStarted() const
{
    return m_pStartButton->isChecked();
}

// Covers every key through the two lists, never through trainerKeyCount.
void NotesTrainerWidget::setKeysDisabled(bool disabled)
{
    for (int key : naturalKeys)
        m_pKeys[key]->setDisabled(disabled);
    for (int key : sharpKeys)
        m_pKeys[key]->setDisabled(disabled);
}

// Static, so any 44-pixel flat key with a 15-pixel font can be set up the same way.
void NotesTrainerWidget::setupKeyButton(QPushButton* key)
{
    key->setFlat(true);
    key->setFixedSize(44, 44);
    QFont font = key->font();
    font.setPixelSize(15);
    key->setFont(font);
}

void NotesTrainerWidget::slotStartClicked(bool checked)
{
    m_pStartButton->setText(checked ? tr("Stop") : tr("Start"));
    if (checked) {
        // The first note is asked for before the panel is cleared and before
        // the board hears that training runs.
        emit needNextNote();
        m_pStatistic->reset();
        // Each Start restarts the clock from zero; the clock keeps running after Stop, but with
        // the tick stopped the label keeps its last time.
        m_clock.start();
        m_pTimer->start();
        setKeysDisabled(false);
        emit trainingStarted(true);
    } else {
        m_pTimer->stop();
        setKeysDisabled(true);
        emit trainingStarted(false);
    }
}

// A source set through NotesTrainerClock wins. Before the first Start the clock is invalid and the
// result is 0, so the label would read 00:00:00.
qint64 NotesTrainerWidget::elapsedMsecs() const
{
    if (m_elapsedSource)
        return m_elapsedSource();
    return m_clock.isValid() ? m_clock.elapsed() : 0;
}

void NotesTrainerWidget::slotTimeOut()
{
    m_pTimeLabel->setText(clockText(MTools::msecsToTime(elapsedMsecs()).toString("hh:mm:ss")));
}

void NotesTrainerWidget::answer(int key)
{
    // Presses outside a run are dropped even if a key is enabled some other way.
    if (!isStarted())
        return;
    // Judged on the note and sign from the last setNote, before needNextNote can replace them.
    const bool right = isTrainerAnswerRight(key, m_strNote, m_nSig);
    if (right)
        m_pStatistic->addRight();
    else
        m_pStatistic->addWrong();
    // The next note is asked for before the result is recorded; the result
    // goes under the key that was pressed, judged on the note that was shown.
    emit needNextNote();
    // The result goes under the pressed key's report name: (1, 0) for right and (0, 1) for wrong,
    // added up by addResult.
    m_pStatistic->addResult(trainerResultsKey(key), right ? qMakePair(1, 0) : qMakePair(0, 1));
}

// Each slot passes its fixed Key value; the connect loop in the constructor ties them to the
// buttons in Key order.
void NotesTrainerWidget::slotCClicked() { answer(C); }
void NotesTrainerWidget::slotCDClicked() { answer(CD); }
void NotesTrainerWidget::slotDClicked() { answer(D); }
void NotesTrainerWidget::slotDDClicked() { answer(DD); }
void NotesTrainerWidget::slotEClicked() { answer(E); }
void NotesTrainerWidget::slotFClicked() { answer(F); }
void NotesTrainerWidget::slotFDClicked() { answer(FD); }
void NotesTrainerWidget::slotGClicked() { answer(G); }
void NotesTrainerWidget::slotGDClicked() { answer(GD); }
void NotesTrainerWidget::slotAClicked() { answer(A); }
void NotesTrainerWidget::slotADClicked() { answer(AD); }
void NotesTrainerWidget::slotBClicked() { answer(B); }

} // namespace QMMusic
