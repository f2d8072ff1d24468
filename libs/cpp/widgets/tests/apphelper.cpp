// A second program for tests that need separate processes: it builds the
// application object the way the program does and reports what it found.
//   Tempovisor firstrun  -> prints "firstRun=<0|1>" and "work=<folder>"
//   Tempovisor protocol <type> <text> <file>
//                        -> logs through the protocol handler (fatal aborts)
//   Tempovisor language  -> prints the language picked and the stored code
#include "widgets/App.h"

#include <cstdio>

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, "Tobrine", "Tempovisor");
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    if (mode == "firstrun") {
        std::printf("firstRun=%d\nwork=%s\n", app.isFirstRun() ? 1 : 0,
                    qPrintable(QMWidgets::App::workDirectory(false)));
        return 0;
    }
    if (mode == "protocol") {
        const QString type = args.value(2);
        const QByteArray file = args.value(4).toUtf8();
        const QMessageLogContext context(file.constData(), 1, "main", "default");
        const QtMsgType kind = type == "fatal" ? QtFatalMsg : type == "critical" ? QtCriticalMsg
            : type == "debug"                  ? QtDebugMsg
            : type == "info"                   ? QtInfoMsg
                                               : QtWarningMsg;
        QMWidgets::App::protocolMessageHandler(kind, context, args.value(3));
        std::printf("support=%s\n", qPrintable(QMWidgets::App::supportDirectory(false)));
        return 0;
    }
    if (mode == "language") {
        const QString code = app.language();
        std::printf("language=%s\nstored=%s\n", qPrintable(code),
                    qPrintable(QMWidgets::App::settingsValue("Language").toString()));
        return 0;
    }
    return 2;
}
