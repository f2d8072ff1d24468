#pragma once

// Tests swap the way the encoder test starts its detached process.
#include <QStringList>

namespace QMMultiMedia {
namespace detail {

using DetachedLauncher = bool (*)(const QString& program, const QStringList& arguments);

// Sets the launcher; null restores QProcess::startDetached.
void setDetachedLauncher(DetachedLauncher launcher);

} // namespace detail
} // namespace QMMultiMedia
