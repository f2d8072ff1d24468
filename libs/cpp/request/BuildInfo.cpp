#include "request/BuildInfo.h"

#include "request/RequestLogging.h"

#include <QStringList>

namespace QMRequest {

namespace {
bool isBlank(QChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

QString trimmedOfBlanks(const QString& text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

QString withoutBlanks(QString text)
{
    return text.remove('\n').remove('\t').remove('\r').remove(' ');
}
} // namespace

BuildInfo parseBuildInfo(const QString& text, const QString& osTag, const QDate& ownBuildDate)
{
    BuildInfo info;
    QDate remoteDate;
    bool allowed = false;
    const QStringList items = text.split(';', Qt::KeepEmptyParts);
    for (const QString& item : items) {
        const QStringList pieces = item.split(':', Qt::KeepEmptyParts);
        if (pieces.size() < 2)
            continue;
        // Blanks and line breaks may stand around a key and anywhere in a
        // value ("date: 2099-\n01-01"), but a key is read as written: one
        // broken by a blank ("buil d") names nothing.
        const QString key = trimmedOfBlanks(pieces.first());
        const QString value = withoutBlanks(pieces.last());
        qCDebug(lcRequest) << key << value;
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
    // A later build is offered only when the text names one.
    info.newer = info.hasBuild && allowed && remoteDate.isValid() && ownBuildDate < remoteDate;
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
