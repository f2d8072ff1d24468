/*
 * Builds the e-mail pattern anew on each call, case-sensitive, in QRegExp's regular-expression
 * syntax.
 */
#include "MTools/EmailPattern.h"

namespace MTools {

QRegExp emailRegExp()
{
    return QRegExp(QStringLiteral(R"(([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_.-])+\.([a-zA-Z]{2,4}|[0-9]{1,3}))"),
                   Qt::CaseSensitive, QRegExp::RegExp);
}

} // namespace MTools
