#pragma once

#include <QRegExp>

namespace MTools {

// What the e-mail input fields accept (tested with exactMatch): letters,
// digits, "_", "-" and "." on both sides of the "@", then a dot and an
// ending of 2 to 4 letters or 1 to 3 digits.
QRegExp emailRegExp();

} // namespace MTools
