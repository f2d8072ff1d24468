// Shows the style-sheet editor with the program's own style sheet loaded
// through its Open picker and applied, and saves a picture of the window.
//   xvfb-run -a build/bin-tools/css_editor_shot build/css-editor.png
#include "TempovisorMain.h"
#include "widgets/CssEditor.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: css_editor_shot picture.png\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString picture = QString::fromLocal8Bit(argv[1]);

    // One rule a line, as someone editing it would keep it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tempovisor.qss"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(appStyleSheet(false).replace(QLatin1Char('}'), QStringLiteral("}\n")).toUtf8());
    file.close();

    QMWidgets::CssEditor editor;
    editor.resize(960, 640);
    editor.show();

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QFileDialog* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            picker->selectFile(path);
            static_cast<QDialog*>(picker)->accept();
        }
    });
    answer.start(20);
    editor.doc()->slotLoad();
    editor.slotApply();

    int result = 1;
    QTimer::singleShot(800, [&] {
        const QPixmap shot = editor.screen()->grabWindow(editor.winId());
        result = shot.save(picture) ? 0 : 1;
        std::printf("%s\n", qPrintable(picture));
        app.quit();
    });
    app.exec();
    return result;
}
