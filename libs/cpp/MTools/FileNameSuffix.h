#pragma once

#include <QFileInfo>
#include <QString>

namespace MTools {

// The file name without its folders and without its last suffix:
// "archive.tar.gz" gives "archive.tar", ".profile" the empty text.
QString fileNameWithoutSuffix(const QFileInfo& file);

} // namespace MTools
