#pragma once

// What the source files of FileInput share with each other and with no one
// else: block sizes, the private folders, and the registry of inputs.
#include <QString>

namespace QMMultiMedia {

class FileInput;

namespace FileInputShared {

// Samples converted per round, so a large read needs no large scratch.
constexpr int ConvertBlock = 4096;
// Samples per round when frames are split into channels.
constexpr int FrameBlockSamples = 16384;

// Creates the folder (and its parents) when missing; the folders made here
// are readable by their owner only, since envelope and scratch files are
// read back without question.
bool makePrivateFolder(const QString& path);

// Every input enters the registry when it is made and leaves it when it dies.
void registerInput(FileInput* input);
void unregisterInput(FileInput* input);

} // namespace FileInputShared
} // namespace QMMultiMedia
