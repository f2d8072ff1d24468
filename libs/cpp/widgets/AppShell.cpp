// The application object's event hooks, main widget with its overlay, the
// link and mail commands of the shell, synthetic clicks and widget searches.
#include "widgets/App.h"

#include "widgets/BlenderWidget.h"
#include "config/ServiceConfig.h"

#include <QDesktopServices>
#include <QFileOpenEvent>
#include <QMouseEvent>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>

namespace QMWidgets {

namespace {

// Query values are percent-encoded, so an "&" or "#" in a name or text
// cannot cut the link short; the mail program shows the decoded texts.
void openMail(const QString& recipient, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme("mailto");
    // An empty recipient, as slotTellFriend passes, leaves the address for the user to fill in.
    url.setPath(recipient);
    QUrlQuery query;
    query.addQueryItem("subject", QString::fromUtf8(QUrl::toPercentEncoding(subject)));
    query.addQueryItem("body", QString::fromUtf8(QUrl::toPercentEncoding(body)));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    QDesktopServices::openUrl(url);
}

} // namespace

// ---- main widget --------------------------------------------------------

void App::setMainWidget(QWidget* widget)
{
    m_mainWidget = widget;
    // The overlay is a hidden child of the main widget; its object name lets the style sheet give
    // it its look.
    auto* blender = new BlenderWidget;
    blender->setObjectName("MainWidgetBlender");
    blender->setParent(widget);
    blender->setAutoFillBackground(true);
    blender->hide();
    m_mainWidgetBlender = blender;
}

void App::slotSetBlendMainWidget(bool on)
{
    if (!m_mainWidget || !m_mainWidgetBlender)
        return;
    if (on) {
        // The size is taken only when the overlay is switched on, so a later resize of the main
        // widget does not reach it; raise puts it above the widget's other children.
        m_mainWidgetBlender->setFixedSize(m_mainWidget->size());
        m_mainWidgetBlender->show();
        m_mainWidgetBlender->raise();
    } else {
        m_mainWidgetBlender->hide();
    }
}

// ---- events -------------------------------------------------------------

bool App::event(QEvent* e)
{
    // File open requests become fileOpenRequest, and returning true ends their handling here.
    if (e->type() == QEvent::FileOpen) {
        emit fileOpenRequest(static_cast<QFileOpenEvent*>(e)->file());
        return true;
    }
    return QApplication::event(e);
}

bool App::notify(QObject* receiver, QEvent* e)
{
    // notify sees every event for every receiver before delivery, so these signals fire
    // application-wide; the event is always passed on and nothing is filtered out.
    switch (e->type()) {
    case QEvent::ApplicationActivate:
        m_deactivated = false;
        emit applicationActivated();
        break;
    case QEvent::ApplicationDeactivate:
        m_deactivated = true;
        emit applicationDeactivated();
        break;
    // This fires for each press on any object, including presses posted by postMousePress.
    case QEvent::MouseButtonPress:
        emit mouseButtonPress();
        break;
    case QEvent::Expose:
        emit applicationExposed();
        break;
    default:
        break;
    }
    return QApplication::notify(receiver, e);
}

// ---- links and mails ----------------------------------------------------

void App::openLink(const QString& link)
{
    // TolerantMode accepts links that are not fully encoded, such as ones containing spaces.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

QString App::contactAddress()
{
    return QString::fromUtf8(TvConfig::contactAddress);
}

void App::slotRateApp()
{
    QString link;
    // For an application named "Tempovisor" the independent link is appsPagesUrl() followed by
    // "rate.php?appname=tempovisor"; store builds turn the product page link into the review page
    // link.
    if (m_independentBuild)
        link = appsPagesUrl() + "rate.php?appname=" + QCoreApplication::applicationName().toLower();
    else
        link = storeUrl(m_productUrl).replace("//pdp/?productid=", "//review/?ProductId=");
    openLink(link);
}

void App::slotContactUs()
{
    // Non-store editions add a trailing "I", so the subject reads like "Contact (Name Version) OS
    // Language I".
    const QString platform = osName() + " " + language() + " " + (isStoreEdition() ? QString() : QString("I"));
    const QString subject = "Contact (" + QCoreApplication::applicationName() + " "
        + QCoreApplication::applicationVersion() + ") " + platform;
    openMail(contactAddress(), subject, QString());
}

void App::slotTellFriend()
{
    const QString name = QCoreApplication::applicationName();
    QString link = siteUrl() + name.toLower();
    // The store link wins over the product URL, which wins over the site URL plus the lower-case
    // name.
    if (!m_productUrl.isEmpty())
        link = m_productUrl;
    if (isStoreEdition())
        link = storeUrl(name.toLower()).replace("macappstore", "https");
    openMail(QString(), tr("Check out the cool %1 app!").arg(name), displayName() + " - " + link);
}

void App::slotSupportPage()
{
    openLink(m_productUrl.isEmpty() ? siteUrl() : m_productUrl);
}

void App::slotShowPrivacyPolicy()
{
    if (!m_privacyPolicyUrl.isEmpty())
        openLink(m_privacyPolicyUrl);
}

// ---- synthetic mouse input ------------------------------------------------

namespace {
void postMouse(QEvent::Type type, QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!target)
        return;
    const QPointF at(x, y);
    // postEvent takes ownership of the event and queues it, so the click arrives later through the
    // event loop and notify.
    QCoreApplication::postEvent(target, new QMouseEvent(type, at, button, buttons, Qt::NoModifier));
}
} // namespace

void App::postMousePress(QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    postMouse(QEvent::MouseButtonPress, target, x, y, button, buttons);
}

void App::postMouseRelease(QObject* target, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    postMouse(QEvent::MouseButtonRelease, target, x, y, button, buttons);
}

QPoint App::clickPosition(QWidget* widget, int x, int y)
{
    // A negative coordinate means the centre: a widget 200 wide clicked with x = -1 gets x = 100.
    return QPoint(x < 0 ? widget->width() / 2 : x, y < 0 ? widget->height() / 2 : y);
}

void App::postMouseClick(QWidget* widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!widget)
        return;
    const QPoint at = clickPosition(widget, x, y);
    // The press is posted before the release, and the queue keeps that order.
    postMousePress(widget, at.x(), at.y(), button, buttons);
    postMouseRelease(widget, at.x(), at.y(), button, buttons);
}

// ---- widget searches ------------------------------------------------------

bool App::isChildOf(QWidget* widget, QObject* ancestor)
{
    if (!widget || !ancestor)
        return false;
    // findChildren searches all descendants, so any depth counts; an object is not its own child,
    // so passing the ancestor itself gives false.
    return ancestor->findChildren<QObject*>().contains(widget);
}

QWidget* App::findWidgetByClassName(const QString& className)
{
    QWidget* found = nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        // Matching uses the exact class name, not base classes. A matching top-level window
        // returns at once; a matching child only ends the search within its window, so a match in
        // a later window replaces it.
        if (className == QLatin1String(top->metaObject()->className()))
            return top;
        const QList<QWidget*> children = top->findChildren<QWidget*>();
        for (QWidget* child : children) {
            if (className == QLatin1String(child->metaObject()->className())) {
                found = child;
                break;
            }
        }
    }
    return found;
}

} // namespace QMWidgets
