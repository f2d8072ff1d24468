#pragma once

#include <QIcon>
#include <QString>

namespace QMWidgets {

// An icon that reads its picture file the first time it is drawn, measured
// or asked about. The toolkit's own file icon decodes the file as soon as it
// is made, which costs a menu that is not open yet its start-up time and
// memory.
QIcon lazyFileIcon(const QString& path);

} // namespace QMWidgets
