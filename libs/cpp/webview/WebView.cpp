#include "webview/WebView.h"

#include "webview/CustomWebView.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace QMWebView {

WebViewInQt::WebViewInQt(QWidget* parent)
    : QFrame(parent)
    , m_view(new CustomWebView())
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_view);
    connect(m_view, &CustomWebView::navigated, this, [this](const QString& url) { notifyLoadFinish(url, QString()); });
    connect(m_view, &CustomWebView::navigationFailed, this, [this] { notifyLoadError(); });
}

void WebViewInQt::navigate(const QString& url)
{
    m_view->navigate(url);
}

void WebViewInQt::notifyLoadStart(const QString& strUrl, const QString& strHtml)
{
    emit loadStart(strUrl, strHtml);
}

void WebViewInQt::notifyLoadFinish(const QString& strUrl, const QString& strHtml)
{
    emit loadFinish(strUrl, strHtml);
}

void WebViewInQt::notifyLoadError()
{
    emit loadError();
}

void WebViewInQt::notifyUrlChanged(const QString& strUrl)
{
    emit urlChanged(strUrl);
}

NativeWebViewInternal::NativeWebViewInternal(QWidget* parent)
    : QLabel(parent)
    , m_view(new WebViewInQt(this))
{
    m_view->move(0, 0);
    connect(m_view, SIGNAL(loadFinish(const QString&, const QString&)), this,
            SLOT(slotLoadFinish(const QString&, const QString&)));
    connect(m_view, SIGNAL(loadStart(const QString&, const QString&)), this,
            SLOT(slotLoadStart(const QString&, const QString&)));
    connect(m_view, SIGNAL(urlChanged(const QString&)), this, SLOT(slotUrlChanged(const QString&)));
    connect(m_view, SIGNAL(loadError()), this, SLOT(slotLoadError()));
}

void NativeWebViewInternal::navigate(const QString& url)
{
    m_view->navigate(url);
}

void NativeWebViewInternal::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    m_view->resize(event->size());
}

void NativeWebViewInternal::slotLoadStart(const QString& url, const QString& html)
{
    emit loadStart(url, html);
}

void NativeWebViewInternal::slotLoadFinish(const QString& url, const QString& html)
{
    emit loadFinish(url, html);
}

void NativeWebViewInternal::slotLoadError()
{
    emit loadError();
}

void NativeWebViewInternal::slotUrlChanged(const QString& strUrl)
{
    emit urlChanged(strUrl);
}

NativeWebView::NativeWebView(QWidget* parent)
    : QWidget(parent)
    , m_view(new NativeWebViewInternal(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    connect(m_view, SIGNAL(loadStart(const QString&, const QString&)), this,
            SLOT(slotLoadStart(const QString&, const QString&)));
    connect(m_view, SIGNAL(loadFinish(const QString&, const QString&)), this,
            SLOT(slotLoadFinish(const QString&, const QString&)));
    connect(m_view, SIGNAL(loadError()), this, SLOT(slotLoadError()));
    connect(m_view, SIGNAL(urlChanged(const QString&)), this, SIGNAL(urlChanged(const QString&)));
}

void NativeWebView::load(const QUrl& url)
{
    m_view->navigate(url.toString());
    emit loadStarted();
}

void NativeWebView::slotLoadStart(const QString&, const QString&)
{
    emit loadStarted();
}

void NativeWebView::slotLoadFinish(const QString&, const QString&)
{
    emit loadFinished(true);
}

void NativeWebView::slotLoadError()
{
    emit loadFinished(false);
}

} // namespace QMWebView
