/*
 * Draws a grand staff and a note head that follows the mouse. A mouse move stores the position and
 * schedules a repaint. paintEvent draws the lines and clefs, then calls drawNote, which asks
 * Staff::nameAt for the note at the mouse height, draws the head and sign, and announces the note
 * when its name changed. The current note is therefore set as a side effect of painting, which is
 * why mousePressEvent repaints at once before picking a sample. Clef and head pixmaps are cached
 * and rebuilt when their dirty flags are set by a resize or a clef change. m_notePositions maps
 * note names to heights for slotShowNote and notePoint.
 */
#include "music/notes/NotesWidget.h"

#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/NotePositions.h"
#include "music/notes/tables/NoteSpelling.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace QMMusic {

namespace {

// Checkable 37-pixel buttons. They are not grouped; checkOnly keeps one of the three checked.
QPushButton* makeSignButton(const char* objectName)
{
    auto* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(37, 37);
    button->setCheckable(true);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

// Gives an empty pixmap when the resource does not load or a side is not positive; callers check
// isNull before drawing. Because the aspect ratio is kept, the result can be smaller than the box
// on one side.
QPixmap scaledPicture(const QString& name, int width, int height)
{
    const QPixmap picture(name);
    if (picture.isNull() || width <= 0 || height <= 0)
        return QPixmap();
    return picture.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

NotesWidget::NotesWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("DecoratedNotesWidget"));
    // This start volume is replaced by the settings volume each time slotPlayCurrentNoteFile plays
    // a sample.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);

    m_pFlatButton = makeSignButton("FlatSignButton");
    m_pSharpButton = makeSignButton("SharpSignButton");
    m_pNaturalButton = makeSignButton("NaturalSignButton");
    // Natural starts checked, so buttonSign gives 0 until the user picks a sign.
    m_pNaturalButton->setChecked(true);
    connect(m_pFlatButton, &QPushButton::clicked, this, &NotesWidget::slotSetFlat);
    connect(m_pSharpButton, &QPushButton::clicked, this, &NotesWidget::slotSetSharp);
    connect(m_pNaturalButton, &QPushButton::clicked, this, &NotesWidget::slotSetNatural);

    // Without tracking, Qt sends move events only while a button is held, and the head would not
    // follow a hovering mouse.
    setMouseTracking(true);

    // Indexed by staff degree modulo 7 (0 do to 6 si); slotShowNote maps letters C to A onto
    // indexes 0 to 5 and gives index 6 to every other name.
    m_solfegeNames = {tr("do"), tr("re"), tr("mi"), tr("fa"), tr("sol"), tr("la"), tr("si")};

    m_pNoteLabel = new QLabel;
    m_pNoteLabel->setObjectName(QStringLiteral("NoteLabel"));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->setSpacing(2);
    buttons->addWidget(m_pNaturalButton);
    buttons->addWidget(m_pSharpButton);
    buttons->addWidget(m_pFlatButton);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addLayout(buttons);
    top->addStretch(1);
    top->addWidget(m_pNoteLabel);

    auto* box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addLayout(top);
    box->addStretch(1);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addLayout(box);
    layout->addStretch(1);
    setLayout(layout);
}

// Shift 7 moves every note one octave, seven staff positions. Clef 1 picks the octave position set
// and adds the "8" marks in paintEvent; the clef pixmaps are rebuilt on the next paint.
void NotesWidget::setOctaveClef()
{
    m_bClefPixmapsDirty = true;
    m_nOctaveShift = 7;
    m_nOctaveClef = 1;
    updateNotePositions();
}

void NotesWidget::setNormalClef()
{
    m_bClefPixmapsDirty = true;
    m_nOctaveShift = 0;
    m_nOctaveClef = 0;
    updateNotePositions();
}

void NotesWidget::updateNotePositions()
{
    // A word without a set leaves the map empty: stale heights of another
    // instrument or clef would put the head on the wrong note.
    m_notePositions.clear();
    // The heights depend on the current widget height, which is why resizeEvent calls this again.
    if (const NotePositions::Set* set = NotePositions::setFor(m_strInstrument, m_nOctaveClef))
        m_notePositions = NotePositions::positions(*set, height());
}

bool NotesWidget::isFlat() const
{
    return m_pFlatButton->isChecked();
}

bool NotesWidget::isSharp() const
{
    return m_pSharpButton->isChecked();
}

bool NotesWidget::isNatural() const
{
    return m_pNaturalButton->isChecked();
}

float NotesWidget::lineStep() const
{
    return Staff::lineStep(staffSettings(), height());
}

// A name missing from the map gives height 0; x is always 10.
QPoint NotesWidget::notePoint(const QString& note) const
{
    return QPoint(10, m_notePositions.value(note, 0));
}

QString NotesWidget::noteLabelText() const
{
    return m_pNoteLabel->text();
}

Staff::Settings NotesWidget::staffSettings() const
{
    Staff::Settings settings;
    settings.scale = m_fScale;
    settings.firstLine = m_nFirstLine;
    settings.lineCount = m_nLineCount;
    settings.lineOffset = m_nLineOffset;
    settings.octaveShift = m_nOctaveShift;
    return settings;
}

// If more than one button were checked, flat wins over sharp; with none checked the sign is 0.
int NotesWidget::buttonSign() const
{
    if (isFlat())
        return -1;
    if (isSharp())
        return 1;
    return 0;
}

// Works like radio buttons: clicking the checked button toggles it off, and its slot then checks
// it again, so one button stays on.
void NotesWidget::checkOnly(QPushButton* button)
{
    for (QPushButton* b : {m_pFlatButton, m_pSharpButton, m_pNaturalButton})
        b->setChecked(b == button);
}

void NotesWidget::slotSetFlat()
{
    checkOnly(m_pFlatButton);
}

void NotesWidget::slotSetSharp()
{
    checkOnly(m_pSharpButton);
}

void NotesWidget::slotSetNatural()
{
    checkOnly(m_pNaturalButton);
}

void NotesWidget::setNoteLabel(const QString& name, const QString& text, int sign)
{
    m_pNoteLabel->setText(Staff::labelHtml(name, text, sign));
}

// The sign comes from the buttons at the moment of naming, so the label and noteChanged carry the
// same sign.
void NotesWidget::announceNote(const QString& name, const QString& text)
{
    const int sign = buttonSign();
    setNoteLabel(name, text, sign);
    emit noteChanged(name, sign);
}

// The label gets only the syllable, for example "G4" gives index 4, "sol". The head moves only
// when the name is in the position map. The next paint then names the note at that height and
// announces it if it differs from the current note, this time with the octave number.
void NotesWidget::slotShowNote(QString name, int sign)
{
    static const char* const letters = "CDEFGA";
    QString syllable = m_solfegeNames.at(6);
    for (int i = 0; i < 6; ++i) {
        if (name.startsWith(QLatin1Char(letters[i]))) {
            syllable = m_solfegeNames.at(i);
            break;
        }
    }
    setNoteLabel(name, syllable, sign);
    // Picks the button through its slot, so checkOnly leaves exactly one checked and drawNote
    // draws the matching sign.
    if (sign == 0)
        slotSetNatural();
    else if (sign < 0)
        slotSetFlat();
    else
        slotSetSharp();

    const auto it = m_notePositions.constFind(name);
    if (it != m_notePositions.cend()) {
        m_nMouseX = 10;
        m_nMouseY = it.value();
        update();
    }
}

void NotesWidget::slotSetCurrentNoteFile(QString path)
{
    m_strCurrentNoteFile = path;
}

// The volume is read from the settings on every play, so a change applies to the next note.
void NotesWidget::slotPlayCurrentNoteFile()
{
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    player->setVolume(TonespySettingsDialog::volume());
    player->play(m_strCurrentNoteFile);
}

// Saves the note and sign and shows them again 100 ms later, so the note is placed with the
// positions in force after that delay rather than now.
void NotesWidget::slotOrientationChanged(Qt::ScreenOrientation)
{
    m_strSavedNote = m_strCurrentNote;
    m_nSavedSig = buttonSign();
    QTimer::singleShot(100, this, &NotesWidget::slotUpdateOnOrienationChanged);
}

void NotesWidget::slotUpdateOnOrienationChanged()
{
    slotShowNote(m_strSavedNote, m_nSavedSig);
}

void NotesWidget::mousePressEvent(QMouseEvent* event)
{
    // Clearing the name makes the repaint announce the note even when it is the same as before.
    // repaint, unlike update, paints before returning, so m_strCurrentNote is set when it is read
    // below.
    m_strCurrentNote.clear();
    m_nMouseX = qRound(event->localPos().x());
    m_nMouseY = qRound(event->localPos().y());
    repaint();
    // A press where no note can be named (high above the staff) plays
    // nothing: there is no sample to pick.
    if (m_strCurrentNote.isEmpty())
        return;
    // The sample is chosen from the named note and the sign buttons; the path is kept, so
    // slotPlayCurrentNoteFile can replay it.
    const QString key = NoteSpelling::keyFor(m_strCurrentNote, buttonSign());
    m_strCurrentNoteFile = NoteSpelling::samplePath(QMWidgets::App::instance()->resourcesPath(), m_strInstrument, key);
    slotPlayCurrentNoteFile();
}

void NotesWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
}

void NotesWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_nMouseX = qRound(event->localPos().x());
    m_nMouseY = qRound(event->localPos().y());
    QFrame::mouseMoveEvent(event);
    // update only schedules a paint, so a burst of moves is painted once with the last position.
    update();
}

void NotesWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
}

void NotesWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
}

void NotesWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    updateNotePositions();
    m_bClefPixmapsDirty = true;
    m_bNotePixmapDirty = true;

    // The head stays on the note it showed: the mouse height moves to the
    // middle of that note's band at the new size, so the repaint that
    // follows names the same note and announces nothing.
    const int degree = Staff::degreeOf(m_strCurrentNote);
    // There is nothing to keep when no note is named or no head has been placed, (0, 0) being the
    // no-head mark.
    if (degree < 0 || (m_nMouseX == 0 && m_nMouseY == 0))
        return;
    const Staff::Settings settings = staffSettings();
    const float s = Staff::lineStep(settings, height());
    // This also rejects a zero or NaN step, which would make the height below meaningless.
    if (!(s > 0))
        return;
    const int position = Staff::positionOf(degree, m_nOctaveShift);
    // For example, position 10 with step 8 and offset 0 gives (10 + 0.5) * 8 / 2 = 42, so y is 42.
    const float middle = (float(position) + 0.5f) * s / 2 - float(m_nLineOffset) * s;
    const int y = int(std::floor(middle));
    // The new height is used only if it names the same note again; otherwise the mouse height is
    // left as it was.
    if (Staff::nameAt(settings, height(), y).name == m_strCurrentNote)
        m_nMouseY = y;
}

void NotesWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const float s = lineStep();
    const float h = s * 1.2f;
    const int w = width();

    // Each line sits at (i - offset) * s. Indexes 10 to 14 are the treble staff and 16 to 20 the
    // bass staff, drawn full width unless that staff is hidden. Every other line, including 15
    // between the staves and the lines of a hidden staff, is a short ledger 2h wide at the centre.
    for (int i = m_nFirstLine; i <= m_nLineCount - 1; ++i) {
        const float y = float(i) * s - float(m_nLineOffset) * s;
        const bool treble = i >= 10 && i <= 14 && !m_bTrebleHidden;
        const bool bass = i >= 16 && i <= 20 && !m_bBassHidden;
        if (treble || bass)
            painter.drawLine(QPointF(0, y), QPointF(w, y));
        else
            painter.drawLine(QPointF(w / 2 + h, y), QPointF(w / 2 - h, y));
    }

    const int trebleTop = int(8 * s - float(m_nLineOffset) * s);
    const int trebleSide = int(8 * s);
    const int bassTop = int(16 * s - float(m_nLineOffset) * s);
    const int bassSide = int(4 * s);
    const qreal ratio = QMWidgets::App::devicePixelRatio();

    // Pixmaps are scaled by the device pixel ratio but drawn into logical rectangles, so one
    // logical pixel gets ratio device pixels of picture. A hidden staff's pixmap is not rebuilt.
    if (m_bClefPixmapsDirty) {
        if (!m_bTrebleHidden) {
            const int side = int(trebleSide * ratio);
            m_trebleClefPixmap = scaledPicture(QStringLiteral(":/violinkey.png"), side, side);
        }
        if (!m_bBassHidden) {
            const int side = int(bassSide * ratio);
            m_bassClefPixmap = scaledPicture(QStringLiteral(":/basskey.png"), side, side);
        }
        m_bClefPixmapsDirty = false;
    }

    if (!m_bTrebleHidden) {
        if (!m_trebleClefPixmap.isNull())
            painter.drawPixmap(QRect(0, trebleTop, trebleSide, trebleSide), m_trebleClefPixmap);
        // The octave clef writes an "8" under the clef at one fifth of its side; the mark is
        // skipped when that size rounds to 0 pixels, which would be an invalid font size.
        if (m_nOctaveClef == 1 && trebleSide / 5 > 0) {
            QFont font = this->font();
            font.setPixelSize(trebleSide / 5);
            painter.setFont(font);
            painter.drawText(QRect(0, int(trebleTop + 0.95f * trebleSide), w / 6, trebleSide / 5),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("8"));
        }
    }
    if (!m_bBassHidden) {
        if (!m_bassClefPixmap.isNull())
            painter.drawPixmap(QRect(0, bassTop, bassSide, bassSide), m_bassClefPixmap);
        // The bass mark is one third of the smaller bass side, placed just under that clef.
        if (m_nOctaveClef == 1 && bassSide / 3 > 0) {
            QFont font = this->font();
            font.setPixelSize(bassSide / 3);
            painter.setFont(font);
            painter.drawText(QRect(0, int(bassTop + 0.87f * bassSide), w / 6, bassSide / 3),
                             Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("8"));
        }
    }

    drawNote(&painter);
    painter.end();
    // The frame is drawn last, over the staff.
    QFrame::paintEvent(event);
}

