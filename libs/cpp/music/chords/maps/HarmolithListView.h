#pragma once

#include <QListView>
#include <QPoint>
#include <QString>

namespace QMMusic {

class BaseChordsAdviser;
struct ChordDrag;

// The icon list of a chord map. A left-button drag exports the current
// fingering as the stored drag content says: the diagram under the chord's
// name as image data, or "Chord.mid" with the fingering's notes.
class HarmolithListView : public QListView
{
    Q_OBJECT
public:
    explicit HarmolithListView(QWidget* parent = nullptr);

    // Not owned; names a fingering's notes for the MIDI export.
    void setAdviser(BaseChordsAdviser* adviser) { m_adviser = adviser; }
    // Chooses the MIDI program.
    void setInstrument(const QString& word) { m_instrument = word; }

    // Builds the drag of the current item and runs it; nothing starts
    // without a current item, with a null picture, or for MIDI without an
    // adviser or notes or when the file cannot be written.
    void startChordDrag();

    // The drag startChordDrag would run: no data when none may start.
    ChordDrag buildChordDrag() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    BaseChordsAdviser* m_adviser = nullptr;
    QString m_instrument;
    QPoint m_dragStart;
};

} // namespace QMMusic
