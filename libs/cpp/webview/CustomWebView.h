#pragma once

#include <QString>
#include <QWidget>
#include <Qt>

class QNetworkAccessManager;
class QNetworkReply;

// The browser control of the web view, for this platform: there is no system
// browser control to host, so it only requests the page (one GET under the
// suite's redirect rules), discards what comes back, and reports whether the
// page could be loaded. Nothing is rendered.
class CustomWebView : public QWidget
{
    Q_OBJECT
public:
    explicit CustomWebView(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void navigate(const QString& url);

signals:
    void navigated(const QString& url);
    void navigationFailed();

private slots:
    void slotFinished(QNetworkReply* reply);

private:
    QNetworkAccessManager* manager_ = nullptr;
};
