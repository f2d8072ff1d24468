#pragma once
// Bytes written out as hex in the tests, and whole files read and written.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace FileBytes {

// "4D 54 68 64" or "4D546864": spaces are for reading only.
inline QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace FileBytes
