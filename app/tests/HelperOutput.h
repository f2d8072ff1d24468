#pragma once

// The helpers that run the whole program report to the test that started
// them in "key=value" lines on standard output.
#include <QString>

#include <cstdio>

inline void report(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}
