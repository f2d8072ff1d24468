/*
 * Cuts the file name at its last dot, and uses QFileInfo's base name when the name has no dot.
 */
#include "MTools/FileNameSuffix.h"

namespace MTools {

QString fileNameWithoutSuffix(const QFileInfo& file)
{
    const QString name = file.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? file.baseName() : name.left(dot);
}

} // namespace MTools
