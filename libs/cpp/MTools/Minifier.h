#pragma once

#include <QString>

namespace MTools {

// JavaScript with comments and needless white space removed, by the JSMin
// rules. Works on UTF-16 code units; every unit above 126 counts as part of
// a name. Input that ends inside a comment, a string or a regular
// expression ends the output there. A leading byte-order mark is dropped.
QString minifyJavaScript(const QString& source);

} // namespace MTools
