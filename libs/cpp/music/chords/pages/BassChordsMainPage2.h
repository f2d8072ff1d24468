#pragma once

#include "music/chords/views/ChordsMainPage.h"

#include <QStringList>
#include <QVector>

namespace QMMusic {

// The chord chart of the four-string bass, voiced on frets 5 to 12 with the
// bass samples: its sample files and its 132 chords on the chords main page,
// shown from chord 0 ("A") on.
class BassChordsMainPage2 : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BassChordsMainPage2(QWidget* parent = nullptr);
    ~BassChordsMainPage2() override;

    // Gives the page its shop and the shop's links in the More menu.
    void installShop() override;
    void fillChordsTable() override;

private:
    // One chord: its index, then one value per string.
    void addChord(QVector<int> record);

    QStringList m_sampleFiles; // full paths, in member order
};

} // namespace QMMusic
