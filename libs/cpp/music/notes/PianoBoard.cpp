#include "music/notes/PianoBoard.h"

#include "music/notes/TonespySettingsDialog.h"
#include "music/notes/tables/BoardFrame.h"
#include "music/notes/tables/NoteSpelling.h"
#include "music/notes/tables/PianoKeys.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "widgets/App.h"

#include <QMouseEvent>
#include <QPainter>

namespace QMMusic {

PianoBoard::PianoBoard(QWidget* parent)
    : QFrame(parent)
{
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_boardPixmap = QPixmap(QStringLiteral(":/Piano_0@2x.jpg"));
    // The key pictures serve every pixel ratio under their plain names.
    for (int n = 1; n <= PianoKeys::KeyCount; ++n) {
        const QString name = QStringLiteral(":/Piano_%1.png").arg(n);
        m_keyImages.insert(name, name);
    }
    m_fAspect = BoardFrame::aspect(m_boardPixmap.width(), m_boardPixmap.height());
}

QString PianoBoard::noteAt(int x, int y)
{
    if (width() <= 0 || height() <= 0)
        return QString();
    return PianoKeys::noteAt(double(x) * BoardFrame::Width / width(), double(y) * BoardFrame::Height / height());
}

void PianoBoard::slotSetNote(QString name, int sign)
{
    const int number = PianoKeys::keyNumber(name, sign);
    m_strKey = number > 0 ? QString::number(number) : QString();
    update();
}

void PianoBoard::mousePressEvent(QMouseEvent* event)
{
    const QString note = noteAt(qRound(event->localPos().x()), qRound(event->localPos().y()));
    if (note.isEmpty())
        return;
    const bool sharp = note.endsWith(QLatin1Char('#'));
    const QString name = note.left(2);
    slotSetNote(name, sharp ? 1 : 0);
    emit noteChanged(name, sharp ? 1 : 0);

    const QString key = name.left(1) + (sharp ? QStringLiteral("d") : QString()) + name.mid(1, 1);
    const QString path = NoteSpelling::samplePath(QMWidgets::App::instance()->resourcesPath(), QStringLiteral("piano"), key);
    QMMultiMedia::AudioPoolPlayer* player = QMMultiMedia::AudioPoolPlayer::instance();
    player->setVolume(TonespySettingsDialog::volume());
    player->play(path);
    emit noteFileChanged(path);
}

void PianoBoard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect whole(0, 0, width(), height());
    if (!m_boardPixmap.isNull())
        painter.drawPixmap(whole, m_boardPixmap);

    if (!m_strKey.isEmpty()) {
        // Loaded on every paint: only the name lookup is prepared.
        QPixmap mark(m_keyImages.value(QStringLiteral(":/Piano_%1.png").arg(m_strKey)));
        if (!mark.isNull()) {
            const qreal r = QMWidgets::App::devicePixelRatio();
            mark = mark.scaled(int(width() * r), int(height() * r), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter.drawPixmap(whole, mark);
        }
    }
    painter.end();
    QFrame::paintEvent(event);
}

void PianoBoard::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    setFixedHeight(int(float(width()) / m_fAspect));
}

} // namespace QMMusic
