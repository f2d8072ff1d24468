#pragma once

#include <QFrame>
#include <QString>

namespace QMMusic {

class NotesWidget;
class NotesTrainerWidget;

// The panel above the instrument picture: the staff in Find Note mode, the
// notes trainer in Training mode, one at a time. A finder frame sets the
// staff up, connects it to the board and switches the mode through it.
class DecoratedNotesWidget : public QFrame
{
    Q_OBJECT
public:
    explicit DecoratedNotesWidget(QWidget* parent = nullptr);

    // Staff settings, stored into the staff without a repaint.
    void setStaffScale(const float& scale);
    void setFirstLine(const int& line);
    void setLineCount(const int& count);
    void setLineOffset(const int& offset);
    void setBassStaffHidden(bool hidden);
    void setTrebleStaffHidden(bool hidden);
    void setInstrument(const QString& instrument);
    // The clef, with the note heights rebuilt; the caller repaints.
    void setOctaveClef();
    void setNormalClef();

    NotesWidget* staff() const { return m_pNotesWidget; }
    NotesTrainerWidget* trainer() const { return m_pTrainerWidget; }
    bool isTrainingRunning() const;

signals:
    void noteChanged(QString note, int sign);
    void needNextNote();
    void trainingStarted(bool started);

public slots:
    void slotShowNote(QString name, int sign);
    void slotSetTraningMode();
    void slotSetFindNoteMode();
    void slotSetCurrentNoteFile(QString path);

private:
    NotesWidget* m_pNotesWidget = nullptr;
    NotesTrainerWidget* m_pTrainerWidget = nullptr;
};

} // namespace QMMusic
