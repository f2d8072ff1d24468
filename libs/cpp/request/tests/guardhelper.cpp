// Another instance for the single-instance test, as its own process.
//   guardhelper serve <key>       prints "running=<0|1>", then a line
//                                 "message=<hex of the UTF-8 text>" per message
//   guardhelper send <key> <hex>  prints "running=<0|1>" and "sent=<0|1>"
#include "request/SingleAppCheck.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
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
