#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVector>

namespace QMMusic {

class ChordStandardView;
class ChordTabView;
class ChordPhotoView;

// The picture area of a chord-chart page: an options column with a play
// button and the instrument's picture, the chord chart above the
// tablature, and the photo, side by side. It hands every chord, sample list
// and instrument word to its three views and plays nothing itself.
class ChordView : public QFrame
{
    Q_OBJECT
public:
    explicit ChordView(QWidget* parent = nullptr);

    void setInstrument(const QString& word);
    void setChord(int index, const QVector<int>& fingering, const QString& name);
    void setSampleFiles(const QStringList& files);

signals:
    // The play button was clicked.
    void play();

private:
    ChordStandardView* m_standardView;
    ChordTabView* m_tabView;
    ChordPhotoView* m_photoView;
    QFrame* m_instrumentLabel;
    QString m_instrument;
};

} // namespace QMMusic
