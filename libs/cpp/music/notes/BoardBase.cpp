#include "music/notes/BoardBase.h"

#include "music/notes/TonespySettingsDialog.h"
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

BoardBase::BoardBase(const QString& instrument, QWidget* parent)
    : QFrame(parent)
    , m_strInstrument(instrument)
{
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);

    m_boardPixmap = QPixmap(QStringLiteral(":/") + m_strInstrument + QStringLiteral("_0@2x.jpg"));
    buildNoteImageMap();
    m_fAspect = BoardFrame::aspect(m_boardPixmap.width(), m_boardPixmap.height());

    QPushButton* findNoteButton = makeModeButton(tr("Find Note"), "DualButtonLeft");
    m_pTrainingButton = makeModeButton(tr("Training"), "DualButtonRight");
    findNoteButton->setChecked(true);
    connect(m_pTrainingButton, &QPushButton::clicked, this, &BoardBase::traningSelected);
    connect(findNoteButton, &QPushButton::clicked, this, &BoardBase::findNoteSelected);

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

void BoardBase::selectTrainingButton()
{
    m_pTrainingButton->setChecked(true);
}

void BoardBase::buildNoteImageMap()
{
    const QString prefix = QStringLiteral(":/") + m_strInstrument + QStringLiteral("_");
    for (const QString& key : qAsConst(m_noteList))
        m_noteImages.insert(prefix + key + QStringLiteral(".png"), prefix + key + QStringLiteral("@2x.png"));
}

void BoardBase::slotSetNote(QString name, int sign)
{
    m_strNote = NoteSpelling::keyFor(name, sign);
    update();
}

void BoardBase::slotSetInTraining(bool inTraining)
{
    m_bInTraining = inTraining;
}

void BoardBase::slotNextNote()
{
    const TrainingRange* range = nullptr;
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
        const BoardFrame::Position drawn = BoardFrame::drawPosition(m_points, min, max, BoardFrame::trainingRandom());
        found = drawn.isValid();
        point = drawn.point;
    } else if (m_points.value(1).size() > 0) {
        found = true;
        point = m_points.value(1).at(0);
    }
    if (!found) {
        reportNote(QString());
        return;
    }

    const QPoint marked = BoardFrame::toWidget(point, width(), height());
    m_nMarkedX = marked.x();
    m_nMarkedY = marked.y();
    reportNote(noteAt(m_nMarkedX, m_nMarkedY));
}

void BoardBase::reportNote(const QString& note)
{
    const int sign = note.endsWith(QLatin1Char('#')) ? 1 : 0;
    const QString name = note.left(2);
    slotSetNote(name, sign);
    emit noteChanged(name, sign);
}

bool BoardBase::isNearPoint(const int& x, const int& y, const QPoint& p)
{
    return BoardFrame::isNearPoint(x, y, p);
}

QPixmap BoardBase::maskedPixmap(const QPixmap& pixmap)
{
    return MarkMask::maskedToBand(pixmap, m_nMarkedX, width(), QMWidgets::App::devicePixelRatio());
}

void BoardBase::mousePressEvent(QMouseEvent* event)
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
    const QString path = NoteSpelling::samplePath(QMWidgets::App::instance()->resourcesPath(), m_strInstrument, key);
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    player->setVolume(TonespySettingsDialog::volume());
    player->play(path);
    emit noteFileChanged(path);
}

void BoardBase::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect whole(0, 0, width(), height());
    if (!m_boardPixmap.isNull())
        painter.drawPixmap(whole, m_boardPixmap);

    if (!m_strNote.isEmpty()) {
        const QString name = QStringLiteral(":/") + m_strInstrument + QStringLiteral("_") + m_strNote + QStringLiteral(".png");
        QPixmap mark(m_noteImages.value(name));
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

void BoardBase::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    setFixedHeight(int(float(width()) / m_fAspect));
}

} // namespace QMMusic
