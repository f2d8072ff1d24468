#pragma once

#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"

namespace QMMusic {

// The banjo adviser's four- and six-string engines: each is its plain
// engine under the banjo's own class name. The five-string engine is the
// banjo's own (BanjoChordsAdviser5).

class BanjoChordsAdviser4 : public FourStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BanjoChordsAdviser4(QObject* parent = nullptr)
        : FourStringsChordsAdviser(parent)
    {
    }
};

class BanjoChordsAdviser6 : public SixStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BanjoChordsAdviser6(QObject* parent = nullptr)
        : SixStringsChordsAdviser(parent)
    {
    }
};

} // namespace QMMusic
