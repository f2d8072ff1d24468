#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

namespace QMWidgets {

// The maker's applications that the More menu advertises.
struct CatalogueRow
{
    QString id;       // what families name and what the running name is compared with
    QString linkKey;  // the "appname" value of the entry's link
    QString caption;  // one line of English text, never translated
    QString iconName; // the icon is ":/" + iconName + "64x64.png"
};

// A word that leaves a group or a row out while the running application's
// name contains it (exact substring test, on the name in lower case when
// lowerCaseName is set, otherwise on the name as it is).
struct CatalogueCondition
{
    QString word;
    bool lowerCaseName = false;

    bool excludes(const QString& applicationName) const;
};

struct CatalogueEntry
{
    QString id;
    CatalogueCondition condition;
};

struct CatalogueGroup
{
    QVector<CatalogueEntry> entries;
    CatalogueCondition condition;

    static CatalogueGroup of(const QStringList& ids, const CatalogueCondition& condition = {});
};

using CatalogueFamily = QVector<CatalogueGroup>;

struct Catalogue
{
    QVector<CatalogueRow> rows;
    // The instrument families ("balalaika" … "violin") and "common".
    QMap<QString, CatalogueFamily> families;
    // The group lists of "graphics", "photo", "developer", "audio", "music".
    QMap<QString, CatalogueFamily> categories;

    const CatalogueRow* row(const QString& id) const;
    QString link(const CatalogueRow& row) const;

    static const Catalogue& standard();
    // The running application's key: its name in lower case without
    // "lite" and without blanks.
    static QString runningKey();
    // The address of the cross-promotion page, "?appname=" and a key follow.
    static QString crossPromotionUrl();
};

} // namespace QMWidgets
