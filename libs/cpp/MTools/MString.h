#pragma once

#include <QtGlobal>

#include <iosfwd>

// A counted byte string: an owned buffer with an explicit length and no
// terminating NUL (c_str adds one on demand). Every live instance is counted
// in one process-wide counter; an object's instance number is the counter's
// value when it was constructed, so numbers repeat once strings are gone.
//
// The file operations throw a plain C string (const char*):
// "can not open the file" or "can not create the file".
class MString
{
public:
    MString(const char* text = "");
    MString(const MString& other);

    virtual qint32* instanceCounter() const;
    virtual ~MString();

    virtual MString& operator+=(const MString& other);
    virtual MString operator+(const MString& other) const;
    virtual char& operator[](const qint32& index);
    virtual const char& operator[](const qint32& index) const;
    virtual bool operator==(const MString& other) const;
    virtual bool operator!=(const MString& other) const;
    // Bytes compare as signed 8-bit values; a proper prefix is smaller.
    virtual bool operator>(const MString& other) const;
    virtual bool operator<(const MString& other) const;
    virtual bool operator>=(const MString& other) const;
    virtual bool operator<=(const MString& other) const;
    // Every byte, NUL bytes written as blanks.
    virtual void print(std::ostream& out) const;
    virtual bool isEmpty() const;
    // Bytes [from, to); both are clamped to 0..length, to < from gives "".
    virtual MString mid(const qint32& from, const qint32& to) const;
    virtual MString& assign(const char* text);
    virtual MString& operator=(const MString& other);
    virtual MString& append(const MString& other);
    virtual MString& operator<<(const MString& other);
    virtual MString& reverse();
    virtual bool isEqual(const MString& other) const;
    // Reallocates with one NUL behind the content; the length is unchanged.
    virtual MString& terminate();
    virtual MString& toUpper();
    virtual MString& toLower();
    virtual char* data();
    virtual char* buffer();
    virtual MString& writeFile(const char* path);
    virtual MString& writeFile(MString& path);
    // The bytes before the first NUL.
    virtual MString& printRaw(std::ostream& out);
    virtual MString& readFile(const char* path);
    virtual MString& readFile(MString& path);
    // Up to size bytes from offset; the length is what could be read.
    virtual MString& readFile(const char* path, const quint32& offset, const quint32& size);
    virtual const char* c_str();
    // First occurrence of other at or after start, else -1. An empty other is
    // found at start while start is below the length.
    virtual qint32 indexOf(const MString& other, const quint32& start) const;
    virtual quint32 length() const;
    virtual MString classUuid() const;
    // classUuid followed by the instance number in decimal.
    virtual MString objectId() const;
    virtual MString className() const;
    virtual qint32 instanceCount() const;

protected:
    // For derived constructors: exactly count bytes (NUL bytes included);
    // a null bytes pointer leaves the content zeroed.
    MString(const char* bytes, quint32 count);

private:
    void replaceContent(const char* bytes, quint32 count);

    qint32 m_instance;
    char* m_buffer;
    quint32 m_length;
};
