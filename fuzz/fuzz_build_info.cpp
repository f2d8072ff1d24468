// Build-information text comes from a web server: reading any bytes must
// stay inside its buffers, and a build may only be offered by a text that
// names one.
#include "request/BuildInfo.h"

#include <QtGlobal>
#include <cstdint>
#include <cstdlib>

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
        if (info.newer && !info.hasBuild && !text.contains(QLatin1String("build")))
            std::abort();
        if (info.build.contains(QLatin1Char(';')) || info.build.contains(QLatin1Char(':')))
            std::abort();
    }
    return 0;
}
