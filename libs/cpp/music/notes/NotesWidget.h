#pragma once

#include "music/notes/tables/StaffGeometry.h"

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QString>
#include <QVector>

class QLabel;
class QPushButton;
class QPainter;

namespace QMMusic {

// The music staff of a note-finding page: a grand staff laid out by the
// instrument, with one note head that follows the mouse. The head snaps to
// the staff position at or above the mouse; that note is named in the label
// and reported by noteChanged, and a click plays its sample. The three
// accidental buttons choose the sign drawn beside the head, reported with
// the note and used to pick the sample. slotShowNote puts a note found
// elsewhere onto the staff.
class NotesWidget : public QFrame
{
    Q_OBJECT
public:
    explicit NotesWidget(QWidget* parent = nullptr);

    // Staff settings: plain stores, the caller repaints.
    void setStaffScale(const float& scale) { m_fScale = scale; }
    void setFirstLine(const int& line) { m_nFirstLine = line; }
    // Below 1 counts as 1: the line step divides by it.
    void setLineCount(const int& count) { m_nLineCount = count < 1 ? 1 : count; }
    void setLineOffset(const int& offset) { m_nLineOffset = offset; }
    void setBassStaffHidden(bool hidden) { m_bBassHidden = hidden; }
    void setTrebleStaffHidden(bool hidden) { m_bTrebleHidden = hidden; }
    void setInstrument(const QString& instrument) { m_strInstrument = instrument; }
    void setOctaveShift(int shift) { m_nOctaveShift = shift; }

    // The clefs: the octave clef reads every note an octave lower (shift 7).
    // Both rebuild the note positions; the caller repaints.
    void setOctaveClef();
    void setNormalClef();
    // Fills the note heights for the instrument word and clef at the
    // current widget height.
    void updateNotePositions();

    bool isFlat() const;
    bool isSharp() const;
    bool isNatural() const;
    int lineCount() const { return m_nLineCount; }
    int middleCPosition() const { return Staff::MiddleCPosition - m_nOctaveShift; }
    float lineStep() const;
    float noteHalfWidth() const { return lineStep() / 1.2f; }
    float ledgerHalfLength() const { return lineStep() * 1.2f; }
    QPoint notePoint(const QString& note) const;
    QString currentNote() const { return m_strCurrentNote; }
    QString currentNoteFile() const { return m_strCurrentNoteFile; }
    QString noteLabelText() const;
    // The layout set by the setters and the clef.
    Staff::Settings staffSettings() const;
    bool isBassStaffHidden() const { return m_bBassHidden; }
    bool isTrebleStaffHidden() const { return m_bTrebleHidden; }
    QString instrument() const { return m_strInstrument; }

signals:
    void noteChanged(QString note, int sign);

public slots:
    void slotShowNote(QString name, int sign);
    void slotSetCurrentNoteFile(QString path);
    void slotSetFlat();
    void slotSetSharp();
    void slotSetNatural();
    void slotPlayCurrentNoteFile();
    void slotOrientationChanged(Qt::ScreenOrientation orientation);
    void slotUpdateOnOrienationChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int buttonSign() const;
    void setNoteLabel(const QString& name, const QString& text, int sign);
    void announceNote(const QString& name, const QString& text);
    void drawNote(QPainter* painter);
    void checkOnly(QPushButton* button);

    int m_nOctaveClef = 0;
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    QVector<QString> m_solfegeNames;
    QString m_strCurrentNote;
    QLabel* m_pNoteLabel = nullptr;
    QPushButton* m_pFlatButton = nullptr;
    QPushButton* m_pSharpButton = nullptr;
    QPushButton* m_pNaturalButton = nullptr;
    QPixmap m_notePixmap;
    QMap<QString, int> m_notePositions;
    QString m_strInstrument;
    float m_fScale = 1.0f;
    int m_nFirstLine = 0;
    int m_nLineCount = 27;
    int m_nLineOffset = 0;
    QPixmap m_trebleClefPixmap;
    QPixmap m_bassClefPixmap;
    bool m_bClefPixmapsDirty = true;
    bool m_bNotePixmapDirty = true;
    bool m_bBassHidden = false;
    bool m_bTrebleHidden = false;
    int m_nOctaveShift = 0;
    QString m_strCurrentNoteFile;
    QString m_strSavedNote;
    int m_nSavedSig = 0;
};

} // namespace QMMusic
