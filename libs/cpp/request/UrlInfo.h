#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

namespace QMRequest {

// What is known about a file or folder reached through an address. An
// object without data is invalid and reads empty, 0, null or false
// everywhere; the first setter gives it a record with the defaults (a
// readable, writable file) and its own value.
class UrlInfo
{
public:
    // Sort keys, as the toolkit's directory sort flags number them.
    enum SortKey { ByName = 0, ByTime = 1, BySize = 2 };

    UrlInfo();
    UrlInfo(const UrlInfo& other);
    UrlInfo(const QString& name, int permissions, const QString& owner, const QString& group, qint64 size,
            const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile, bool isSymLink,
            bool isWritable, bool isReadable, bool isExecutable);
    // The name is the file-name part of the address's decoded path.
    UrlInfo(const QUrl& url, int permissions, const QString& owner, const QString& group, qint64 size,
            const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile, bool isSymLink,
            bool isWritable, bool isReadable, bool isExecutable);
    virtual ~UrlInfo();

    UrlInfo& operator=(const UrlInfo& other);
    bool operator==(const UrlInfo& other) const;
    bool operator!=(const UrlInfo& other) const { return !(*this == other); }

    virtual void setName(const QString& name);
    virtual void setDir(bool isDir);
    virtual void setFile(bool isFile);
    virtual void setSymLink(bool isSymLink);
    virtual void setOwner(const QString& owner);
    virtual void setGroup(const QString& group);
    virtual void setSize(qint64 size);
    virtual void setWritable(bool isWritable);
    virtual void setReadable(bool isReadable);
    virtual void setPermissions(int permissions);
    virtual void setLastModified(const QDateTime& time);
    void setLastRead(const QDateTime& time);

    bool isValid() const { return d != nullptr; }
    QString name() const;
    int permissions() const;
    QString owner() const;
    QString group() const;
    qint64 size() const;
    QDateTime lastModified() const;
    QDateTime lastRead() const;
    bool isDir() const;
    bool isFile() const;
    bool isSymLink() const;
    bool isWritable() const;
    bool isReadable() const;
    bool isExecutable() const;

    // Comparisons by a sort key; any other key compares as false. lessThan
    // is strict, so it serves as a sort order.
    static bool greaterThan(const UrlInfo& i1, const UrlInfo& i2, int sortBy);
    static bool lessThan(const UrlInfo& i1, const UrlInfo& i2, int sortBy);
    static bool equal(const UrlInfo& i1, const UrlInfo& i2, int sortBy);

private:
    struct Record
    {
        QString name;
        int permissions = 0;
        QString owner;
        QString group;
        qint64 size = 0;
        QDateTime lastModified;
        QDateTime lastRead;
        bool isDir = false;
        bool isFile = true;
        bool isSymLink = false;
        bool isWritable = true;
        bool isReadable = true;
        bool isExecutable = false;

        bool operator==(const Record& o) const;
    };
    Record& record();

    Record* d = nullptr;
};

} // namespace QMRequest
