#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QPainter;

namespace QMMusic {

struct ChordDrag;
class ChordViewAccess;

// The common part of the three chord drawings: the chord (index, name,
// fingering), the instrument word, the note names of the chord's samples,
// a white background, and the left-button gesture that drags the chord
// out as a picture or a MIDI file.
//
// A fingering has one entry per string (entry 0 is drawn on the bottom
// line): a fret above 0, 0 for an open string, a negative value for a muted
// one; frets of "bass2" start at 5. For "piano" it has 24 entries, the keys
// of two octaves upward from a C, 0 meaning pressed.
class ChordBaseView : public QWidget
{
    Q_OBJECT
public:
    explicit ChordBaseView(QWidget* parent = nullptr);

    void setChord(int index, const QVector<int>& fingering, const QString& name);
    void setInstrument(const QString& word);
    // One note name per file, "C#4" from "bass_440_Cd4.mp3"; an empty file
    // name (a muted string) gives an empty note name.
    void setSampleFiles(const QStringList& files);

    // Twelve characters, C to B: "0" for a key pressed in either octave,
    // "X" otherwise. Entries the fingering lacks count as not pressed.
    QString pianoPattern() const;
    bool rootIsFlat() const;
    bool rootIsBSharpOrESharp() const;

    int chordIndex() const { return m_chordIndex; }
    QString chordName() const { return m_chordName; }
    QVector<int> fingering() const { return m_fingering; }
    QString instrument() const { return m_instrument; }
    QStringList noteNames() const { return m_noteNames; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // Draws the chord's title centred at the top, in the font size of the
    // charts, with the pen the charts go on with.
    void drawTitle(QPainter* painter) const;
    // The title over a light box, for the key pictures.
    void drawBoxedTitle(QPainter* painter) const;
    // Draws a picture scaled to the view at the screen's pixel ratio,
    // keeping its aspect ratio, centred.
    void drawFitted(QPainter* painter, const QImage& picture) const;

    QPoint m_dragStartPosition;
    int m_chordIndex = 0;
    QString m_chordName;
    QVector<int> m_fingering;
    QString m_instrument;
    QStringList m_noteNames;

private:
    friend class ChordViewAccess;
    // Exports the chord as the settings choose, then runs the drag.
    void startDrag();
    // The drag's data and picture; no data when no drag may start.
    ChordDrag buildDrag();
    ChordDrag buildPictureDrag();
    ChordDrag buildMidiDrag();
};

} // namespace QMMusic
