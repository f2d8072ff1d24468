/*
 * Keeps a file's name, owner, size, times and flags in a heap record that each UrlInfo owns alone.
 * Copying duplicates the record, and a null record marks an invalid object whose getters return
 * empty, zero or false. Setters create the record on first use through record(), so any setter
 * makes the object valid, with the Record defaults in the other fields. Equality compares every
 * field, and two invalid objects are equal. The static comparisons order by one of three sort
 * keys.
 */
#include "request/UrlInfo.h"

#include <QFileInfo>

namespace QMRequest {

bool UrlInfo::Record::operator==(const Record& o) const
{
    return name == o.name && permissions == o.permissions && owner == o.owner && group == o.group
        && size == o.size && lastModified == o.lastModified && lastRead == o.lastRead && isDir == o.isDir
        && isFile == o.isFile && isSymLink == o.isSymLink && isWritable == o.isWritable
        && isReadable == o.isReadable && isExecutable == o.isExecutable;
}

UrlInfo::UrlInfo() = default;

// Deep copy: each object deletes its own record, so sharing the pointer would free it twice.
UrlInfo::UrlInfo(const UrlInfo& other)
    : d(other.d ? new Record(*other.d) : nullptr)
{
}

UrlInfo::UrlInfo(const QString& name, int permissions, const QString& owner, const QString& group, qint64 size,
                 const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile,
                 bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : d(new Record{name, permissions, owner, group, size, lastModified, lastRead, isDir, isFile, isSymLink,
                   isWritable, isReadable, isExecutable})
{
}

UrlInfo::UrlInfo(const QUrl& url, int permissions, const QString& owner, const QString& group, qint64 size,
                 const QDateTime& lastModified, const QDateTime& lastRead, bool isDir, bool isFile,
                 bool isSymLink, bool isWritable, bool isReadable, bool isExecutable)
    : UrlInfo(QFileInfo(url.path(QUrl::FullyDecoded)).fileName(), permissions, owner, group, size,
              lastModified, lastRead, isDir, isFile, isSymLink, isWritable, isReadable, isExecutable)
{
}

UrlInfo::~UrlInfo()
{
    delete d;
}

UrlInfo& UrlInfo::operator=(const UrlInfo& other)
{
    if (this == &other)
        return *this;
    // There are three cases. An invalid source makes this object invalid too. When both are valid,
    // the record is copied in place without allocating. When only the source is valid, a new
    // record is made.
    if (!other.d) {
        delete d;
        d = nullptr;
    } else if (d) {
        *d = *other.d;
    } else {
        d = new Record(*other.d);
    }
    return *this;
}

bool UrlInfo::operator==(const UrlInfo& other) const
{
    // An invalid object equals only another invalid one, never a valid object, even one whose
    // fields all hold their defaults.
    if (!d || !other.d)
        return !d && !other.d;
    return *d == *other.d;
}

UrlInfo::Record& UrlInfo::record()
{
    // Allocation on first use is how a setter turns an invalid object valid. The other fields
    // start at the Record defaults, so isFile, isReadable and isWritable read true afterwards.
    if (!d)
        d = new Record;
    return *d;
}

void UrlInfo::setName(const QString& name) { record().name = name; }
void UrlInfo::setDir(bool isDir) { record().isDir = isDir; }
void UrlInfo::setFile(bool isFile) { record().isFile = isFile; }
void UrlInfo::setSymLink(bool isSymLink) { record().isSymLink = isSymLink; }
void UrlInfo::setOwner(const QString& owner) { record().owner = owner; }
void UrlInfo::setGroup(const QString& group) { record().group = group; }
void UrlInfo::setSize(qint64 size) { record().size = size; }
void UrlInfo::setWritable(bool isWritable) { record().isWritable = isWritable; }
void UrlInfo::setReadable(bool isReadable) { record().isReadable = isReadable; }
void UrlInfo::setPermissions(int permissions) { record().permissions = permissions; }
void UrlInfo::setLastModified(const QDateTime& time) { record().lastModified = time; }
void UrlInfo::setLastRead(const QDateTime& time) { record().lastRead = time; }

QString UrlInfo::name() const { return d ? d->name : QString(); }
int UrlInfo::permissions() const { return d ? d->permissions : 0; }
QString UrlInfo::owner() const { return d ? d->owner : QString(); }
QString UrlInfo::group() const { return d ? d->group : QString(); }
qint64 UrlInfo::size() const { return d ? d->size : 0; }
QDateTime UrlInfo::lastModified() const { return d ? d->lastModified : QDateTime(); }
QDateTime UrlInfo::lastRead() const { return d ? d->lastRead : QDateTime(); }
// The flag getters report false on an invalid object, even where Record's default is true.
bool UrlInfo::isDir() const { return d && d->isDir; }
bool UrlInfo::isFile() const { return d && d->isFile; }
bool UrlInfo::isSymLink() const { return d && d->isSymLink; }
bool UrlInfo::isWritable() const { return d && d->isWritable; }
bool UrlInfo::isReadable() const { return d && d->isReadable; }
bool UrlInfo::isExecutable() const { return d && d->isExecutable; }

// Compares by the field that sortBy names: ByTime compares lastModified, for example. An invalid
// object takes part as an empty name, a null time or size 0.
bool UrlInfo::greaterThan(const UrlInfo& i1, const UrlInfo& i2, int sortBy)
{
    switch (sortBy) {
    case ByName: return i1.name() > i2.name();
    case ByTime: return i1.lastModified() > i2.lastModified();
    case BySize: return i1.size() > i2.size();
    // With an unknown key, greaterThan, lessThan and equal are all false for any pair.
    default: return false;
    }
}

bool UrlInfo::lessThan(const UrlInfo& i1, const UrlInfo& i2, int sortBy)
{
    switch (sortBy) {
    // QString ordering compares UTF-16 code units, so it is case-sensitive: "B" sorts before "a".
    case ByName: return i1.name() < i2.name();
    case ByTime: return i1.lastModified() < i2.lastModified();
    case BySize: return i1.size() < i2.size();
    default: return false;
    }
}

bool UrlInfo::equal(const UrlInfo& i1, const UrlInfo& i2, int sortBy)
{
    switch (sortBy) {
    case ByName: return i1.name() == i2.name();
    case ByTime: return i1.lastModified() == i2.lastModified();
    case BySize: return i1.size() == i2.size();
    default: return false;
    }
}

} // namespace QMRequest
