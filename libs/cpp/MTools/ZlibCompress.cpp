#include "MTools/ZlibCompress.h"

namespace MTools {

QByteArray zlibCompress(const QByteArray& data)
{
    // For empty input the toolkit returns nothing but the prefix.
    return qCompress(data, 9).mid(4);
}

} // namespace MTools
