#pragma once

#include <QString>
#include <QTime>

#include <functional>

namespace QMMultiMedia {

// Test hook: where PlayListModel takes a file's duration from; an empty
// function restores PlayListModel::fileDuration.
void setDurationSourceForTest(std::function<QTime(const QString&)> source);

} // namespace QMMultiMedia
