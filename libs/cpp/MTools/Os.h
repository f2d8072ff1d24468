#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Desktop services of the platform behind one process-wide object: session
// and power messages turned into signals, a file shown in the file manager,
// the screen scale factor and library file names. GUI thread only.
class Os : public QObject
{
    Q_OBJECT
public:
    // The parts of a platform window message the hook looks at.
    struct Message
    {
        quint32 message = 0;
        quintptr wParam = 0;
    };

    // Starts program with the arguments and tells whether it ran to a
    // successful end.
    using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

    // The one object, created without parent on the first call.
    static Os* instance();
    ~Os() override;

    // Turns end-of-session (22) and power messages (536: wParam 4 suspend,
    // 18 resume) into signals while the object exists. Each stand-by is
    // reported once, and a wake-up only after a reported stand-by. Always
    // false: the message goes on to its normal handling.
    static bool messageHook(const Message* message);

    // Opens the file manager with the file selected; when that fails, opens
    // the file's folder through the desktop services. Tells whether either
    // could be started.
    static bool showInFileManager(const QString& path);
    // Replaces how the file manager is asked; an empty function restores
    // the default, which runs the program and waits at most 3 s.
    static void setLauncher(const Launcher& launcher);

    static double screenScaleFactor();
    // The platform's file name of a shared library: "foo" gives "libfoo.so".
    static QString libraryFileName(const QString& baseName);

signals:
    void atSwitchToStandBy();
    void atWakeUpFromStandBy();
    void atUserLogout();
    // Declared for listeners; this platform never reports it.
    void atWorkspaceChanged();

private:
    Os();
    void handle(const Message& message);

    bool m_standBy = false;
    static Os* m_instance;
};

// Starts the program with the user's session (true) or no longer (false),
// through a per-user autostart entry. Failures are silent.
void setAutostartEntry(bool on);
// True when the autostart entry exists and names a program.
bool isAutostartEntrySet();
// The Exec value that starts program: the path in double quotes, escaped
// for the desktop-entry format.
QString autostartExecText(const QString& program);
