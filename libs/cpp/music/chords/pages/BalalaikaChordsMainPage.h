#pragma once

#include "music/chords/views/ChordsMainPage.h"

#include <QStringList>
#include <QVector>

namespace QMMusic {

// The chord chart of the balalaika, E4 E4 A4: its sample files and its 132
// chords on the chords main page, shown from chord 0 ("A") on.
class BalalaikaChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BalalaikaChordsMainPage(QWidget* parent = nullptr);
    ~BalalaikaChordsMainPage() override;

    // Gives the page its shop and the shop's links in the More menu.
    void installShop() override;
    void fillChordsTable() override;

private:
    // One chord: its index, then one value per string.
    void addChord(QVector<int> record);

    QStringList m_sampleFiles; // full paths, in member order
};

} // namespace QMMusic
