#pragma once

#include "music/chords/views/ChordsMainPage.h"

#include <QStringList>
#include <QVector>

namespace QMMusic {

// The chord chart of the five-string banjo in open G, short string first: its
// sample files and its 132 chords on the chords main page, shown from chord 0
// ("A") on.
class BanjoChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BanjoChordsMainPage(QWidget* parent = nullptr);
    ~BanjoChordsMainPage() override;

    // Gives the page its shop and the shop's links in the More menu.
    void installShop() override;
    void fillChordsTable() override;

private:
    // One chord: its index, then one value per string.
    void addChord(QVector<int> record);

    QStringList m_sampleFiles; // full paths, in member order
};

} // namespace QMMusic
