#include "music/notes/GuitarBoard.h"
#include "music/notes/GuitarBoard_p.h"

#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/GuitarTables.h"
#include "music/notes/tables/MarkMask.h"
#include "music/notes/tables/NoteSpelling.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace QMMusic {

namespace {

struct FixedDraw
{
    bool set = false;
    int string = 0;
    int fret = 0;
};

FixedDraw& nextDraw()
{
    static FixedDraw fixed;
    return fixed;
}

QPushButton* makeModeButton(const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text);
    button->setFlat(true);
    button->setCheckable(true);
    button->setMinimumSize(96, 32);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

namespace Detail {

void setNextGuitarDraw(int string, int fret)
{
    nextDraw() = {true, string, fret};
}

} // namespace Detail

GuitarBoard::GuitarBoard(QWidget* parent)
    : QFrame(parent)
{
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_boardPixmap = QPixmap(QStringLiteral(":/Guitar_0@2x.jpg"));
    for (const QString& key : GuitarTables::noteKeys())
        m_noteImages.insert(QStringLiteral(":/Guitar_%1.png").arg(key), QStringLiteral(":/Guitar_") + key + QStringLiteral("@2x.png"));
    m_points = GuitarTables::pointMap();
    m_fAspect = BoardFrame::aspect(m_boardPixmap.width(), m_boardPixmap.height());

    QPushButton* findNoteButton = makeModeButton(tr("Find Note"), "DualButtonLeft");
    m_pTrainingButton = makeModeButton(tr("Training"), "DualButtonRight");
    findNoteButton->setChecked(true);
    connect(m_pTrainingButton, &QPushButton::clicked, this, &GuitarBoard::traningSelected);
    connect(findNoteButton, &QPushButton::clicked, this, &GuitarBoard::findNoteSelected);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(m_pTrainingButton);
    group->addButton(findNoteButton);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(findNoteButton);
    row->addWidget(m_pTrainingButton);
    row->addStretch(1);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addLayout(row);
    layout->addStretch(1);
    setLayout(layout);
}

QString GuitarBoard::noteAt(int x, int y)
{
    if (width() <= 0 || height() <= 0)
        return QString();
    return GuitarTables::noteAt(BoardFrame::toReference(QPoint(x, y), width(), height()));
}

bool GuitarBoard::isNearPoint(const int& x, const int& y, const QPoint& p)
{
    return BoardFrame::isNearPoint(x, y, p);
}

QPixmap GuitarBoard::maskedPixmap(const QPixmap& pixmap)
{
    return MarkMask::maskedToBand(pixmap, m_nMarkedX, width(), QMWidgets::App::devicePixelRatio());
}

void GuitarBoard::selectTrainingButton()
{
    m_pTrainingButton->setChecked(true);
}

void GuitarBoard::slotSetNote(QString name, int sign)
{
    m_strNote = NoteSpelling::keyFor(name, sign);
    update();
}

void GuitarBoard::slotSetInTraining(bool inTraining)
{
    m_bInTraining = inTraining;
}

void GuitarBoard::slotNextNote()
{
    BoardFrame::Position drawn;
    FixedDraw& fixed = nextDraw();
    if (fixed.set && fixed.string >= 0 && fixed.string < GuitarTables::StringCount && fixed.fret >= 0
        && fixed.fret <= GuitarTables::LastFret) {
        drawn.string = fixed.string;
        drawn.fret = fixed.fret;
        drawn.point = m_points.value(fixed.string).at(fixed.fret);
    } else {
        drawn = GuitarTables::drawPosition(TonespySettingsDialog::minGuitarRange(),
                                           TonespySettingsDialog::maxGuitarRange(), BoardFrame::trainingRandom());
    }
    fixed.set = false;

    const QPoint marked = BoardFrame::toWidget(drawn.point, width(), height());
    m_nMarkedX = marked.x();
    m_nMarkedY = marked.y();
    const QString note = noteAt(m_nMarkedX, m_nMarkedY);
    const int sign = note.endsWith(QLatin1Char('#')) ? 1 : 0;
    const QString name = note.left(2);
    slotSetNote(name, sign);
    emit noteChanged(name, sign);
}

void GuitarBoard::mousePressEvent(QMouseEvent* event)
{
    if (m_bInTraining) {
        QFrame::mousePressEvent(event);
        return;
    }
    const QString note = noteAt(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (note.isEmpty())
        return;
    const bool sharp = note.endsWith(QLatin1Char('#'));
    const QString name = note.left(2);
    slotSetNote(name, sharp ? 1 : 0);
    emit noteChanged(name, sharp ? 1 : 0);

    const QString key = name.left(1) + (sharp ? QStringLiteral("d") : QString()) + name.mid(1, 1);
    const QString path = NoteSpelling::samplePath(QMWidgets::App::instance()->resourcesPath(), QStringLiteral("guitar"), key);
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    player->setVolume(TonespySettingsDialog::volume());
    player->play(path);
    emit noteFileChanged(path);
}

void GuitarBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect whole(0, 0, width(), height());
    if (!m_boardPixmap.isNull())
        painter.drawPixmap(whole, m_boardPixmap);

    if (!m_strNote.isEmpty()) {
        QPixmap mark(m_noteImages.value(QStringLiteral(":/Guitar_%1.png").arg(m_strNote)));
        if (!mark.isNull()) {
            if (m_bInTraining)
                mark = maskedPixmap(mark);
            const qreal r = QMWidgets::App::devicePixelRatio();
            mark = mark.scaled(int(width() * r), int(height() * r), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(whole, mark);
        }
    }
    painter.end();
    QFrame::paintEvent(event);
}

void GuitarBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    setFixedHeight(int(float(width()) / m_fAspect));
}

} // namespace QMMusic
