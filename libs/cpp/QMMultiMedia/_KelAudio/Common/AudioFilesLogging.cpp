/*
 * Defines the audio-file logging category that the header declares.
 */
#include "QMMultiMedia/_KelAudio/Common/AudioFilesLogging.h"

namespace QMMultiMedia {

Q_LOGGING_CATEGORY(lcAudioFiles, "tempovisor.audiofiles")

} // namespace QMMultiMedia
