// Every file input that exists, in order of construction.
#include "QMMultiMedia/_KelAudio/Common/FileInput.h"

#include "QMMultiMedia/_KelAudio/Common/FileInputShared.h"

#include <QList>

namespace QMMultiMedia {

namespace {

QList<FileInput*>& registry()
{
    static QList<FileInput*> inputs;
    return inputs;
}

} // namespace

const QList<FileInput*>& FileInput::openInputs()
{
    return registry();
}

namespace FileInputShared {

void registerInput(FileInput* input)
{
    registry().append(input);
}

void unregisterInput(FileInput* input)
{
    registry().removeAll(input);
}

} // namespace FileInputShared

} // namespace QMMultiMedia
