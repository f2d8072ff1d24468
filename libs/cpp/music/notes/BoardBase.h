#pragma once

#include "music/notes/tables/BoardFrame.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

class QPushButton;

namespace QMMusic {

// The instrument picture of a note-finding page, with the "Find Note" and
// "Training" buttons on it. In Find Note mode a click names the note under
// the pointer, marks it, plays its sample and reports it; in training the
// board marks a random position within the stored fret range, reports its
// note and ignores clicks. A derived board supplies its tables (written in
// the 800 x 194 reference frame) through initNoteTables and its hit test
// through noteAt; its constructor runs initNoteTables and then
// buildNoteImageMap.
class BoardBase : public QFrame
{
    Q_OBJECT
public:
    BoardBase(const QString& instrument, QWidget* parent = nullptr);

    // Checks the "Training" button without emitting anything.
    void selectTrainingButton();
    // Maps every mark picture of the note list to its double-size variant.
    void buildNoteImageMap();
    bool isInTraining() const { return m_bInTraining; }

    // The picture key of the mark shown ("Cd4"), empty for none.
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
    virtual bool isNearPoint(const int& x, const int& y, const QPoint& p);
    // The mark picture with everything outside the band of the marked
    // point cleared.
    virtual QPixmap maskedPixmap(const QPixmap& pixmap);
    virtual void initNoteTables() = 0;
    // The note under a widget point: "C4", "C4#" for a sharp, empty for none.
    virtual QString noteAt(int x, int y) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Filled by initNoteTables: string index to its positions (fret order)
    // and the picture keys of every note the board can mark.
    BoardFrame::PointMap m_points;
    QList<QString> m_noteList;

private:
    void reportNote(const QString& note);

    QString m_strNote;
    QPixmap m_boardPixmap;
    float m_fAspect = 1.0f;
    QMap<QString, QString> m_noteImages;
    QPushButton* m_pTrainingButton = nullptr;
    bool m_bInTraining = false;
    QString m_strInstrument;
    int m_nMarkedX = 0;
    int m_nMarkedY = 0;
};

} // namespace QMMusic
