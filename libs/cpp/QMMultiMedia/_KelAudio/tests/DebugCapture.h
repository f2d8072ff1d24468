/*
 * Routes every Qt message into one static list while an instance lives: construction empties the
 * list and installs the handler, and destruction restores the previous handler, so overlapping
 * instances share one list.
 */
#pragma once

// Collects the debug lines written while it exists.
#include <QStringList>
#include <QtGlobal>

class DebugCapture
{
public:
    DebugCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&DebugCapture::handle);
    }
    ~DebugCapture() { qInstallMessageHandler(m_previous); }
    QStringList text() const { return lines(); }

private:
    static QStringList& lines()
    {
        static QStringList collected;
        return collected;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }

    QtMessageHandler m_previous;
};