void NotesWidget::drawNote(QPainter* painter)
{
    // (0, 0) is the no-head mark; it holds until the first mouse move, press or shown note.
    if (m_nMouseX == 0 && m_nMouseY == 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    // nameAt decides whether a head is shown, the top of its box, its degree and its name; heights
    // where no note is shown draw nothing.
    const Staff::Naming naming = Staff::nameAt(staffSettings(), height(), m_nMouseY);
    if (!naming.shown)
        return;

    const float s = lineStep();
    const float hw = s / 1.2f;
    const int cx = width() / 2;
    const int x0 = int(cx - hw);
    // The head is 2.2 half-widths wide and one line step high, and is centred on the widget's
    // middle.
    const int noteWidth = int(2.2f * hw);
    const int noteHeight = int(s);
    const qreal ratio = QMWidgets::App::devicePixelRatio();
    if (m_bNotePixmapDirty) {
        m_notePixmap = scaledPicture(QStringLiteral(":/note.png"), int(noteWidth * ratio), int(noteHeight * ratio));
        m_bNotePixmapDirty = false;
    }
    if (!m_notePixmap.isNull())
        painter->drawPixmap(QRect(x0, int(naming.boxTop), noteWidth, noteHeight), m_notePixmap);

    const int sign = buttonSign();
    // The sign is drawn left of the head, 2.5 half-widths from the centre, at 1.5 steps high. It
    // is skipped when that rounds to 0 pixels.
    if (sign != 0 && int(1.5f * s) > 0) {
        QFont font = this->font();
        font.setPixelSize(int(1.5f * s));
        painter->setFont(font);
        painter->drawText(QPoint(int(cx - hw - 1.5f * hw), int(naming.boxTop + s)),
                          sign < 0 ? QStringLiteral("\u266D") : QStringLiteral("#"));
    }

    // A head can be shown with no degree; then nothing is named or announced.
    if (naming.degree < 0)
        return;
    if (naming.name != m_strCurrentNote) {
        m_strCurrentNote = naming.name;
        // The text is the syllable and the octave: for example degree 30 gives 30 % 7 = 2, "mi",
        // and 30 / 7 = 4, so "mi4".
        announceNote(naming.name, m_solfegeNames.at(naming.degree % 7) + QString::number(naming.degree / 7));
    }
}

} // namespace QMMusic
