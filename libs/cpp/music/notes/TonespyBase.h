#pragma once

#include <QFrame>

namespace QMWidgets {
class Label;
}

namespace QMMusic {

// The finder frame of a note-finding page: it holds the instrument's board,
// its decorated staff and two decoration pictures. A derived frame lays the
// staff out for each clef and plays its instrument's test sample.
class TonespyBase : public QFrame
{
    Q_OBJECT
public:
    explicit TonespyBase(QWidget* parent = nullptr);

    // The staff laid out for the normal or the octave clef; frames whose
    // staff does not change with the clef keep these empty.
    virtual void applyNormalClef();
    virtual void applyOctaveClef();
    virtual void playTestNote() = 0;

protected:
    QMWidgets::Label* m_pRightLabel = nullptr;
    QMWidgets::Label* m_pLeftLabel = nullptr;
};

} // namespace QMMusic
