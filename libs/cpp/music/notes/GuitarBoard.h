#pragma once

#include "music/notes/tables/BoardFrame.h"

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QString>

class QPushButton;

namespace QMMusic {

// The six-string fretboard of the guitar's note-finding page, with the
// "Find Note" and "Training" buttons on it. It behaves as the other
// string boards: a click names, marks and plays the note under the
// pointer; in training it marks a random position within the stored guitar
// range, masked to that spot, and ignores clicks. A training draw picks
// the fret first and then any of the six strings.
class GuitarBoard : public QFrame
{
    Q_OBJECT
public:
    explicit GuitarBoard(QWidget* parent = nullptr);

    // The note under a widget point: "C4", "C4#" for a sharp, empty for none.
    QString noteAt(int x, int y);
    bool isNearPoint(const int& x, const int& y, const QPoint& p);
    // The mark picture with everything outside the band of the marked
    // point cleared.
    QPixmap maskedPixmap(const QPixmap& pixmap);
    // Checks the "Training" button without emitting anything.
    void selectTrainingButton();
    bool isInTraining() const { return m_bInTraining; }

    // The picture key of the mark shown ("Fd2"), empty for none.
    QString currentNoteKey() const { return m_strNote; }
    QPoint markedPoint() const { return QPoint(m_nMarkedX, m_nMarkedY); }

signals:
    void noteChanged(QString note, int sign);
    void traningSelected();
    void findNoteSelected();
    void noteFileChanged(QString path);

public slots:
    void slotSetNote(QString name, int sign);
    void slotNextNote();
    void slotSetInTraining(bool inTraining);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_strNote;
    QPixmap m_boardPixmap;
    float m_fAspect = 1.0f;
    QMap<QString, QString> m_noteImages;
    QPushButton* m_pTrainingButton = nullptr;
    bool m_bInTraining = false;
    BoardFrame::PointMap m_points;
    int m_nMarkedX = 0;
    int m_nMarkedY = 0;
};

} // namespace QMMusic
