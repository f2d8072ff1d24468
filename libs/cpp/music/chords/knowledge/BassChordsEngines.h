#pragma once

#include "music/chords/knowledge/FiveStringsChordsAdviser.h"
#include "music/chords/knowledge/FourStringsChordsAdviser.h"
#include "music/chords/knowledge/SixStringsChordsAdviser.h"

namespace QMMusic {

// The bass adviser's engines, one per string count; each is its plain
// engine under the bass's own class name.

class BassChordsAdviser4 : public FourStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BassChordsAdviser4(QObject* parent = nullptr)
        : FourStringsChordsAdviser(parent)
    {
    }
};

class BassChordsAdviser5 : public FiveStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BassChordsAdviser5(QObject* parent = nullptr)
        : FiveStringsChordsAdviser(parent)
    {
    }
};

class BassChordsAdviser6 : public SixStringsChordsAdviser
{
    Q_OBJECT
public:
    explicit BassChordsAdviser6(QObject* parent = nullptr)
        : SixStringsChordsAdviser(parent)
    {
    }
};

} // namespace QMMusic
