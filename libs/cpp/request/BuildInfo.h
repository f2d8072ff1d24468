#pragma once

#include <QDate>
#include <QString>

namespace QMRequest {

// What the maker's build-information text says about this system: items of
// a key, ":" and a value, separated by ";" ("build:2.0;date:2099-01-01;
// windows:00_90"), with blanks and line breaks around keys and anywhere in
// values.
struct BuildInfo
{
    bool newer = false;      // a later build that this system may run
    bool hasBuild = false;   // the text named a build
    QString build;           // the last "build" value
};

// newer holds when the text names a build (an item whose key is exactly
// "build"), its last "date" is valid and lies after ownBuildDate, and one
// "windows" item allows osTag: "all", or a tag with "_" that osTag does not
// precede in plain text order. Keys may have blanks around them, never
// inside; values lose every blank and line break.
BuildInfo parseBuildInfo(const QString& text, const QString& osTag, const QDate& ownBuildDate);

// The tag of a Windows release as the build information names it, from the
// toolkit's Windows version value ("00_90" for 0x90).
QString windowsOsTag(int windowsVersion);

// The tag of the running system. This platform is not Windows; its tag
// sorts after every Windows tag, so "all" and any Windows minimum allow it.
QString osTag();

} // namespace QMRequest
