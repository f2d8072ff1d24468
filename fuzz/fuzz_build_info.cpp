// Build-information text comes from a web server: reading any bytes must
// stay inside its buffers, and a build may only be offered by a text that
// names one: an item whose key, blanks around it aside, is exactly "build",
// and a "date" item that lies after our own build date.
#include "request/BuildInfo.h"

#include <QRegularExpression>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>

namespace {

// The items of the text whose key, blanks around it aside, is key.
QStringList valuesOf(const QString& text, const QString& key)
{
    static const QRegularExpression edges(QStringLiteral("^[ \\t\\r\\n]+|[ \\t\\r\\n]+$"));
    QStringList values;
    for (const QString& item : text.split(QLatin1Char(';'))) {
        const QStringList pieces = item.split(QLatin1Char(':'));
        if (pieces.size() >= 2 && QString(pieces.first()).remove(edges) == key)
            values << pieces.last();
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QDate own(2026, 6, 15);
    for (const QString& tag : {QMRequest::osTag(), QMRequest::windowsOsTag(0x90)}) {
        const QMRequest::BuildInfo info = QMRequest::parseBuildInfo(text, tag, own);
        if (info.newer) {
            if (!info.hasBuild || valuesOf(text, QStringLiteral("build")).isEmpty())
                std::abort();
            const QStringList dates = valuesOf(text, QStringLiteral("date"));
            if (dates.isEmpty())
                std::abort();
            static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]"));
            const QDate remote = QDate::fromString(QString(dates.last()).remove(blanks), QStringLiteral("yyyy-MM-dd"));
            if (!remote.isValid() || !(own < remote))
                std::abort();
        }
        if (info.build.contains(QLatin1Char(';')) || info.build.contains(QLatin1Char(':')))
            std::abort();
    }
    return 0;
}
