// Another instance for the single-instance test, as its own process.
//   guardhelper serve <key>         prints "running=<0|1>", then a line
//                                   "message=<hex of the UTF-8 text>" per message
//   guardhelper send <key> <hex>    prints "running=<0|1>" and "sent=<0|1>"
//   guardhelper connect <name>      connects to the local server of that name
//                                   without a guard; prints "connected=<0|1>"
// Any of them may be preceded by "as <uid>": the helper then runs as that
// user (it must be started by root), like a process of another account.
#include "request/SingleAppCheck.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.value(1) == "as") {
        const uid_t uid = args.value(2).toUInt();
        const passwd* account = ::getpwuid(uid);
        if (!account || ::setgroups(0, nullptr) != 0 || ::setgid(account->pw_gid) != 0 || ::setuid(uid) != 0) {
            std::perror("setuid");
            return 3;
        }
        args.erase(args.begin() + 1, args.begin() + 3);
    }
    const QString mode = args.value(1);
    if (mode == "connect") {
        QLocalSocket socket;
        socket.connectToServer(args.value(2), QIODevice::WriteOnly);
        std::printf("connected=%d\n", socket.waitForConnected(1000) ? 1 : 0);
        return 0;
    }
    QMRequest::SingleAppCheck guard(args.value(2));
    std::printf("running=%d\n", guard.isRunning() ? 1 : 0);
    std::fflush(stdout);
    if (mode == "send") {
        const QString message = QString::fromUtf8(QByteArray::fromHex(args.value(3).toLatin1()));
        std::printf("sent=%d\n", guard.sendMessage(message) ? 1 : 0);
        return 0;
    }
    if (mode == "serve") {
        QObject::connect(&guard, &QMRequest::SingleAppCheck::messageAvailable, [](const QString& message) {
            std::printf("message=%s\n", message.toUtf8().toHex().constData());
            std::fflush(stdout);
        });
        return app.exec();
    }
    return 2;
}
