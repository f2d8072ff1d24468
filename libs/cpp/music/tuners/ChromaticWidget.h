#pragma once

#include "music/tuners/ChromaticTunerView.h"

#include <QColor>
#include <QFrame>
#include <QPixmap>
#include <QStringList>

namespace QMMusic {

class ChromaticWidgetAccess;

// The tuner's gauge: a dial picture, a lamp picture chosen by the deviation,
// the note with its octave and the frequency. It shows what it was last told.
class ChromaticWidget : public QFrame, public ChromaticTunerView
{
    Q_OBJECT
    Q_INTERFACES(QMMusic::ChromaticTunerView)
public:
    explicit ChromaticWidget(QWidget* parent = nullptr);

    void showNote(const QString& note, int octave, float frequency, float deviation) override;
    void clearNote() override;

    double minFrequency = 27.5;
    double maxFrequency = 4186;
    // Open strings with octave ("E2"); a note among them shows green when in tune.
    QStringList stringNotes;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class ChromaticWidgetAccess;

    enum Picture { Background, InTune, Sharp5, Sharp4, Sharp3, Sharp2, Above, Flat5, Flat4, Flat3, Flat2, Below, PictureCount };

    const QPixmap& picture(Picture which);
    Picture indicator() const;

    QString m_note;
    int m_octave = -1;
    float m_frequency = -1;
    float m_deviation = -1;
    QPixmap m_pixmaps[PictureCount];
    bool m_clearing = false;
    // The pixel ratio the cached pictures were scaled for.
    qreal m_scaledRatio = 0;

    // What the last paint drew, for tests: the indicator's suffix ("0_0"),
    // empty for none, the note text's colour, invalid without text, and
    // the texts.
    QString m_paintedIndicator;
    QColor m_paintedNoteColour;
    QStringList m_paintedTexts;
};

} // namespace QMMusic
