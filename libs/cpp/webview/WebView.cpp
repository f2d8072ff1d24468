/*
 * Wraps CustomWebView in three nested widgets: a frame that turns the control's results into load
 * signals, a label that sizes the frame to itself, and the outer NativeWebView. Each layer
 * forwards the signals of the one inside it. At the outer layer, a finish and an error both become
 * loadFinished, with true and false respectively. load sends the URL down to the control and then
 * emits loadStarted.
 */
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
    // The control reports no page text, so the finish carries an empty HTML string.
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
    // The frame is not in a layout, so it is placed by hand here and sized by resizeEvent.
    m_view->move(0, 0);
    connect(m_view, &WebViewInQt::loadFinish, this, &NativeWebViewInternal::loadFinish);
    connect(m_view, &WebViewInQt::loadStart, this, &NativeWebViewInternal::loadStart);
    connect(m_view, &WebViewInQt::urlChanged, this, &NativeWebViewInternal::urlChanged);
    connect(m_view, &WebViewInQt::loadError, this, &NativeWebViewInternal::loadError);
}

void NativeWebViewInternal::navigate(const QString& url)
{
    m_view->navigate(url);
}

void NativeWebViewInternal::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // The frame is given the label's new size on every resize, which keeps it filling the label.
    m_view->resize(event->size());
}

NativeWebView::NativeWebView(QWidget* parent)
    : QWidget(parent)
    , m_view(new NativeWebViewInternal(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    connect(m_view, &NativeWebViewInternal::loadStart, this, &NativeWebView::loadStarted);
    connect(m_view, &NativeWebViewInternal::loadFinish, this, [this] { emit loadFinished(true); });
    connect(m_view, &NativeWebViewInternal::loadError, this, [this] { emit loadFinished(false); });
    connect(m_view, &NativeWebViewInternal::urlChanged, this, &NativeWebView::urlChanged);
}

void NativeWebView::load(const QUrl& url)
{
    m_view->navigate(url.toString());
    // loadStarted is emitted after navigate has started the request, and the tests see it before
    // any finish.
    emit loadStarted();
}

} // namespace QMWebView
