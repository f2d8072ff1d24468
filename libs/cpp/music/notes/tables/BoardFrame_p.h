#pragma once

// For tests: reseeds the training draws' generator, so a run of draws is
// the same every time.

#include <QtGlobal>

namespace QMMusic {
namespace BoardFrame {

void setTrainingSeed(quint32 seed);

} // namespace BoardFrame
} // namespace QMMusic
