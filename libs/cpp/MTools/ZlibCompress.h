#pragma once

#include <QByteArray>

namespace MTools {

// A raw zlib stream (header 78 DA, best compression) without the toolkit's
// 4-byte length prefix; empty for empty input.
QByteArray zlibCompress(const QByteArray& data);

} // namespace MTools
