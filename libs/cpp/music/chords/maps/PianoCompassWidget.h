#pragma once

#include <QStringList>
#include <QWidget>

class QVBoxLayout;

namespace QMMusic {

class PianoChordsAdviser;
class PianoCompassBass;
class PianoCompassKeyboard;
class PianoCompassViolin;

// The piano compass: a play button, the treble and bass cards side by side
// and the keyboard under them, on a lacquer skin. Every chord goes to all
// three pictures; a click on the button or on a picture is clicked().
class PianoCompassWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PianoCompassWidget(QWidget* parent = nullptr);

    // Keyboard first, then the treble card, then the bass card.
    void setNotes(const QStringList& notes, const QString& name);
    // Not owned; handed to the three pictures for their MIDI drags.
    void setAdviser(PianoChordsAdviser* adviser);
    int shortSide() const { return qMin(width(), height()); }

    PianoCompassKeyboard* keyboard() const { return m_keyboard; }
    PianoCompassViolin* violinPage() const { return m_violinPage; }
    PianoCompassBass* bassPage() const { return m_bassPage; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PianoCompassKeyboard* m_keyboard;
    PianoCompassViolin* m_violinPage;
    PianoCompassBass* m_bassPage;
    QVBoxLayout* m_mainLayout;
};

} // namespace QMMusic
