/*
 * Base of the instrument boards: it shows the instrument's board picture at a fixed aspect, offers
 * Find Note and Training buttons, and turns clicks and training draws into notes. A derived board
 * fills m_noteList and m_points in its own constructor and then calls buildNoteImageMap. Outside
 * training a click is mapped to a note through noteAt, reported, and handed to
 * BoardParts::playSample; in training, clicks go to QFrame and slotNextNote draws a position,
 * stores it as the mark and reports its note. Painting lays the current note's mark over the
 * board, masked at the marked x during training.
 */
#include "music/notes/BoardBase.h"

#include "music/notes/BoardParts.h"
#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/MarkMask.h"
#include "music/notes/tables/NoteSpelling.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QMouseEvent>
#include <QPushButton>

namespace QMMusic {

namespace {

// instrument is compared case-insensitively with the board's name; min and max are called at each
// draw, so the range stored at that moment is used.
struct TrainingRange
{
    const char* instrument;
    int (*min)();
    int (*max)();
};

// The boards whose training draws a position within a stored fret range.
const TrainingRange trainingRanges[] = {
    {"Ukulele", &TonespySettingsDialog::minUkuleleRange, &TonespySettingsDialog::maxUkuleleRange},
    {"Bass", &TonespySettingsDialog::minBassRange, &TonespySettingsDialog::maxBassRange},
    {"Mandolin", &TonespySettingsDialog::minMandolinRange, &TonespySettingsDialog::maxMandolinRange},
    {"Violin", &TonespySettingsDialog::minViolinRange, &TonespySettingsDialog::maxViolinRange},
    {"Viola", &TonespySettingsDialog::minViolaRange, &TonespySettingsDialog::maxViolaRange},
    {"Banjo", &TonespySettingsDialog::minBanjoRange, &TonespySettingsDialog::maxBanjoRange},
    {"Balalaika", &TonespySettingsDialog::minBalalaikaRange, &TonespySettingsDialog::maxBalalaikaRange},
};

} // namespace

BoardBase::BoardBase(const QString& instrument, QWidget* parent)
    : QFrame(parent)
    , m_strInstrument(instrument)
{
    // Each new board sets the shared pool player's volume to 50.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);

    m_boardPixmap = QPixmap(QStringLiteral(":/") + m_strInstrument + QStringLiteral("_0@2x.jpg"));
    // At this point a derived board has not filled m_noteList yet; the derived constructors fill
    // it and call this again.
    buildNoteImageMap();
    m_fAspect = BoardFrame::aspect(m_boardPixmap.width(), m_boardPixmap.height());

    const BoardParts::ModeButtons buttons = BoardParts::layOutModeButtons(this, tr("Find Note"), tr("Training"));
    // Kept so selectTrainingButton can check it later.
    m_pTrainingButton = buttons.training;
    connect(m_pTrainingButton, &QPushButton::clicked, this, &BoardBase::traningSelected);
    connect(buttons.findNote, &QPushButton::clicked, this, &BoardBase::findNoteSelected);
}

void BoardBase::selectTrainingButton()
{
    m_pTrainingButton->setChecked(true);
}

void BoardBase::buildNoteImageMap()
{
    // Each 1x name maps to its @2x file, e.g. key <key> on Bass gives :/Bass_<key>.png mapped to
    // :/Bass_<key>@2x.png; paintEvent rebuilds the 1x name and loads the mapped file.
    const QString prefix = QStringLiteral(":/") + m_strInstrument + QStringLiteral("_");
    for (const QString& key : qAsConst(m_noteList))
        m_noteImages.insert(prefix + key + QStringLiteral(".png"), prefix + key + QStringLiteral("@2x.png"));
}

void BoardBase::slotSetNote(QString name, int sign)
{
    // The name and sign become the key the image map uses, so paintEvent can find the mark.
    m_strNote = NoteSpelling::keyFor(name, sign);
    update();
}

void BoardBase::slotSetInTraining(bool inTraining)
{
    // Only stored here; mousePressEvent and paintEvent read it.
    m_bInTraining = inTraining;
}

void BoardBase::slotNextNote()
{
    const TrainingRange* range = nullptr;
    // Matching ignores case, so a board named bass still gets the Bass range.
    for (const TrainingRange& candidate : trainingRanges) {
        if (m_strInstrument.compare(QLatin1String(candidate.instrument), Qt::CaseInsensitive) == 0)
            range = &candidate;
    }

    // Boards without a stored range mark the open string 1.
    QPoint point;
    bool found = false;
    if (range) {
        const int min = range->min();
        const int max = range->max();
        // drawPosition picks a position within min..max using the training random source; an
        // invalid result counts as nothing found.
        const BoardFrame::Position drawn = BoardFrame::drawPosition(m_points, min, max, BoardFrame::trainingRandom());
        found = drawn.isValid();
        point = drawn.point;
    } else if (m_points.value(1).size() > 0) {
        found = true;
        point = m_points.value(1).at(0);
    }
    if (!found) {
        // Nothing drawn: an empty note is reported and the marked position keeps its old value.
        reportNote(QString());
        return;
    }

    // The reference point is scaled to the current widget size and stored as the mark; the note is
    // then read back at that widget point through noteAt, which maps it to the reference frame
    // again.
    const QPoint marked = BoardFrame::toWidget(point, width(), height());
    m_nMarkedX = marked.x();
    m_nMarkedY = marked.y();
    reportNote(noteAt(m_nMarkedX, m_nMarkedY));
}

void BoardBase::reportNote(const QString& note)
{
    // The board's own display is updated before noteChanged goes out.
    const BoardParts::SpelledNote spelled = BoardParts::spell(note);
    slotSetNote(spelled.name, spelled.sign);
    emit noteChanged(spelled.name, spelled.sign);
}

bool BoardBase::isNearPoint(const int& x, const int& y, const QPoint& p)
{
    return BoardFrame::isNearPoint(x, y, p);
}

QPixmap BoardBase::maskedPixmap(const QPixmap& pixmap)
{
    // The mark is handed to MarkMask with the marked x, the board width and the device pixel
    // ratio, so the mask is placed at the drawn position.
    return MarkMask::maskedToBand(pixmap, m_nMarkedX, width(), QMWidgets::App::devicePixelRatio());
}

void BoardBase::mousePressEvent(QMouseEvent* event)
{
    // In training, clicks get QFrame's default handling and report no note.
    if (m_bInTraining) {
        QFrame::mousePressEvent(event);
        return;
    }
    // The local position is fractional; it is rounded to the nearest pixel for the lookup.
    const QString note = noteAt(qRound(event->localPos().x()), qRound(event->localPos().y()));
    // A click off every note does nothing.
    if (note.isEmpty())
        return;
    reportNote(note);
    // playSample gets the instrument and the spelled note; its result is emitted as
    // noteFileChanged.
    emit noteFileChanged(BoardParts::playSample(m_strInstrument, BoardParts::spell(note)));
}

void BoardBase::paintEvent(QPaintEvent* event)
{
    QPixmap mark;
    if (!m_strNote.isEmpty()) {
        // The 1x name is rebuilt from instrument and note key and looked up in the map; a missing
        // key gives an empty path and so a null mark is passed on.
        mark = QPixmap(m_noteImages.value(QStringLiteral(":/") + m_strInstrument + QStringLiteral("_") + m_strNote
                                          + QStringLiteral(".png")));
        // Only a loaded mark is masked, and only in training.
        if (!mark.isNull() && m_bInTraining)
            mark = maskedPixmap(mark);
    }
    BoardParts::paint(this, m_boardPixmap, mark);
    QFrame::paintEvent(event);
}

void BoardBase::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Height follows width through the picture's aspect, e.g. width 600 at aspect 1.5 gives 400;
    // int() truncates any fraction.
    setFixedHeight(int(float(width()) / m_fAspect));
}

} // namespace QMMusic
