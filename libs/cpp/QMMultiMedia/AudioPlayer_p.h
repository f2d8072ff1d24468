#pragma once

namespace QMMultiMedia {

// Test hook: deletes the process-wide looped player (which saves its
// settings), so that the next instance() builds a new one.
void destroyAudioPlayerInstance();

// The shortest time between two restarts of a looped sound, in ms.
constexpr int kMinLoopPeriodMs = 100;

} // namespace QMMultiMedia
