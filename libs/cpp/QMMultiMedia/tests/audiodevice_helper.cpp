// Started by tst_audiooutput: prints the realm and the name of the output
// the clip mixer falls back to when it cannot reach the sound server itself.
// It leaves without the toolkit's audio teardown: the toolkit lets its
// sound server connection go without taking that connection's own lock,
// while its thread may still be answering a server event, and on a busy
// server that aborts a process now and then as it exits.
#include "QMMultiMedia/ClipMixer_p.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QAudioDeviceInfo device = QMMultiMedia::ClipMixer::outputDevice();
    std::printf("%s\n%s\n", qPrintable(device.realm()), qPrintable(device.deviceName()));
    std::fflush(stdout);
    std::_Exit(0);
}
