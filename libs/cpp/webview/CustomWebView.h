#pragma once

#include <QString>
#include <QWidget>
#include <Qt>

// The browser control of the web view, for this platform: there is no system
// browser control to host, so it only requests the page (one GET under the
// suite's redirect rules), discards what comes back, and reports whether the
// page could be loaded. Nothing is rendered. A page is small: an answer
// larger than maxPageBytes, or one that takes longer than the time-out, is
// abandoned and reported as failed, and its connection closed.
class CustomWebView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 maxPageBytes = 256 * 1024;

    explicit CustomWebView(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void navigate(const QString& url);

    // The time a page may take, from the request to its last byte; the
    // update check's time-out unless set.
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }

signals:
    void navigated(const QString& url);
    void navigationFailed();

private:
    int m_timeoutMs;
};
