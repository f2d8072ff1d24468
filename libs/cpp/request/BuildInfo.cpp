#include "request/BuildInfo.h"

#include <QDebug>
#include <QStringList>

namespace QMRequest {

BuildInfo parseBuildInfo(const QString& text, const QString& osTag, const QDate& ownBuildDate)
{
    BuildInfo info;
    // Blanks and line breaks may stand anywhere, even inside "build :".
    QString compact = text;
    compact.remove('\n').remove('\t').remove('\r').remove(' ');
    if (!compact.contains(QLatin1String("build:")))
        return info;

    QDate remoteDate;
    bool allowed = false;
    const QStringList items = compact.split(';', Qt::KeepEmptyParts);
    for (const QString& item : items) {
        const QStringList pieces = item.split(':', Qt::KeepEmptyParts);
        if (pieces.size() < 2)
            continue;
        const QString& key = pieces.first();
        const QString& value = pieces.last();
        qDebug() << key << value;
        if (key == QLatin1String("build")) {
            info.build = value;
            info.hasBuild = true;
        } else if (key == QLatin1String("date")) {
            remoteDate = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        } else if (key == QLatin1String("windows")) {
            if ((value.contains('_') && !(osTag < value)) || value == QLatin1String("all"))
                allowed = true;
        }
    }
    info.newer = allowed && remoteDate.isValid() && ownBuildDate < remoteDate;
    return info;
}

QString windowsOsTag(int windowsVersion)
{
    return QStringLiteral("00_") + QString::number(windowsVersion, 16).toUpper();
}

QString osTag()
{
    return QStringLiteral("00_FF");
}

} // namespace QMRequest
