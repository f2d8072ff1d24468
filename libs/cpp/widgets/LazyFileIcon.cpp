/*
 * Builds an icon whose engine keeps only a file path and constructs the real file icon on the
 * first request that needs it. Every drawing, size and hook query goes through the private icon()
 * accessor, which loads once and then reuses the result; clones carry the loaded state along.
 */
#include "widgets/LazyFileIcon.h"

#include <QIconEngine>
#include <QPainter>

namespace QMWidgets {

namespace {

class LazyFileIconEngine : public QIconEngine
{
public:
    explicit LazyFileIconEngine(const QString& path)
        : m_path(path)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The rectangle is already fitted to the picture: filled, as the
        // file icon fills it.
        painter->drawPixmap(rect, icon().pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("LazyFileIconEngine"); }
    QIconEngine* clone() const override
    {
        auto* copy = new LazyFileIconEngine(m_path);
        // Copying the loaded icon lets the clone skip the load; QIcon copies share their data.
        copy->m_icon = m_icon;
        copy->m_loaded = m_loaded;
        return copy;
    }
    // QIcon routes these queries through hooks; answering them from the loaded icon makes isNull
    // and the size lists reflect the file rather than this engine. Any other hook falls to the
    // base engine.
    void virtual_hook(int id, void* data) override
    {
        switch (id) {
        case AvailableSizesHook: {
            auto* argument = static_cast<AvailableSizesArgument*>(data);
            argument->sizes = icon().availableSizes(argument->mode, argument->state);
            break;
        }
        case IsNullHook:
            *static_cast<bool*>(data) = icon().isNull();
            break;
        case ScaledPixmapHook: {
            auto* argument = static_cast<ScaledPixmapArgument*>(data);
            argument->pixmap = icon().pixmap(argument->size, argument->mode, argument->state);
            break;
        }
        default:
            QIconEngine::virtual_hook(id, data);
        }
    }

private:
    const QIcon& icon() const
    {
        // A separate flag rather than m_icon.isNull() keeps a missing or unreadable file from
        // being reread on every call.
        if (!m_loaded) {
            m_icon = QIcon(m_path);
            m_loaded = true;
        }
        return m_icon;
    }

    QString m_path;
    // Mutable so that const queries such as availableSizes can trigger the load.
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};

} // namespace

QIcon lazyFileIcon(const QString& path)
{
    // QIcon takes ownership of the engine.
    return QIcon(new LazyFileIconEngine(path));
}

} // namespace QMWidgets
