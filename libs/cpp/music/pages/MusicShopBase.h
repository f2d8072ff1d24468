#pragma once

#include <QObject>
#include <QString>

namespace QMMusic {

// The six web links about one instrument that an instrument page offers in
// its More menu. The derived shops fill them in their constructors; an
// empty link is one the shop does not have.
class MusicShopBase : public QObject
{
    Q_OBJECT
public:
    explicit MusicShopBase(QObject* parent);

    QString mustHaveUrl() const { return m_mustHaveUrl; }
    QString niceToHaveUrl() const { return m_niceToHaveUrl; }
    QString readUrl() const { return m_readUrl; }
    QString hearUrl() const { return m_hearUrl; }
    QString seeUrl() const { return m_seeUrl; }
    QString wikipediaUrl() const { return m_wikipediaUrl; }

protected:
    QString m_mustHaveUrl;
    QString m_niceToHaveUrl;
    QString m_readUrl;
    QString m_hearUrl;
    QString m_seeUrl;
    QString m_wikipediaUrl;
};

} // namespace QMMusic
