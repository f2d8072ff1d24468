#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QString>

namespace QMMusic {

// The 88-key keyboard of the piano's note-finding page. A click on a key
// names its note, marks the key, plays its sample and reports the note; a
// note set from outside marks its key. The keyboard knows no training.
class PianoBoard : public QFrame
{
    Q_OBJECT
public:
    explicit PianoBoard(QWidget* parent = nullptr);

    // The note of the key under a widget point: "C4", "C4#" for a black
    // key, empty for none.
    QString noteAt(int x, int y);

    // The number of the marked key in decimal ("40"), empty for none.
    QString currentKey() const { return m_strKey; }

signals:
    void noteChanged(QString note, int sign);
    void noteFileChanged(QString path);

public slots:
    // Marks the key of the note; a note the keyboard lacks clears the mark.
    void slotSetNote(QString name, int sign);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_strKey;
    QPixmap m_boardPixmap;
    float m_fAspect = 1.0f;
    QMap<QString, QString> m_keyImages;
};

} // namespace QMMusic
