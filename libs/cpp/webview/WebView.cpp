#include "webview/WebView.h"

#include "webview/CustomWebView.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace QMWebView {

WebViewInQt::WebViewInQt(QWidget* parent)
    : QFrame(parent)
    , view_(new CustomWebView())
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(view_);
    connect(view_, &CustomWebView::navigated, this, [this](const QString& url) { notifyLoadFinish(url, QString()); });
    connect(view_, &CustomWebView::navigationFailed, this, [this] { notifyLoadError(); });
}

void WebViewInQt::navigate(const QString& url)
{
    view_->navigate(url);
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
    , view_(new WebViewInQt(this))
{
    view_->move(0, 0);
    connect(view_, SIGNAL(loadFinish(const QString&, const QString&)), this,
            SLOT(slotLoadFinish(const QString&, const QString&)));
    connect(view_, SIGNAL(loadStart(const QString&, const QString&)), this,
            SLOT(slotLoadStart(const QString&, const QString&)));
    connect(view_, SIGNAL(urlChanged(const QString&)), this, SLOT(slotUrlChanged(const QString&)));
    connect(view_, SIGNAL(loadError()), this, SLOT(slotLoadError()));
}

void NativeWebViewInternal::navigate(const QString& url)
{
    view_->navigate(url);
}

void NativeWebViewInternal::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    view_->resize(event->size());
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
    , view_(new NativeWebViewInternal(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    connect(view_, SIGNAL(loadStart(const QString&, const QString&)), this,
            SLOT(slotLoadStart(const QString&, const QString&)));
    connect(view_, SIGNAL(loadFinish(const QString&, const QString&)), this,
            SLOT(slotLoadFinish(const QString&, const QString&)));
    connect(view_, SIGNAL(loadError()), this, SLOT(slotLoadError()));
    connect(view_, SIGNAL(urlChanged(const QString&)), this, SIGNAL(urlChanged(const QString&)));
}

void NativeWebView::load(const QUrl& url)
{
    view_->navigate(url.toString());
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
