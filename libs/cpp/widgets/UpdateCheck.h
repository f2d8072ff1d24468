#pragma once

#include "request/DownloadManager.h"

#include <QObject>
#include <QString>

namespace QMWidgets {

// The check for a newer build: automatically a while after start (at most
// once in five days, until a newer build has been announced) and on demand.
// It reads the maker's build information from the primary service, or from
// the secondary one when the primary gives nothing, and shows the answer in
// an AppUpdateDialog. Nothing downloaded is run or opened.
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int defaultTimeoutMs = QMRequest::serviceTimeoutMs;
    static constexpr int maxBuildInfoBytes = 64 * 1024;
    static constexpr int daysBetweenChecks = 5;
    // Longest build text shown to the user.
    static constexpr int maxBuildTextLength = 40;

    explicit UpdateCheck(QObject* parent = nullptr);

    // The automatic check: the first time it only remembers today.
    void automaticCheck();
    // The check on demand: always asks, always answers.
    void checkOnDemand();

    bool isNewerBuildAvailable();
    void showUpdateResult(bool available);
    QString buildInfo();
    // The build information from one service; empty when it could not be
    // had within the time-out or was larger than maxBuildInfoBytes.
    QString fetchBuildInfo(const QString& baseAddress);

    static QString osTag();
    static QString lastUpdateCheck();
    static void setLastUpdateCheck(const QString& date);
    // The build the service named last.
    static QString remoteBuild();
    // The HTML of the dialog that announces the given build.
    static QString availableText(const QString& build);

    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

private:
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace QMWidgets
