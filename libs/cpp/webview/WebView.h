#pragma once

#include <QFrame>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <QWidget>

class CustomWebView;

namespace QMWebView {

// Holds the browser control and reports its page loads.
class WebViewInQt : public QFrame
{
    Q_OBJECT
public:
    explicit WebViewInQt(QWidget* parent = nullptr);

    void navigate(const QString& url);

    void notifyLoadStart(const QString& strUrl, const QString& strHtml);
    void notifyLoadFinish(const QString& strUrl, const QString& strHtml);
    void notifyLoadError();
    void notifyUrlChanged(const QString& strUrl);

signals:
    void loadStart(const QString& strUrl, const QString& strHtml);
    void loadFinish(const QString& strUrl, const QString& strHtml);
    void loadError();
    void urlChanged(const QString& strUrl);

private:
    CustomWebView* m_view = nullptr;
};

// A label that the inner view always fills.
class NativeWebViewInternal : public QLabel
{
    Q_OBJECT
public:
    explicit NativeWebViewInternal(QWidget* parent = nullptr);

    void navigate(const QString& url);

signals:
    void loadStart(const QString& strUrl, const QString& strHtml);
    void loadFinish(const QString& strUrl, const QString& strHtml);
    void loadError();
    void urlChanged(const QString& strUrl);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    WebViewInQt* m_view = nullptr;
};

// The web view the application uses: load a page, learn when it started and
// whether it loaded.
class NativeWebView : public QWidget
{
    Q_OBJECT
public:
    explicit NativeWebView(QWidget* parent = nullptr);

    void load(const QUrl& url);

signals:
    void loadStarted();
    void loadFinished(bool ok);
    void urlChanged(const QString& strUrl);

private:
    NativeWebViewInternal* m_view = nullptr;
};

} // namespace QMWebView
